// A panel: a dimmed full-screen backdrop (named `name`; it swallows the presses meant for
// what lies behind) holding a white card (name + "Card") with a soft shadow, a title ribbon
// across its top edge and, when a close target is given, a round close button
// (name + "Close") on its top right corner. Show and hide the backdrop; scale the card.
// Content added to the card later draws over its face. The panel is built shown.
#pragma once

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"

namespace cs {

class Behaviour;
class Button;
class SceneObject;

struct PanelDef {
    std::string name = "Panel";  // the backdrop's name; the card is name + "Card"
    std::string title;
    Vec2 size{880, 1100};
    Behaviour* closeTarget = nullptr;  // null: no close button
    std::string closeOperation;        // e.g. "CloseBtn"
};

struct PanelParts {
    SceneObject* backdrop;
    SceneObject* card;
    Button* close;  // null without a close target
};

PanelParts MakePanel(Engine& engine, SceneObject& parent, const PanelDef& def);

}  // namespace cs
