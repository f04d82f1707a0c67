// PattrenLevel: the pattern sheet of a level's pattern step. The player drags the sheet over
// the case; only the release decides: let go over the phone body (a collider tagged "body")
// and the pattern fades in on the case, the sheet goes, the glue gun appears and, when the
// fade ends, the level controller moves on (LevelFun2(3)); let go anywhere else and the sheet
// flies home and shrinks back. Presses and drags wait for the input gate; releases do not.
#pragma once

#include "level/LevelTool.h"

namespace cs {

class PattrenLevel : public LevelTool {
public:
    static constexpr float kHeldScaleSeconds = 0.5f;  // grow to ScaleTo at the press
    static constexpr float kHomeSeconds = 0.5f;       // move and shrink home at the release
    static constexpr float kApplySeconds = 0.2f;      // pattern fade-in and sheet fade-out
    static constexpr float kSwipeGrowStep = 5.0f;     // local scale added per upward swipe
    static constexpr float kSwipeGrowLimit = 50.0f;   // no growth once local x scale reaches it
    static constexpr float kSwipeGrowSeconds = 0.2f;
    // ---- set by the scene ----
    // GlueGun, HandIndicator and Patren are needed: one missing where the sheet uses it is
    // logged by name. uperpart is needed by the levels whose row puts the pattern on the
    // overlay (LevelRow::patternOnUper). The sounds are optional; ScaleTo is the local scale
    // while held.
    Handle<SceneObject> GlueGun;        // shown when the pattern is applied
    Handle<SceneObject> HandIndicator;  // hint hand with an animator
    Handle<SceneObject> Patren;         // the case's pattern layer (sprite renderer)
    Handle<SceneObject> uperpart;       // the overlay's pattern layer (sprite renderer)
    bool detectSwipeOnlyAfterRelease = false;
    float SWIPE_THRESHOLD = SwipeStep::kDefaultThreshold;  // screen pixels

    // Records the rest place (startposition, a world position) and the rest scale; also at
    // start.
    void Setpos();

    bool OverBody() const { return overBody_; }

    void RequireFields(RequiredFields& fields) const override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;
    void OnPressBegan() override;
    void OnPressDragged() override;
    void OnPressReleased() override;
    void OnTriggerStart(Collider& other) override;
    void OnTriggerEnd(Collider& other) override;
    const OperationTable* Operations() const override;

private:
    void ApplyPattern();

    bool overBody_ = false;
};

}  // namespace cs
