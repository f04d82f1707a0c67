// The front door's scenes: "StartingSplash" (the first scene), "Splash", "Loading", "Home",
// "ModeSelection" and "LevelSelection", registered by name.
#pragma once

#include "platform/core/Engine.h"

namespace cs {

void RegisterMenuScenes(Engine& engine);

// The level list's slots that open through a rewarded video.
inline constexpr int kRewardedSlots[] = {7, 12, 19};

}  // namespace cs
