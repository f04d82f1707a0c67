// A counter: an icon and a number in a white pill (the coin counter, top right). The root
// (named `name`) takes no presses; the number is its "Text" child.
#pragma once

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"

namespace cs {

class SceneObject;
class UiText;

struct CounterDef {
    std::string name = "Counter";
    std::string icon;
    Vec2 position{0, 0};
    Vec2 size{300, 110};
    std::string text = "0";
};

struct CounterParts {
    SceneObject* root;
    UiText* text;
};

CounterParts MakeCounter(Engine& engine, SceneObject& parent, const CounterDef& def);

}  // namespace cs
