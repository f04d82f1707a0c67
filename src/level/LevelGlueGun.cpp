/*
 * Carries the glue gun from its first showing to the hand-over to the accessory step. Trigger
 * contacts maintain overBody_ and onGlueSpot_, and a landing needs overBody_ whichever of the two
 * contacts comes first. Land moves the gun, GlueApplied then schedules the hand-over and shrinks
 * the drop, and NextAccestriShowAfterAdsCalling detaches the drop before the gun leaves. The
 * hand-over is scheduled by name, so its entry in Operations is part of the flow.
 */
#include "level/LevelGlueGun.h"

#include "ads/GameAnalytics.h"
#include "ads/VideoPanals.h"
#include "level/LevelRefs.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "state/SoundManager.h"

namespace cs {
namespace {

// Both tags must match the ones on the scene's colliders, or the contacts are ignored and the gun
// cannot land.
constexpr const char* kBodyTag = "body";
constexpr const char* kGlueSpotTag = "Gluetask";

void PlayThroughSoundManager(const Handle<AudioSource>& sound) {
    // Without a sound manager the sound is skipped and the step goes on.
    if (auto* sounds = SoundManager::instance.Get()) sounds->PlaySound(sound.Get());
}

}  // namespace

bool LevelGlueGun::MoveAllowed() const {
    auto* level = LevelScene::instance.Get();
    return !level || level->move;
}

void LevelGlueGun::RequireFields(RequiredFields& fields) const {
    fields.Need("Accessories", Accessories);
    fields.Need("Indicator", Indicator);
    fields.Need("drop", drop);
}

void LevelGlueGun::OnStarted() {
    RecordRest();
    LogEventPair("GlueGunToPhone_start", "glueguntophone_start");
    if (Needed(*this, Indicator, "Indicator")) QuietHint(Indicator);
}

void LevelGlueGun::SetIndiPosition() {
    SceneObject* indicator = Needed(*this, Indicator, "Indicator");
    if (!indicator) return;
    Transform& hint = indicator->GetTransform();
    // The hint starts on the gun wherever its parent is; it then slides in its parent's
    // space, which the scene makes the gun's own so that Targetposition means the same.
    hint.SetPosition(GetTransform().Position());
    if (auto* renderer = indicator->Get<SpriteRenderer>()) renderer->SetColor(Color{1, 1, 1, 1});
    // Restart makes the hint jump back to the gun after each 1.5 s pass instead of sliding back.
    // Targetposition is read now, so SetLevelLanding has to come first.
    Tweens::LocalMove(hint, Targetposition, kHintSlideSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart);
}

void LevelGlueGun::Setpos() {
    PlayVoiceOver(voiceOverPlay, grabbed_);
    RecordRest();
}

void LevelGlueGun::OnPressBegan() {
    if (!VideoPanals::touch) return;
    grabbed_ = true;
    if (pickup && !pickup->IsPlaying()) PlayThroughSoundManager(pickup);
    // The growth is undone by SendHome, or by the hand-over after a landing; both scale back to
    // restScale_.
    if (inpanal) Tweens::Scale(GetTransform(), ScaleTo, kHeldScaleSeconds);
    TakeFinger(Indicator);
}

void LevelGlueGun::OnPressDragged() {
    if (!VideoPanals::touch) return;
    grabbed_ = true;
    FollowFinger(Indicator);
}

void LevelGlueGun::OnPressReleased() {
    if (CanAct()) LetGo();
}

void LevelGlueGun::SendHome() {
    // Scale and move both take 0.5 s, so the gun regains its size as it gets home; the hint
    // returns only then.
    Tweens::Scale(GetTransform(), restScale_, kHomeSeconds);
    Tweens::LocalMove(GetTransform(), startposition, kHomeSeconds)
        .SetLink(*this)
        .OnComplete([this] { ShowIfThere(Indicator, true); });
}

void LevelGlueGun::OnTriggerStart(Collider& other) {
    SceneObject& touched = other.Object();
    if (touched.CompareTag(kBodyTag)) {
        // Set before the call below, because CallUpOnTriggerFun reads it through ReadyToLand.
        overBody_ = true;
        // Reached the glue spot before the body registered: the landing waited for this.
        if (onGlueSpot_) CallUpOnTriggerFun();
    }
    if (touched.CompareTag(kGlueSpotTag)) {
        // Spot first, body second: this becomes true, no landing follows as overBody_ is false, so
        // it goes back to false and onGlueSpot_ becomes true. When the body contact arrives, it
        // calls CallUpOnTriggerFun again and the gun lands.
        reachedSpot_ = true;
        CallUpOnTriggerFun();
        // Not over the body yet: keep following the finger rather than stick in place.
        if (!CallsOnlyOnce) {
            reachedSpot_ = false;
            onGlueSpot_ = true;
        }
    }
}

void LevelGlueGun::OnTriggerEnd(Collider& other) {
    SceneObject& touched = other.Object();
    // Unlike the accessory's flag, this one ends with the contact, so the gun must be over the
    // body at the moment it is to land.
    if (touched.CompareTag(kBodyTag)) overBody_ = false;
    if (touched.CompareTag(kGlueSpotTag)) onGlueSpot_ = false;
}

void LevelGlueGun::CallUpOnTriggerFun() {
    // There is no return home here: touching the spot too early leaves the gun with the finger.
    if (CanAct() && ReadyToLand()) Land();
}

void LevelGlueGun::Land() {
    // The collider goes off first, so the slide to the landing place causes no new contacts
    // through it.
    if (auto* box = Object().Get<BoxCollider>()) box->SetEnabled(false);
    ShowIfThere(Hand, false);
    CallsOnlyOnce = true;
    Tweens::LocalMove(GetTransform(), Targetposition, kLandSeconds)
        .SetLink(*this)
        .OnComplete([this] { GlueApplied(); });
}

bool LevelGlueGun::CountdownStarted() {
    // With adverts off neither countdown is asked, and the hand-over takes the 1 s wait.
    if (!InGameAdvertsOn()) return false;
    if (inGameCountdown) return inGameCountdown(kCountdownPlacement);
    return StartAdvertCountdown(kCountdownPlacement);
}

void LevelGlueGun::GlueApplied() {
    PlayThroughSoundManager(Appling);
    // Scheduled before the drop is looked up, so a missing drop costs its shrink and the end event
    // but not the next step. CountdownStarted may start an advert countdown, so it is asked just
    // once per landing.
    Invoke("NextAccestriShowAfterAdsCalling",
           CountdownStarted() ? kHandOverCountdownSeconds : kHandOverSeconds);
    SceneObject* glue = Needed(*this, drop, "drop");
    if (!glue) return;
    Tweens::Scale(glue->GetTransform(), kDropLandedScale, kDropShrinkSeconds).OnComplete([] {
        LogEventPair("GlueGunToPhone_end", "glueguntophone_end");
    });
}

void LevelGlueGun::NextAccestriShowAfterAdsCalling() {
    if (SceneObject* glue = Needed(*this, drop, "drop")) {
        // The 1 s shrink and the 1 s wait end in the same frame. Finish the shrink in the gun's
        // space first: ending on the detached drop it would set half of the world's scale.
        Tweens::KillTweensOf(&glue->GetTransform(), true);
        // Detached before the gun moves off, or the drop would fly away with it; true keeps its
        // place in the world.
        glue->GetTransform().SetParent(nullptr, true);  // the glue stays on the phone
    }
    Tweens::LocalMove(GetTransform(), kLeavePosition, kLeaveSeconds);
    Tweens::Scale(GetTransform(), restScale_, kLeaveScaleSeconds);
    // The controller's fade is started before Accessories is switched on below.
    if (auto* level = LevelScene::instance.Get()) level->LevelFun3();
    ShowIfThere(AccessIndicator, true);
    ShowIfThere(Indicator, false);
    ShowNeeded(*this, Accessories, "Accessories", true);
}

const OperationTable* LevelGlueGun::Operations() const {
    static const OperationTable table =
        OperationTable::Of<LevelGlueGun>()
            .Add("SetIndiPosition", &LevelGlueGun::SetIndiPosition)
            .Add("Setpos", &LevelGlueGun::Setpos)
            .Add("CallUpOnTriggerFun", &LevelGlueGun::CallUpOnTriggerFun)
            .Add("NextAccestriShowAfterAdsCalling", &LevelGlueGun::NextAccestriShowAfterAdsCalling);
    return &table;
}

}  // namespace cs
