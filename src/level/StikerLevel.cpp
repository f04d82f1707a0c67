#include "level/StikerLevel.h"

#include "ads/GameAnalytics.h"
#include "ads/VideoPanals.h"
#include "level/LevelRefs.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/tween/Tweens.h"
#include "state/SoundManager.h"

namespace cs {

void StikerLevel::RequireFields(RequiredFields& f) const {
    f.Need("Gun", Gun);
    f.Need("StikerIndicator", StikerIndicator);
    f.Need("accessories", accessories);
    f.Need("panal", panal);
    f.Need("boxCollider", boxCollider);
}

void StikerLevel::OnEnabled() {
    ShowNeeded(*this, Gun, "Gun", false);
}

void StikerLevel::OnStarted() {
    startposition_ = GetTransform().LocalPosition();
    StartScale_ = GetTransform().LocalScale();
    LogEventPair("StikerToPhone_start", "stikertophone_start");
    QuietHint(thisindicator);
}

void StikerLevel::Setpos() {
    startposition_ = GetTransform().LocalPosition();
    StartScale_ = GetTransform().LocalScale();
}

void StikerLevel::SetIndiPosition() {
    StartHintSlide(thisindicator, GetTransform(), toposition, kHintLoopTime);
}

// ---------------------------------------------------------------- the finger

void StikerLevel::OnPressBegan() {
    if (!VideoPanals::touch) return;
    if (SoundManager::instance) PlayUnlessPlaying(pickup);
    ShowIfThere(thisindicator, false);
    drag_.Press(GetTransform());
    swipe_.Begin(Object().GetEngine().System<Input>().PointerPosition());
    ActionDownEvent.Call();
}

void StikerLevel::OnPressDragged() {
    if (!VideoPanals::touch) return;
    ShowIfThere(thisindicator, false);
    if (!LevelMoveAllowed() || isTriggerPlace) return;
    drag_.Drag(GetTransform());
    swipe_.step.threshold = SWIPE_THRESHOLD;
    swipe_.onlyAfterRelease = detectSwipeOnlyAfterRelease;
    if (swipe_.Track()) Tweens::Scale(GetTransform(), ScaleTo, kSwipeGrowTime).SetLink(*this);
    ActionMoveEvent.Call();
}

void StikerLevel::OnPressReleased() {
    if (!CanAct()) return;
    ShowIfThere(thisindicator, true);
    drag_.Release();
    LandOrReturn();
    ActionUpEvent.Call();
}

void StikerLevel::OnTriggerStart(Collider& other) {
    SceneObject& o = other.Object();
    if (o.CompareTag("body")) ApplyStiker_ = true;
    if (o.CompareTag("StikerInd")) {
        ApplyStiker_ = true;
        isTriggerPlace = true;
        CallUpOnTriggerFun();
    }
}

void StikerLevel::OnTriggerEnd(Collider& other) {
    if (other.Object().CompareTag("body")) ApplyStiker_ = false;
}

void StikerLevel::CallUpOnTriggerFun() {
    if (!CanAct()) return;
    drag_.Release();
    LandOrReturn();
}

bool StikerLevel::CanAct() const {
    return LevelMoveAllowed() && !CallsOnlyOnce;
}

void StikerLevel::LandOrReturn() {
    if (ApplyStiker_)
        Land();
    else
        SendHome();
}

void StikerLevel::SendHome() {
    Transform& t = GetTransform();
    Tweens::KillTweensOf(&t);
    Tweens::LocalMove(t, startposition_, kReturnMoveTime).SetLink(*this).OnComplete([this] {
        Tweens::Scale(GetTransform(), StartScale_, kReturnScaleTime).SetLink(*this);
        ShowIfThere(thisindicator, true);
    });
}

// ---------------------------------------------------------------- landing

void StikerLevel::Land() {
    CallsOnlyOnce = true;
    if (Collider* trigger = Needed(*this, boxCollider, "boxCollider")) trigger->SetEnabled(false);
    ShowNeeded(*this, StikerIndicator, "StikerIndicator", false);
    ShowIfThere(thisindicator, false);
    Transform& t = GetTransform();
    Tweens::KillTweensOf(&t);
    Tweens::Scale(t, ScaleTo, kLandTime).SetLink(*this);
    Tweens::LocalMove(t, toposition, kLandTime).SetLink(*this).OnComplete([this] {
        AfterLanding();
    });
}

void StikerLevel::AfterLanding() {
    if (AudioSource* sound = Appling.Get()) sound->Play();
    // Both stay on the phone while the panel they came from slides away.
    if (SceneObject* placed = Needed(*this, accessories, "accessories"))
        placed->GetTransform().SetParent(nullptr, true);
    GetTransform().SetParent(nullptr, true);
    if (SceneObject* panel = Needed(*this, panal, "panal"))
        Tweens::MoveY(panel->GetTransform(), kPanelAwayY, kPanelAwayTime);
    LogEventPair("StikerToPhone_end", "stikertophone_end");
    if (LevelScene* s = LevelScene::instance.Get())
        s->playPartical();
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
