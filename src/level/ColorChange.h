// The points of a cut path and the path's colour. Each ColorChange point turns pink when the
// cutter's "Cut" collider reaches it, together with every earlier point of its row (so points
// the cutter skipped while they were locked are coloured too), and unlocks the next point
// (its ColorChange and box collider). PathColor turns its whole path white again when it is
// disabled; Changethecolor removes any object named exactly "White" that touches it.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace cs {

class SceneObject;

class ColorChange : public Behaviour {
public:
    static constexpr const char* kCutterTag = "Cut";
    static constexpr Color kReached{1, 0.3254902f, 0.4117647f, 0.78431374f};  // (255, 83, 105, 200)

    // ---- set by the scene ----
    Handle<SceneObject> next;    // optional: the following point, locked until this one is reached
    Handle<SceneObject> Parent;  // optional: the row whose children are the points, in order

    // ---- gathered when the behaviour starts ----
    std::vector<Handle<SceneObject>> priv;  // the points before this one

    void OnStarted() override;
    void OnTriggerStart(Collider& other) override;
};

class PathColor : public Behaviour {
public:
    void OnDisabled() override;
};

class Changethecolor : public Behaviour {
public:
    static constexpr const char* kRemovedName = "White";
    void OnTriggerStart(Collider& other) override;
};

}  // namespace cs
