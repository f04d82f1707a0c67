// The gold pill on a coin lock: the coin icon and the price, a button that buys the item
// through the lock. The lock writes its price into the pill's label.
#pragma once

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"

namespace cs {

class BuyitemsFromCoins;
class Button;
class SceneObject;

Button& PricePill(Engine& engine, SceneObject& parent, const std::string& name, Vec2 centre,
                  Vec2 size, BuyitemsFromCoins& lock);

}  // namespace cs
