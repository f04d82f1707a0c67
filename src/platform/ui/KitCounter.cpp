/*
 * Builds a pill with an optional icon and a text element, all under one root that has no image or
 * button of its own. The shapes are created first so that the icon and number draw over them. The
 * returned text pointer is how a caller updates the number.
 */
#include "platform/ui/KitCounter.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/KitShapes.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiText.h"

namespace cs {

CounterParts MakeCounter(Engine& engine, SceneObject& parent, const CounterDef& def) {
    UiElementDef d;
    d.name = def.name;
    d.anchoredPosition = def.position;
    d.sizeDelta = def.size;
    SceneObject& root = CreateUiElement(engine, parent, d);

    const float h = def.size.y;
    Kit::MakeRoundedRect(engine, root, "Edge", {0, -Kit::kEdgeHeight}, def.size, h / 2,
                         Kit::WhiteEdge);
    Kit::MakeRoundedRect(engine, root, "Pill", {0, 0}, def.size, h / 2, Kit::White);
    float textLeft = 0;
    if (!def.icon.empty()) {
        float side = h * 1.05f;
        // For a 300 by 110 pill the icon is 115.5 across, centred at -150 + 46.2 = -103.8, so it
        // overhangs the left end by about 11.5 units.
        Kit::MakePicture(engine, root, "Icon", def.icon, {-def.size.x / 2 + side * 0.4f, 0},
                         {side, side});
        textLeft = side * 0.45f;
    }
    UiElementDef td = Stretched("Text");
    td.anchoredPosition = {textLeft, 0};
    td.sizeDelta = {-textLeft, 0};
    SceneObject& t = CreateUiElement(engine, root, td);
    auto& text = t.Add<UiText>(def.text);
    text.font = Kit::kTitleFont;
    text.fontSize = Kit::kButtonTextSize;
    text.SetColor(Kit::Ink);
    return {&root, &text};
}

}  // namespace cs
