/*
 * Builds a panel as a backdrop with a card inside it, so hiding the backdrop hides everything.
 * Creation order on the card sets the stacking: shadow layers, white face, ribbon, then close
 * button. The ribbon and the close button are optional, and the close button comes from MakeButton
 * like any other.
 */
#include "platform/ui/KitPanel.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/ui/KitButton.h"
#include "platform/ui/KitShapes.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace cs {

namespace {
constexpr float kRibbonHeight = 130;
constexpr float kCloseSize = 130;
}  // namespace

PanelParts MakePanel(Engine& engine, SceneObject& parent, const PanelDef& def) {
    SceneObject& backdrop = CreateUiElement(engine, parent, Stretched(def.name));
    // Unlike the kit's shape pieces, this image keeps raycastTarget on; without it presses would
    // pass through to what lies behind.
    backdrop.Add<UiImage>().SetColor(Kit::Backdrop);

    UiElementDef cd;
    cd.name = def.name + "Card";
    cd.sizeDelta = def.size;
    SceneObject& card = CreateUiElement(engine, backdrop, cd);

    // A soft shadow: widening translucent layers, a little below the card.
    for (int i = 3; i >= 1; --i) {
        // The layers exceed the card by 15, 10 and 5 units a side, and the radius grows equally
        // (63, 58, 53) to keep the outlines parallel. Their alphas add up where they overlap, so
        // the shadow fades outwards.
        float grow = 10.0f * i;
        Kit::MakeRoundedRect(engine, card, "Shadow" + std::to_string(i), {0, -14},
                             def.size + Vec2{grow, grow}, Kit::kCardRadius + grow / 2,
                             {0.2f, 0.05f, 0.12f, 0.07f});
    }
    Kit::MakeRoundedRect(engine, card, "Face", {0, 0}, def.size, Kit::kCardRadius, Kit::White);

    if (!def.title.empty()) {
        // An 880 wide card gets a 616 wide ribbon; the 680 cap applies to cards wider than about
        // 971.
        Vec2 ribbon{std::min(def.size.x * 0.7f, 680.0f), kRibbonHeight};
        // Centred on the card's top edge, the ribbon stands half its height, 65 units, above it.
        Vec2 at{0, def.size.y / 2};
        SceneObject& holder = CreateUiElement(engine, card, [&] {
            UiElementDef rd;
            rd.name = "Ribbon";
            rd.anchoredPosition = at;
            rd.sizeDelta = ribbon;
            return rd;
        }());
        float radius = ribbon.y * Kit::kButtonRadius;
        Kit::MakeRoundedRect(engine, holder, "Edge", {0, -Kit::kEdgeHeight}, ribbon, radius,
                             Kit::PinkDark);
        Kit::MakeRoundedRect(engine, holder, "Face", {0, 0}, ribbon, radius, Kit::Pink);
        SceneObject& title = CreateUiElement(engine, holder, Stretched("Title"));
        auto& text = title.Add<UiText>(def.title);
        text.font = Kit::kTitleFont;
        text.fontSize = Kit::kHeadingSize;
        text.SetColor(Kit::White);
    }

    Button* close = nullptr;
    if (def.closeTarget) {
        ButtonDef bd;
        bd.name = def.name + "Close";
        bd.icon = "ui/close.svg";
        bd.size = {kCloseSize, kCloseSize};
        // The centre lies 39 units inside the corner, so the 130 wide circle reaches 26 units past
        // the card. On an 880 by 1100 card that is (401, 511).
        bd.position = {def.size.x / 2 - kCloseSize * 0.3f, def.size.y / 2 - kCloseSize * 0.3f};
        bd.style = ButtonStyle::Pink;
        bd.target = def.closeTarget;
        bd.operation = def.closeOperation;
        close = &MakeButton(engine, card, bd);
    }
    return {&backdrop, &card, close};
}

}  // namespace cs
