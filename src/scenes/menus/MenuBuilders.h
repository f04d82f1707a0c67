// The builders of the scenes the game opens with; RegisterMenuScenes registers them.
#pragma once

#include "platform/core/Engine.h"

namespace cs {

void BuildStartingSplash(Engine& engine);
void BuildSplash(Engine& engine);
void BuildLoading(Engine& engine);
void BuildHome(Engine& engine);
void BuildModeSelection(Engine& engine);
void BuildLevelSelection(Engine& engine);

}  // namespace cs
