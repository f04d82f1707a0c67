#include "level/LevelGlueGun.h"

#include "ads/AddTimerScripts.h"
#include "ads/GameAnalytics.h"
#include "ads/VideoPanals.h"
#include "level/LevelRefs.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/SettingsStore.h"
#include "platform/tween/Tweens.h"
#include "state/GameManager.h"
#include "state/SoundManager.h"

namespace cs {
namespace {

constexpr const char* kBodyTag = "body";
constexpr const char* kGlueSpotTag = "Gluetask";

void PlayThroughSoundManager(const Handle<AudioSource>& sound) {
    if (auto* sm = SoundManager::instance.Get()) sm->PlaySound(sound.Get());
}

}  // namespace

bool LevelGlueGun::MoveAllowed() const {
    // Outside a level (no controller) nothing forbids moving.
    auto* level = LevelScene::instance.Get();
    return !level || level->move;
}

void LevelGlueGun::RequireFields(RequiredFields& f) const {
    f.Need("Accessories", Accessories);
    f.Need("Indicator", Indicator);
    f.Need("drop", drop);
}

void LevelGlueGun::OnStarted() {
    startposition = GetTransform().LocalPosition();
    StartScale = GetTransform().LocalScale();
    LogEventPair("GlueGunToPhone_start", "glueguntophone_start");
    SceneObject* indicator = Needed(*this, Indicator, "Indicator");
    if (!indicator) return;
    if (auto* anim = indicator->Get<Animator>()) anim->SetEnabled(false);
    Tweens::KillTweensOf(&indicator->GetTransform());
}

void LevelGlueGun::SetIndiPosition() {
    SceneObject* indicator = Needed(*this, Indicator, "Indicator");
    if (!indicator) return;
    Transform& hint = indicator->GetTransform();
    // The hint starts on the gun wherever its parent is; it then slides in its parent's
    // space, which the scene makes the gun's own so that Targetposition means the same.
    hint.SetPosition(GetTransform().Position());
    if (auto* r = indicator->Get<SpriteRenderer>()) r->color = Color{1, 1, 1, 1};
    Tweens::LocalMove(hint, Targetposition, kHintSlideSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart);
}

void LevelGlueGun::Setpos() {
    auto* level = LevelScene::instance.Get();
    if (AudioSource* voice = voiceOverPlay.Get();
        level && level->IsVoiceOverPlay && voice && !isGrab)
        voice->Play();
    startposition = GetTransform().LocalPosition();
    StartScale = GetTransform().LocalScale();
}

void LevelGlueGun::OnPressBegan() {
    if (!VideoPanals::touch) return;
    isGrab = true;
    if (pickup && !pickup->IsPlaying()) PlayThroughSoundManager(pickup);
    ShowIfThere(Indicator, false);
    drag_.Press(GetTransform());
    if (inpanal) Tweens::Scale(GetTransform(), ScaleTo, kHeldScaleSeconds);
    ActionDownEvent.Call();
}

void LevelGlueGun::OnPressDragged() {
    if (!VideoPanals::touch) return;
    isGrab = true;
    ShowIfThere(Indicator, false);
    if (!MoveAllowed() || isTriggerPlace) return;
    drag_.Drag(GetTransform());
    ActionMoveEvent.Call();
}

void LevelGlueGun::OnPressReleased() {
    if (!MoveAllowed() || CallsOnlyOnce) return;
    if (BodyCollided) {
        Land();
    } else {
        Tweens::Scale(GetTransform(), StartScale, kHomeSeconds);
        Tweens::LocalMove(GetTransform(), startposition, kHomeSeconds)
            .SetLink(*this)
            .OnComplete([this] { ShowIfThere(Indicator, true); });
    }
    drag_.Release();
    ActionUpEvent.Call();
}

void LevelGlueGun::OnTriggerStart(Collider& other) {
    SceneObject& o = other.Object();
    if (o.CompareTag(kBodyTag)) {
        BodyCollided = true;
        // Reached the glue spot before the body registered: the landing waited for this.
        if (onGlueSpot_) CallUpOnTriggerFun();
    }
    if (o.CompareTag(kGlueSpotTag)) {
        isTriggerPlace = true;
        CallUpOnTriggerFun();
        // Not over the body yet: keep following the finger rather than stick in place.
        if (!CallsOnlyOnce) {
            isTriggerPlace = false;
            onGlueSpot_ = true;
        }
    }
}

void LevelGlueGun::OnTriggerEnd(Collider& other) {
    SceneObject& o = other.Object();
    if (o.CompareTag(kBodyTag)) BodyCollided = false;
    if (o.CompareTag(kGlueSpotTag)) onGlueSpot_ = false;
}

void LevelGlueGun::CallUpOnTriggerFun() {
    if (MoveAllowed() && !CallsOnlyOnce && BodyCollided) Land();
}

void LevelGlueGun::Land() {
    if (auto* box = Object().Get<BoxCollider>()) box->SetEnabled(false);
    ShowIfThere(Hand, false);
    CallsOnlyOnce = true;
    Tweens::LocalMove(GetTransform(), Targetposition, kLandSeconds)
        .SetLink(*this)
        .OnComplete([this] { GlueApplied(); });
}

bool LevelGlueGun::CountdownStarted() {
    if (SettingsStore::Current().GetInt("FirstTime") != 1) return false;
    auto* gm = GameManager::Instance.Get();
    if (!gm || !gm->IsInGameAdsOn()) return false;
    if (inGameCountdown) return inGameCountdown(kCountdownPlacement);
    auto* timers = AddTimerScripts::Instance.Get();
    return timers && timers->ShowTimerCountDownShort(kCountdownPlacement);
}

void LevelGlueGun::GlueApplied() {
    PlayThroughSoundManager(Appling);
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
        glue->GetTransform().SetParent(nullptr, true);  // the glue stays on the phone
    }
    Tweens::LocalMove(GetTransform(), kLeavePosition, kLeaveSeconds);
    Tweens::Scale(GetTransform(), StartScale, kLeaveScaleSeconds);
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
