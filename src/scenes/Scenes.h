// Every scene of the game, registered by name with the engine's scene manager.
#pragma once

#include "platform/core/Engine.h"

namespace cs {

// The scene the game opens with.
inline constexpr const char* kStartScene = "StartingSplash";

void RegisterAllScenes(Engine& engine);

}  // namespace cs
