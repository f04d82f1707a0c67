#include "level/StikerLevel.h"

#include "ads/GameAnalytics.h"
#include "ads/VideoPanals.h"
#include "platform/core/Engine.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/tween/Tweens.h"
#include "state/SoundManager.h"

namespace cs {

namespace {
void Show(SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void StikerLevel::OnEnabled() {
    Show(Gun, false);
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
    Show(thisindicator, false);
    drag_.Press(GetTransform());
    if (Input* in = Object().GetEngine().GetSystem<Input>()) swipe_.Begin(in->PointerPosition());
    ActionDownEvent.Call();
}

void StikerLevel::OnPressDragged() {
    if (!VideoPanals::touch) return;
    Show(thisindicator, false);
    if (!LevelMoveAllowed() || isTriggerPlace) return;
    drag_.Drag(GetTransform());
    swipe_.step.threshold = SWIPE_THRESHOLD;
    swipe_.onlyAfterRelease = detectSwipeOnlyAfterRelease;
    if (swipe_.Track() && Tweens::Current())
        Tweens::Scale(GetTransform(), ScaleTo, kSwipeGrowTime).SetLink(*this);
    ActionMoveEvent.Call();
}

void StikerLevel::OnPressReleased() {
    if (!CanAct()) return;
    Show(thisindicator, true);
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
    if (!Tweens::Current()) return;
    Transform& t = GetTransform();
    Tweens::KillTweensOf(&t);
    Tweens::LocalMove(t, startposition_, kReturnMoveTime).SetLink(*this).OnComplete([this] {
        Tweens::Scale(GetTransform(), StartScale_, kReturnScaleTime).SetLink(*this);
        Show(thisindicator, true);
    });
}

// ---------------------------------------------------------------- landing

void StikerLevel::Land() {
    CallsOnlyOnce = true;
    if (boxCollider) boxCollider->SetEnabled(false);
    Show(StikerIndicator, false);
    Show(thisindicator, false);
    Transform& t = GetTransform();
    if (!Tweens::Current()) {
        t.SetLocalScale(ScaleTo);
        t.SetLocalPosition(toposition);
        AfterLanding();
        return;
    }
    Tweens::KillTweensOf(&t);
    Tweens::Scale(t, ScaleTo, kLandTime).SetLink(*this);
    Tweens::LocalMove(t, toposition, kLandTime).SetLink(*this).OnComplete([this] {
        AfterLanding();
    });
}

void StikerLevel::AfterLanding() {
    if (Appling) Appling->Play();
    // Both stay on the phone while the panel they came from slides away.
    if (accessories) accessories->GetTransform().SetParent(nullptr, true);
    GetTransform().SetParent(nullptr, true);
    if (panal && Tweens::Current())
        Tweens::MoveY(panal->GetTransform(), kPanelAwayY, kPanelAwayTime);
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
