// Presses on the world: a hit tester at the world's priority that asks the physics world
// for the topmost collider under the finger (through the main camera), and a locator
// that gives an object with colliders the screen box around their outlines. The
// interface's hit tester sits above, so buttons take presses first.
#pragma once

#include "platform/core/Engine.h"

namespace cs {

// Call once at boot, after Input; the physics world is looked up at each press, so it may
// be installed after this call (the boot step always installs it).
void LinkWorldInput(Engine& engine);

}  // namespace cs
