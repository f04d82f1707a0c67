// The gate and the end of a cut path. CutPointSc arms the end (EndPoint, inactive until then)
// once the cutter's "Cut" collider passes it, and shuts itself. EndCut, at the end of the path,
// closes the cut when the cutter reaches it: the pattern shows only inside the case's mask,
// `enables` come on and `disables` go off (in order), the panel slides out, and the object
// that carried the cutter along the path (disables[0]) gets its follower stopped and put back
// at the start, a new DragCutter and the cutter's rest pose; then EndCut shuts itself.
// Missing pieces are logged and their step skipped.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace cs {

class SceneObject;
class SpriteRenderer;

class CutPointSc : public Behaviour {
public:
    static constexpr const char* kCutterTag = "Cut";

    Handle<SceneObject> EndPoint;  // the end of the path, armed by this gate

    void RequireFields(RequiredFields& fields) const override;
    void OnTriggerStart(Collider& other) override;
};

class EndCut : public Behaviour {
public:
    static constexpr const char* kCutterTag = "Cut";
    static constexpr float kPanelLocalY = -851.3896f;  // the panel's parent's local units
    static constexpr float kPanelSeconds = 0.7f;
    static constexpr Vec3 kCutterRest{1.56f, -2.74f, 0};    // world units
    static constexpr float kCutterRestRotation = -17.415f;  // degrees about z

    // ---- set by the scene ----
    std::vector<Handle<SceneObject>> disables;  // [0] carries the cutter's spline follower
    std::vector<Handle<SceneObject>> enables;
    Handle<SpriteRenderer> Patrrans;  // the pattern, masked by the case from now on
    Handle<SceneObject> panal;        // slides out

    void RequireFields(RequiredFields& fields) const override;
    void OnTriggerStart(Collider& other) override;

private:
    void ParkCutter();
};

}  // namespace cs
