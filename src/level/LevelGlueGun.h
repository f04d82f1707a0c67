// LevelGlueGun: the glue gun of a level's glue step. It follows the finger; once it is over
// the phone body (tag "body") and the finger lifts or it touches the glue spot (tag
// "Gluetask"), it slides to the level's landing place, the drop it carries shrinks onto the
// case, and 1 s later (2 s when the in-game advert countdown started) the drop is left on the
// phone, the gun flies off to the left and the accessory step begins (LevelFun3). It lands
// once. Presses and drags wait for the input gate; releases do not.
#pragma once

#include <functional>
#include <string>

#include "level/LevelTool.h"

namespace cs {

class LevelGlueGun : public LandingTool {
public:
    static constexpr float kHeldScaleSeconds = 0.5f;
    static constexpr float kHomeSeconds = 0.5f;
    static constexpr float kLandSeconds = 0.5f;
    static constexpr float kHintSlideSeconds = 1.5f;  // one pass of the hint, linear, for ever
    static constexpr float kDropShrinkSeconds = 1.0f;
    static constexpr Vec3 kDropLandedScale{0.5f, 0.5f, 0};
    static constexpr float kHandOverSeconds = 1.0f;           // landing done -> next step
    static constexpr float kHandOverCountdownSeconds = 2.0f;  // when the countdown started
    static constexpr Vec3 kLeavePosition{-954, 104, 0};       // local, off screen to the left
    static constexpr float kLeaveSeconds = 1.0f;
    static constexpr float kLeaveScaleSeconds = 0.5f;
    static constexpr const char* kCountdownPlacement = "GlueGunToPhone_end_inter";

    // ---- set by the scene ----
    // Accessories, Indicator and drop are needed: one missing where the gun uses it is logged
    // by name. The others are optional and skipped when not set or gone. The gun grows to
    // ScaleTo at the press when it sits in a panel.
    Handle<SceneObject> Accessories;      // shown when the gun leaves
    Handle<SceneObject> Indicator;        // hint sliding gun -> landing (sprite, animator)
    Handle<SceneObject> Hand;             // optional: hint hand, hidden at the landing
    Handle<SceneObject> AccessIndicator;  // optional: hint of the accessory step
    Handle<SceneObject> drop;             // the glue drop, a child of the gun
    bool inpanal = false;                 // grow to ScaleTo at the press
    Handle<AudioSource> voiceOverPlay;    // optional: spoken hint

    // The in-game countdown asked before the hand-over: true when it started. Empty asks
    // AddTimerScripts.Instance (no instance: no countdown).
    std::function<bool(const std::string& placement)> inGameCountdown;

    // ---- set at run time ----
    Vec3 Targetposition{};  // local, where the gun lands (from the level table)

    void SetLevelLanding(Vec3 local) override { Targetposition = local; }

    // Starts the hint: at the gun, opaque white, sliding to Targetposition for ever.
    void SetIndiPosition();
    // Plays the spoken hint on the first showing, then records the rest place.
    void Setpos();
    // Lands if the controller allows moves, the gun has not landed and it is over the body.
    void CallUpOnTriggerFun();
    // Leaves the drop on the phone, sends the gun off and starts the accessory step.
    void NextAccestriShowAfterAdsCalling();

    bool ReadyToLand() const override { return overBody_; }

    void RequireFields(RequiredFields& fields) const override;
    void OnStarted() override;
    void OnPressBegan() override;
    void OnPressDragged() override;
    void OnPressReleased() override;
    void OnTriggerStart(Collider& other) override;
    void OnTriggerEnd(Collider& other) override;
    const OperationTable* Operations() const override;

private:
    // Outside a level (no controller) nothing forbids moving.
    bool MoveAllowed() const override;
    void Land() override;
    void SendHome() override;
    void GlueApplied();
    bool CountdownStarted();

    bool overBody_ = false;
    bool grabbed_ = false;
    bool onGlueSpot_ = false;  // touching the glue spot before the body was registered
};

}  // namespace cs
