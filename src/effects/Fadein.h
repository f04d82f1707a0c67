// Fadein: the glue mark of a level step. When enabled it flies onto `circle` and shrinks to
// half its size (flat in z) over 1 s; with `last` set, `panal` shows at once. Half a second
// after it lands the level goes on to its next step (LevelScene::LevelFun3), the mark leaves its
// parent where it lies on screen, and the indicators hand over: `AccessIndicator` and
// `nextIndicator` show, `thisIndicator` hides.
//
// `circle` is required; `panal` (when `last`) and the indicators may be left unset, but one
// that was set and has gone is logged. Outside a level (no LevelScene in the scene) the next
// step is skipped with a log line and the rest still happens.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/tween/Tween.h"

namespace cs {

class SceneObject;

class Fadein : public Behaviour {
public:
    static constexpr float kFlySeconds = 1.0f;
    static constexpr float kLandedScale = 0.5f;
    static constexpr float kHandOverDelay = 0.5f;  // seconds after landing

    Handle<SceneObject> circle;
    bool last = false;
    Handle<SceneObject> panal;
    Handle<SceneObject> AccessIndicator;
    Handle<SceneObject> thisIndicator;
    Handle<SceneObject> nextIndicator;

    void OnEnabled() override;
    void RequireFields(RequiredFields& fields) const override;

private:
    void Landed();
    void HandOver();
    void Show(const Handle<SceneObject>& object, const char* field, bool on);

    Tween move_, scale_;
};

}  // namespace cs
