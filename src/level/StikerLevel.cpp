/*
 * Lets a sticker be dragged and lands it once, either from a trigger contact or from the release.
 * Both routes meet in LandOrReturn(), which reads overBody_ through ReadyToLand() and ends in
 * Land() or SendHome(). Land() sets CallsOnlyOnce, which makes CanAct() false and so blocks one
 * route after the other has succeeded. The closing work waits in AfterLanding() until the flight
 * is over. toposition has to be set before the hint slide or the landing starts, since each takes
 * it as its target at that moment.
 */
#include "level/StikerLevel.h"

#include "ads/GameAnalytics.h"
#include "ads/VideoPanals.h"
#include "level/LevelRefs.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tweens.h"
#include "state/SoundManager.h"

namespace cs {

void StikerLevel::RequireFields(RequiredFields& fields) const {
    fields.Need("Gun", Gun);
    fields.Need("StikerIndicator", StikerIndicator);
    fields.Need("accessories", accessories);
    fields.Need("panal", panal);
    fields.Need("boxCollider", boxCollider);
}

void StikerLevel::OnEnabled() {
    ShowNeeded(*this, Gun, "Gun", false);
}

void StikerLevel::OnStarted() {
    RecordRest();
    LogEventPair("StikerToPhone_start", "stikertophone_start");
    QuietHint(thisindicator);
}

void StikerLevel::Setpos() {
    RecordRest();
}

void StikerLevel::SetIndiPosition() {
    StartHintSlide(thisindicator, GetTransform(), toposition, kHintLoopTime);
}

// ---------------------------------------------------------------- the finger

void StikerLevel::OnPressBegan() {
    if (!VideoPanals::touch) return;
    if (SoundManager::instance) PlayUnlessPlaying(pickup);
    TakeFinger(thisindicator);
}

void StikerLevel::OnPressDragged() {
    if (!VideoPanals::touch) return;
    // Swipes are sampled only on frames in which the sticker moved. The growth goes to the fixed
    // ScaleTo, so repeated swipes do not add up.
    if (FollowFinger(thisindicator) && swipe_.Track(SWIPE_THRESHOLD, detectSwipeOnlyAfterRelease))
        Tweens::Scale(GetTransform(), ScaleTo, kSwipeGrowTime).SetLink(*this);
}

void StikerLevel::OnPressReleased() {
    // After a landing by contact this returns early; CallUpOnTriggerFun() has already released the
    // drag by then.
    if (!CanAct()) return;
    ShowIfThere(thisindicator, true);
    LetGo();
}

void StikerLevel::OnTriggerStart(Collider& other) {
    SceneObject& touched = other.Object();
    if (touched.CompareTag("body")) overBody_ = true;
    if (touched.CompareTag("StikerInd")) {
        // Both flags come before the call: overBody_ makes ReadyToLand() true, so the contact
        // lands the sticker instead of sending it home, and reachedSpot_ stops it from following
        // the finger.
        overBody_ = true;
        reachedSpot_ = true;
        CallUpOnTriggerFun();
    }
}

void StikerLevel::OnTriggerEnd(Collider& other) {
    // Only leaving the body clears the flag; leaving the hint does not.
    if (other.Object().CompareTag("body")) overBody_ = false;
}

void StikerLevel::CallUpOnTriggerFun() {
    if (!CanAct()) return;
    drag_.Release();
    LandOrReturn();
}

void StikerLevel::SendHome() {
    Transform& transform = GetTransform();
    Tweens::KillTweensOf(&transform);
    // The scale waits for the move, so the way back takes 0.2 + 0.2 = 0.4 seconds, and the hint
    // shows again after the first 0.2.
    Tweens::LocalMove(transform, startposition, kReturnMoveTime).SetLink(*this).OnComplete([this] {
        Tweens::Scale(GetTransform(), restScale_, kReturnScaleTime).SetLink(*this);
        ShowIfThere(thisindicator, true);
    });
}

// ---------------------------------------------------------------- landing

void StikerLevel::Land() {
    CallsOnlyOnce = true;
    if (Collider* trigger = Needed(*this, boxCollider, "boxCollider")) trigger->SetEnabled(false);
    ShowNeeded(*this, StikerIndicator, "StikerIndicator", false);
    ShowIfThere(thisindicator, false);
    FlyTo(toposition, ScaleTo, kLandTime, [this] { AfterLanding(); });
}

void StikerLevel::AfterLanding() {
    if (AudioSource* sound = Appling.Get()) sound->Play();
    // Both stay on the phone while the panel they came from slides away.
    if (SceneObject* placed = Needed(*this, accessories, "accessories"))
        placed->GetTransform().SetParent(nullptr, true);
    GetTransform().SetParent(nullptr, true);
    SlidePanelAway(panal);
    LogEventPair("StikerToPhone_end", "stikertophone_end");
    if (LevelScene* level = LevelScene::instance.Get())
        level->playPartical();
    else
        Log::Error("StikerLevel: no level controller to report the landing to");
}

const OperationTable* StikerLevel::Operations() const {
    static const OperationTable table =
        OperationTable::Of<StikerLevel>()
            .Add("SetIndiPosition", &StikerLevel::SetIndiPosition)
            .Add("Setpos", &StikerLevel::Setpos)
            .Add("CallUpOnTriggerFun", &StikerLevel::CallUpOnTriggerFun);
    return &table;
}

}  // namespace cs
