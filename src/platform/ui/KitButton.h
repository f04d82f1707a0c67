// A labelled button with an optional icon, bound to one operation of a behaviour. The
// object (named `name`) is the press target; below it sit the darker bottom edge "Edge"
// (hidden while pressed), the coloured "Face", the white "Icon" and the "Label". Without a
// label the button is round (a circle as wide as the shorter side) and the icon centred.
#pragma once

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/Operations.h"
#include "platform/ui/Button.h"
#include "platform/ui/KitStyle.h"

namespace cs {

class Behaviour;
class SceneObject;

struct ButtonDef {
    std::string name = "Button";
    std::string label;  // "" for an icon-only (round) button
    std::string icon;   // asset path under assets/, e.g. "ui/play.svg"; "" none
    Vec2 position{0, 0};
    Vec2 size{420, 150};
    ButtonStyle style = ButtonStyle::Pink;
    int fontSize = 44;
    Behaviour* target = nullptr;  // the behaviour whose operation a click calls
    std::string operation;        // e.g. "movetonext"
    OpArg argument{};
};

// An operation without a target (or a target without an operation) is logged naming the
// button, and the button is built unbound.
Button& MakeButton(Engine& engine, SceneObject& parent, const ButtonDef& def);

}  // namespace cs
