// DragScript: the spray bottle (paint or glitter). While the finger is down the bottle sprays
// (spray collider on, particles playing, the spray mist faded in) and follows the finger with
// the tools' drag model; on release it flies home. Presses and drags are ignored while the
// input gate VideoPanals::touch is false or while the bottle is locked (RurnWhileAnimPlayed);
// releases only by the lock. Destroying the behaviour ends the step: the bottle flies off to
// the left and the level controller is told (LevelScene::LevelFun2(2)), guarded.
#pragma once

#include <functional>

#include "level/LevelScene.h"
#include "level/LevelTool.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Listeners.h"
#include "platform/core/Math.h"
#include "platform/input/SwipeStep.h"
#include "platform/input/ToolDrag.h"
#include "platform/input/ToolEvents.h"
#include "platform/tween/Tween.h"

namespace cs {

class AudioSource;
class Animator;
class CanvasGroup;
class CircleCollider;
class ParticleSystem;
class SpriteRenderer;

class DragScript : public Behaviour, public LevelSprayLoad, public ToolEvents {
public:
    static constexpr const char* kLockedBottleName = "WorkingBottle";
    static constexpr float kUnlockDelay = 1.0f;      // seconds after start
    static constexpr float kMistFadeInTime = 0.5f;   // seconds
    static constexpr float kMistFadeOutTime = 0.1f;  // seconds
    static constexpr float kScaleTime = 0.5f;        // seconds, grow out of / shrink into a panel
    static constexpr float kReturnTime = 0.5f;       // seconds, back to the rest position
    static constexpr float kLeaveTime = 1.0f;        // seconds, off screen at the end
    static constexpr Vec3 kLeavePosition{-954, 104, 0};  // local: left, off screen
    static constexpr float kDetachDelay = 0.4f;          // seconds before leaving the panel

    // ---- set by the scene ----
    // Optional references are skipped when not set or gone. The needed ones (ps, spot,
    // ColliderCircle) are logged by name when missing at a press or release; at the end of the
    // step, which also comes when the scene goes, what is gone is skipped.
    Handle<SceneObject> Nextbtn;        // optional: shown at the first press
    Handle<AudioSource> SpraySound;     // optional: spray loop while pressed
    Handle<SceneObject> HandIndicator;  // optional: hint hand with an animator
    Handle<ParticleSystem> ps;          // spray particles
    Vec2 startposition{};               // world rest position
    Handle<SpriteRenderer> spot;        // spray mist under the nozzle
    bool detectSwipeOnlyAfterRelease = false;
    float SWIPE_THRESHOLD = SwipeStep::kDefaultThreshold;  // pixels
    Handle<CircleCollider> ColliderCircle;  // the spray collider, on only while pressed
    bool inpanal = false;                   // the bottle starts in a scrolling panel
    Vec3 ScaleTo{1, 1, 1};                  // local scale out of the panel
    Handle<SceneObject> tutorialHand;       // optional: hidden at the first press
    Handle<CanvasGroup> canvasGroup;        // optional: blocks rays once out of the panel
    Handle<AudioSource> voiceOverPlay;      // optional: spoken hint of Setpos
    Handle<Animator> AnimnextBntAinm;       // optional: the Next button's animation
    bool RurnWhileAnimPlayed = false;       // while true every press, drag, release is ignored

    // ---- operations ----
    void Setpos();
    void removeTheParent();
    void DisableDealytoDrag();

    // Listeners raised after the bottle's own handling of press, drag frame and release.

    // The level controller loads a glitter bottle: its particles and its picture.
    void LoadSpray(SceneObject* particles, const SpriteRef& bottle) override;

    // ---- read by tests ----
    // Pressed or dragged at least once: the spoken hint plays no more.
    bool Grabbed() const { return grabbed_; }
    Vec3 RestScale() const { return restScale_; }
    Vec3 Offset() const { return drag_.Offset(); }

    void RequireFields(RequiredFields& fields) const override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnPressBegan() override;
    void OnPressDragged() override;
    void OnPressReleased() override;
    const OperationTable* Operations() const override;

private:
    bool Gated() const;
    void RecordRest();
    void FadeMist(float alpha, float seconds);
    void ShrinkIntoPanel();
    Routine Detach();

    ToolDrag drag_;
    ToolSwipe swipe_;
    Tween homing_;  // the flight back to the rest position
    Vec3 restScale_{1, 1, 1};
    bool grabbed_ = false;
    bool pressTaken_ = false;  // the finger now down was let through the gate
};

}  // namespace cs
