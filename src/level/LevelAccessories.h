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

#include "platform/input/SwipeStep.h"
#include "platform/input/ToolDrag.h"
#include "platform/input/ToolEvents.h"
#include "level/LevelScene.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Listeners.h"
#include "platform/core/Math.h"
#include "platform/input/ToolEvents.h"
#include "platform/physics/Collider.h"

namespace cs {

// The swipe tracking the dragged level tools share: over the current touches, a touch that
// began resets both samples, a moving one is sampled and tested (unless only releases are
// watched), an ended one is sampled without a test. Returns true on an upward step.
struct ToolSwipe {
    SwipeStep step;
    bool onlyAfterRelease = false;
    // Both samples at the press point, so the first drag frame is measured from the press.
    void Begin(Vec2 p) { step.Begin(p); }
    bool Track();
};

class LevelAccessories : public Behaviour, public LevelLanding, public ToolEvents {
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
    static constexpr float kPanelAwayY = -7.0f;       // world y of the panel at the end
    static constexpr float kPanelAwayTime = 1.0f;     // seconds
    static constexpr const char* kAdPlacement = "AccessoriesToPhone_end";

    // True once any accessory touched the phone body; cleared when one starts.
    static bool collided;

    // ---- set by the scene ----
    // Stickers, panal, AccessoriesInd and MyCollider2d are needed: one missing where the
    // accessory uses it is logged by name. Optional ones are skipped when not set or gone.
    Handle<SceneObject> Stickers;        // the sticker of the next step
    Vec3 TargetPosition{};               // local; set for each level by the controller
    Handle<SceneObject> Drop;            // optional: glue drop hidden at the landing
    Handle<SceneObject> Indicator;       // optional: hint hidden at the landing
    Handle<SceneObject> thisIndicator;   // optional: hint sliding from accessory to target
    Handle<SceneObject> panal;           // controls panel moved away when the level ends
    Handle<SceneObject> AccessoriesInd;  // the accessory hint on the phone
    Vec3 ScaleTo{1, 1, 1};               // local scale reached by an upward swipe
    bool detectSwipeOnlyAfterRelease = false;
    float SWIPE_THRESHOLD = SwipeStep::kDefaultThreshold;  // screen pixels
    Vec3 startposition{};                                  // local rest position
    Handle<AudioSource> pickup;                            // optional sounds
    Handle<AudioSource> Appling;
    Handle<AudioSource> voiceOverPlay;
    // Local y the accessory slides to, by level number (entry 0 unused); empty: default slide.
    std::vector<float> accestroyPosition;
    Handle<Collider> MyCollider2d;  // the trigger, switched on when the accessory arrives

    // ---- operations ----
    void Setpos();
    void SetIndiPosition();
    void CallUpOnTriggerFun();
    void SetLevelLanding(Vec3 local) override { TargetPosition = local; }

    // ---- state, for the scene and tests ----
    Vec3 StartScale() const { return StartScale_; }
    bool IsGrabSound() const { return IsGrabSound_; }
    bool IsTriggerPlace() const { return isTriggerPlace; }
    bool Landed() const { return CallsOnlyOnce; }

    void RequireFields(RequiredFields& fields) const override;
    void OnStarted() override;
    void OnPressBegan() override;
    void OnPressDragged() override;
    void OnPressReleased() override;
    void OnTriggerStart(Collider& other) override;
    const OperationTable* Operations() const override;

private:
    bool CanAct() const;  // the controller allows moving and the landing has not started
    void LandOrReturn();
    void Land();
    void AfterLanding();
    void SendHome();
    void SlideIn();
    void Arrived();

    Vec3 StartScale_{1, 1, 1};
    ToolDrag drag_;
    ToolSwipe swipe_;
    bool IsGrabSound_ = false;
    bool isTriggerPlace = false;
    bool CallsOnlyOnce = false;
};

// Shared by the level tools: the running controller's drag permission (false without one).
bool LevelMoveAllowed();
// Plays `source` unless it is already sounding (one not set or gone is skipped).
void PlayUnlessPlaying(const Handle<AudioSource>& source);
// Hint slide of the level tools: `hint` is put where `tool` is (in the hint's parent space),
// made opaque white, and slid to `target` (local) with linear easing, restarting for ever.
// A hint not set or gone is skipped.
void StartHintSlide(const Handle<SceneObject>& hint, const Transform& tool, Vec3 target,
                    float seconds);
// Switches off the hint's animator and kills the tweens on its transform.
void QuietHint(const Handle<SceneObject>& hint);

}  // namespace cs
