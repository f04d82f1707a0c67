// DragGlitters: the glitter bottle of free style's glitter mode. While pressed it plays its
// glitter particles, fades in its spray spot and follows the finger with the tools' drag
// model; on release it flies home (0.5 s), straightens (0.5 s) and only then takes presses
// again: its box collider is off for the whole return. Presses and drags are ignored while
// the input gate VideoPanals::touch is false; releases never are. A drag moves the bottle only
// after a press it took, so drag frames that follow a refused press leave it where it is.
#pragma once

#include "level/LevelTool.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/input/SwipeStep.h"
#include "platform/input/ToolDrag.h"
#include "platform/input/ToolEvents.h"
#include "platform/tween/Tween.h"

namespace cs {

class Animator;
class AudioSource;
class ParticleSystem;
class SpriteRenderer;

class DragGlitters : public Behaviour, public ToolEvents {
public:
    static constexpr const char* kStartEvent = "Gliter_start";
    static constexpr const char* kEndEvent = "Gliter_end";
    static constexpr float kSpotFadeInTime = 0.5f;   // seconds
    static constexpr float kSpotFadeOutTime = 0.1f;  // seconds
    static constexpr float kReturnTime = 0.5f;       // seconds, back to the rest position
    static constexpr float kStraightenTime = 0.5f;   // seconds, back upright after that

    // ---- set by the scene ----
    Handle<SceneObject> Next;          // the Next button, shown at the first press
    Handle<ParticleSystem> ps;         // glitter particles (GliterClick changes them)
    Vec2 startposition{};              // world rest position, taken at start
    Handle<SpriteRenderer> spot;       // spray spot under the nozzle
    Handle<AudioSource> SpraySound;    // optional: spray loop while pressed
    Handle<Animator> AnimnextBntAinm;  // optional: the Next button's animation
    bool detectSwipeOnlyAfterRelease = false;
    float SWIPE_THRESHOLD = SwipeStep::kDefaultThreshold;  // pixels; a swipe does nothing here

    // ---- read by tests ----
    bool Held() const { return held_; }
    // On its way home or straightening: not pressable.
    bool Returning() const { return returning_; }

    void RequireFields(RequiredFields& fields) const override;
    void OnStarted() override;
    void OnDisabled() override;
    void OnPressBegan() override;
    void OnPressDragged() override;
    void OnPressReleased() override;

private:
    void SetPressable(bool on);
    void Straighten();

    ToolDrag drag_;
    ToolSwipe swipe_;
    Tween homing_;
    Tween straightening_;
    bool held_ = false;  // the current press was taken (not refused by the gate)
    bool returning_ = false;
};

}  // namespace cs
