// "Shop": the cover catalogue (one cover per level, bought with coins or a video when its level
// is not open yet) and the customise mode, whose slots dress the studio at the top.
#pragma once

#include "platform/core/Engine.h"

namespace cs {

void RegisterShopScene(Engine& engine);

// Coins a locked cover costs in the shop (the rewarded slots unlock with a video instead).
int CoverPrice(int level);

}  // namespace cs
