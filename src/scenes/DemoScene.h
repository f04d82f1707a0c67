// The "Demo" scene: a showcase of the engine's pieces on one phone case (masked pattern,
// movement, and places for the interface, sound, animator and particle pieces).
#pragma once

#include "platform/core/Engine.h"

namespace cs {

void RegisterDemoScene(Engine& engine);

}  // namespace cs
