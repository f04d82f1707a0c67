// The "LevelScene" scene: the level controller wired to its cases, tools, hints, layers and
// panels. First version with placeholder art (every case drawn with the one case picture,
// tinted); the tools are plain sprites until their behaviours exist.
#pragma once

#include "platform/core/Engine.h"

namespace cs {

void RegisterLevelScene(Engine& engine);

}  // namespace cs
