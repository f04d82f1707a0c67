/*
 * Builds a button as a small tree of elements under one root. The root carries an invisible image
 * and the Button component, while the visible pieces are children stacked in creation order: edge,
 * face, icon, label. The component is added last because it is handed the edge piece.
 */
#include "platform/ui/KitButton.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/KitShapes.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace cs {

Button& MakeButton(Engine& engine, SceneObject& parent, const ButtonDef& def) {
    UiElementDef d;
    d.name = def.name;
    d.anchoredPosition = def.position;
    d.sizeDelta = def.size;
    SceneObject& o = CreateUiElement(engine, parent, d);
    // An invisible image is what the press lands on; the pieces below take none.
    o.Add<UiImage>().SetColor({1, 1, 1, 0});

    const Kit::StyleColors colors = Kit::ColorsOf(def.style);
    const bool round = def.label.empty();
    const float shorter = std::min(def.size.x, def.size.y);
    // A round 130 by 130 button gets radius 65, a full circle. A labelled 420 by 150 one keeps its
    // size, with radius 150 * 0.4 = 60.
    const Vec2 shape = round ? Vec2{shorter, shorter} : def.size;
    const float radius = round ? shorter / 2 : def.size.y * Kit::kButtonRadius;

    // The edge has the face's size but sits 6 units lower, so only a thin strip shows once the
    // face covers it.
    SceneObject& edge =
        Kit::MakeRoundedRect(engine, o, "Edge", {0, -Kit::kEdgeHeight}, shape, radius, colors.edge);
    Kit::MakeRoundedRect(engine, o, "Face", {0, 0}, shape, radius, colors.face);

    float labelShift = 0;
    if (!def.icon.empty()) {
        float side = round ? shorter * 0.56f : def.size.y * 0.5f;
        Vec2 at{0, 0};
        if (!round) {
            // At 420 by 150 the icon is 75 wide and centred at -210 + 82.5 = -127.5, and the label
            // moves 45 to the right to make room.
            at.x = -def.size.x / 2 + def.size.y * 0.55f;
            labelShift = side * 0.6f;
        }
        Kit::MakePicture(engine, o, "Icon", def.icon, at, {side, side}, colors.text);
    }
    if (!round) {
        UiElementDef ld = Stretched("Label");
        ld.anchoredPosition = {labelShift, 0};
        SceneObject& label = CreateUiElement(engine, o, ld);
        auto& text = label.Add<UiText>(def.label);
        text.font = Kit::kTitleFont;
        text.fontSize = def.fontSize;
        text.SetColor(colors.text);
    }

    Button& button = o.Add<Button>();
    button.SetEdge(&edge);
    // With neither a target nor an operation the button stays unbound and nothing is logged.
    if (def.target && !def.operation.empty()) {
        button.Bind(*def.target, def.operation, def.argument);
    } else if (def.target || !def.operation.empty()) {
        Log::Error(Str("button '", def.name, "': ",
                       def.target ? "no operation is given for its target"
                                  : Str("operation '", def.operation, "' has no target")));
    }
    return button;
}

}  // namespace cs
