// An on/off switch: two round buttons at one place, name + "On" (shown) and name + "Off"
// (hidden), with a label under them (name + "Label"). The behaviour that owns the setting
// shows one of the two; pressing the On picture calls onOperation (which turns the thing
// off), pressing the Off picture calls offOperation.
#pragma once

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"

namespace cs {

class Behaviour;
class SceneObject;

struct SwitchDef {
    std::string name = "Switch";  // objects name + "On" and name + "Off"
    std::string label;
    std::string iconOn, iconOff;
    Vec2 position{0, 0};
    Behaviour* target = nullptr;
    std::string onOperation, offOperation;
};

struct SwitchParts {
    SceneObject* on;
    SceneObject* off;
};

SwitchParts MakeSwitch(Engine& engine, SceneObject& parent, const SwitchDef& def);

}  // namespace cs
