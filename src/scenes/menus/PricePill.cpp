/*
 * Builds the button that buys a locked item and ties it to its lock both ways: a press calls the
 * lock by operation name, and the lock gets a pointer to the text it writes to.
 */
#include "scenes/menus/PricePill.h"

#include "economy/BuyitemsFromCoins.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/KitButton.h"
#include "platform/ui/UiText.h"

namespace cs {

Button& PricePill(Engine& engine, SceneObject& parent, const std::string& name, Vec2 centre,
                  Vec2 size, BuyitemsFromCoins& lock) {
    ButtonDef d;
    d.name = name;
    // Stands in until the lock writes through CoinsText.
    d.label = "0";
    d.icon = "ui/coin.svg";
    d.position = centre;
    d.size = size;
    d.style = ButtonStyle::Gold;
    d.target = &lock;
    d.operation = "BuyItemThroughCoins";
    Button& pill = MakeButton(engine, parent, d);
    // Without a child named "Label", CoinsText stays as it was.
    if (SceneObject* label = pill.Object().FindChild("Label"))
        lock.CoinsText = label->Get<UiText>();
    return pill;
}

}  // namespace cs
