// The "LevelScene" scene: the level controller wired to its cases, tools, hints, layers and
// panels. First version with placeholder art (every case drawn with the one case picture,
// tinted); the tools are plain sprites until their behaviours exist.
#pragma once

#include "platform/core/Engine.h"

namespace cs {

void RegisterLevelScene(Engine& engine);
// The builder RegisterLevelScene registers; tests wrap it to change the wiring it leaves.
void BuildLevelScene(Engine& engine);

}  // namespace cs
