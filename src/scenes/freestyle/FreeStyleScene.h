// The free style scene "freeStyleGameplay" (the FreeStyle controller and what it shows).
#pragma once

#include "platform/core/Engine.h"

namespace cs {

void BuildFreeStyleGameplay(Engine& engine);
void RegisterFreeStyleScene(Engine& engine);

}  // namespace cs
