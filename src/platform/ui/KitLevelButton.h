// A level's button, named "Level" + level: the level number on a violet face, a "Lock"
// cover over it (shown: the behaviour that knows which levels are open hides it) and a
// "Video" mark on its top right corner for a rewarded slot (shown only when `rewarded`).
// A click calls `operation` with the level number. The lock and the mark take no presses.
#pragma once

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"

namespace cs {

class Behaviour;
class SceneObject;

struct LevelButtonDef {
    int level = 1;
    Vec2 position{0, 0};
    Vec2 size{220, 220};
    Behaviour* target = nullptr;
    std::string operation = "ChoseLevel";
    bool rewarded = false;
};

struct LevelButtonParts {
    SceneObject* button;
    SceneObject* lock;
    SceneObject* rewardMark;
};

LevelButtonParts MakeLevelButton(Engine& engine, SceneObject& parent, const LevelButtonDef& def);

}  // namespace cs
