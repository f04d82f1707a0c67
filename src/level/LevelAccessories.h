// LevelAccessories: the accessory step of a level. Shown by the glue gun when it leaves, the
// accessory slides into view, then waits with its hint sliding toward its place; the player
// drags it onto the phone. Once it has touched the phone body (a "body" collider), a release
// anywhere or a touch of the glue spot ("Gluetask") lands it on the level's accessory position;
// then the sticker step follows (LevelScene.IsStiker) or the level completes (playPartical).
//
// `collided` is class-wide and is never cleared by leaving the body: one touch of the phone is
// enough for a later release anywhere to land the accessory. The landing happens once.
#pragma once

#include <vector>

#include "level/LevelTool.h"
#include "platform/physics/Collider.h"

namespace cs {

class LevelAccessories : public LandingTool {
public:
    static constexpr float kSlideDelay = 0.5f;        // seconds, with accestroyPosition
    static constexpr float kSlideTime = 1.0f;         // seconds, with accestroyPosition
    static constexpr float kDefaultSlideTime = 1.5f;  // seconds, linear
    static constexpr Vec3 kDefaultSlideTo{0, 19, 0};  // local
    static constexpr float kHintLoopTime = 1.5f;      // seconds per hint pass
    static constexpr float kSwipeGrowTime = 0.5f;     // seconds
    static constexpr float kReturnTime = 0.5f;        // seconds
    static constexpr float kLandTime = 0.5f;          // seconds
    static constexpr Vec3 kPlacedScale{90, 90, 0};    // local scale on the phone
    static constexpr const char* kAdPlacement = "AccessoriesToPhone_end";

    // True once any accessory touched the phone body; cleared when one starts.
    static bool collided;

    // ---- set by the scene ----
    // Stickers, panal, AccessoriesInd and MyCollider2d are needed: one missing where the
    // accessory uses it is logged by name. Optional ones are skipped when not set or gone.
    // ScaleTo is the local scale an upward swipe reaches.
    Handle<SceneObject> Stickers;        // the sticker of the next step
    Vec3 TargetPosition{};               // local; set for each level by the controller
    Handle<SceneObject> Drop;            // optional: glue drop hidden at the landing
    Handle<SceneObject> Indicator;       // optional: hint hidden at the landing
    Handle<SceneObject> thisIndicator;   // optional: hint sliding from accessory to target
    Handle<SceneObject> panal;           // controls panel moved away when the level ends
    Handle<SceneObject> AccessoriesInd;  // the accessory hint on the phone
    bool detectSwipeOnlyAfterRelease = false;
    float SWIPE_THRESHOLD = SwipeStep::kDefaultThreshold;  // screen pixels
    Handle<AudioSource> voiceOverPlay;                     // optional
    // Local y the accessory slides to, by level number (entry 0 unused); empty: default slide.
    std::vector<float> accestroyPosition;
    Handle<Collider> MyCollider2d;  // the trigger, switched on when the accessory arrives

    // ---- operations ----
    void Setpos();
    void SetIndiPosition();
    void CallUpOnTriggerFun();
    void SetLevelLanding(Vec3 local) override { TargetPosition = local; }

    // ---- state, for the scene and tests ----
    bool Grabbed() const { return grabbed_; }
    bool ReadyToLand() const override { return collided; }

    void RequireFields(RequiredFields& fields) const override;
    void OnStarted() override;
    void OnPressBegan() override;
    void OnPressDragged() override;
    void OnPressReleased() override;
    void OnTriggerStart(Collider& other) override;
    const OperationTable* Operations() const override;

private:
    void Land() override;
    void SendHome() override;
    void AfterLanding();
    void SlideIn();
    void Arrived();

    bool grabbed_ = false;
};

}  // namespace cs
