// StikerLevel: the sticker step of a level. The player drags the sticker onto the phone; it
// lands on the level's sticker position at once when it touches the sticker hint ("StikerInd"),
// or when it is released over the phone body ("body"), and a release elsewhere sends it home.
// Its landing ends the level: the placed accessory and the sticker stay on the phone, the
// controls panel slides away and the controller plays the completion (playPartical).
//
// The controller sets the picture and `toposition` for each level (SetLevelLanding); the scene
// calls Setpos() and SetIndiPosition() when the sticker's entrance ends. The landing happens once.
#pragma once

#include "level/LevelTool.h"

namespace cs {

class Collider;

class StikerLevel : public LandingTool {
public:
    static constexpr float kHintLoopTime = 2.0f;     // seconds per hint pass
    static constexpr float kSwipeGrowTime = 0.5f;    // seconds
    static constexpr float kLandTime = 0.5f;         // seconds
    static constexpr float kReturnMoveTime = 0.2f;   // seconds, then the scale
    static constexpr float kReturnScaleTime = 0.2f;  // seconds

    // ---- set by the scene ----
    // Gun, StikerIndicator, accessories, panal and boxCollider are needed: one missing where
    // the sticker uses it is logged by name. Optional ones are skipped when not set or gone.
    // ScaleTo is the local scale of the placed sticker.
    Handle<SceneObject> Gun;              // the glue gun, hidden when the sticker is enabled
    Handle<SceneObject> thisindicator;    // optional: hint sliding from the sticker to its target
    Handle<SceneObject> StikerIndicator;  // the sticker hint on the phone
    Handle<SceneObject> accessories;      // the placed accessory, detached at the landing
    Handle<SceneObject> panal;            // controls panel moved down at the landing
    Vec3 toposition{};                    // local; set for each level by the controller
    bool detectSwipeOnlyAfterRelease = false;
    float SWIPE_THRESHOLD = SwipeStep::kDefaultThreshold;  // screen pixels
    Handle<Collider> boxCollider;  // the trigger, switched off at the landing

    // ---- operations ----
    void SetIndiPosition();
    void Setpos();
    void CallUpOnTriggerFun();
    void SetLevelLanding(Vec3 local) override { toposition = local; }

    // Over the phone body, or touching the sticker hint.
    bool ReadyToLand() const override { return overBody_; }

    void RequireFields(RequiredFields& fields) const override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnPressBegan() override;
    void OnPressDragged() override;
    void OnPressReleased() override;
    void OnTriggerStart(Collider& other) override;
    void OnTriggerEnd(Collider& other) override;
    const OperationTable* Operations() const override;

private:
    void Land() override;
    void SendHome() override;
    void AfterLanding();

    bool overBody_ = false;
};

}  // namespace cs
