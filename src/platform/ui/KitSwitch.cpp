/*
 * Builds two complete buttons at the same spot and hides the second, plus an optional label.
 * Nothing here swaps them on a press: the bound operations or their owner must change which one is
 * active, using the returned objects.
 */
#include "platform/ui/KitSwitch.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/KitButton.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiText.h"

namespace cs {

namespace {
constexpr float kSwitchSize = 170;
}  // namespace

SwitchParts MakeSwitch(Engine& engine, SceneObject& parent, const SwitchDef& def) {
    ButtonDef on;
    on.name = def.name + "On";
    // No label is set, which makes MakeButton build the round form, here 170 across.
    on.icon = def.iconOn;
    on.position = def.position;
    on.size = {kSwitchSize, kSwitchSize};
    on.style = ButtonStyle::Pink;
    on.target = def.target;
    on.operation = def.onOperation;
    SceneObject& onObject = MakeButton(engine, parent, on).Object();

    // Copying the first definition keeps position, size and target identical, so the two pictures
    // coincide when swapped.
    ButtonDef off = on;
    off.name = def.name + "Off";
    off.icon = def.iconOff;
    off.style = ButtonStyle::White;
    off.operation = def.offOperation;
    SceneObject& offObject = MakeButton(engine, parent, off).Object();
    offObject.SetActive(false);

    if (!def.label.empty()) {
        UiElementDef ld;
        ld.name = def.name + "Label";
        // The label's centre is 85 + 40 = 125 units below the switch's. Being 60 tall, its top
        // lies 10 units under the circle.
        ld.anchoredPosition = def.position + Vec2{0, -kSwitchSize / 2 - 40};
        ld.sizeDelta = {320, 60};
        SceneObject& label = CreateUiElement(engine, parent, ld);
        auto& text = label.Add<UiText>(def.label);
        text.font = Kit::kTitleFont;
        text.fontSize = Kit::kSmallTextSize;
        text.SetColor(Kit::Ink);
    }
    return {&onObject, &offObject};
}

}  // namespace cs
