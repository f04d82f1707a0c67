#include "level/LevelAccessories.h"

#include <cmath>

#include "ads/AddTimerScripts.h"
#include "ads/GameAnalytics.h"
#include "ads/VideoPanals.h"
#include "level/LevelRefs.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/ResetList.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/SettingsStore.h"
#include "platform/tween/Tweens.h"
#include "state/GameManager.h"

namespace cs {

bool LevelAccessories::collided = false;

namespace {
ResetEntry resetAccessories{[] { LevelAccessories::collided = false; }};

}  // namespace

// ---------------------------------------------------------------- shared tool helpers

bool ToolSwipe::Track() {
    Input& in = Engine::Current().System<Input>();
    bool up = false;
    for (int i = 0; i < in.TouchCount(); ++i) {
        Touch t = in.GetTouch(i);
        switch (t.phase) {
            case TouchPhase::Began:
                step.Begin(t.position);
                break;
            case TouchPhase::Moved:
                if (onlyAfterRelease) break;
                step.Sample(t.position);
                if (step.Check() == SwipeDirection::Up) up = true;
                break;
            case TouchPhase::Ended:
                step.Sample(t.position);
                break;
            default:
                break;
        }
    }
    return up;
}

bool LevelMoveAllowed() {
    LevelScene* s = LevelScene::instance.Get();
    return s && s->move;
}

void PlayUnlessPlaying(const Handle<AudioSource>& source) {
    if (AudioSource* s = source.Get(); s && !s->IsPlaying()) s->Play();
}

void StartHintSlide(const Handle<SceneObject>& hintRef, const Transform& tool, Vec3 target,
                    float seconds) {
    SceneObject* hint = hintRef.Get();
    if (!hint) return;
    Transform& h = hint->GetTransform();
    // The hint starts on the tool whatever space it lives in.
    Vec3 at = tool.Position();
    if (Transform* parent = h.Parent()) {
        Vec2 local = parent->InverseTransformPoint(at.xy());
        at = {local.x, local.y, 0};
    }
    Tweens::KillTweensOf(&h);
    h.SetLocalPosition(at);
    if (auto* r = hint->Get<SpriteRenderer>()) r->color = cs::Color{1, 1, 1, 1};
    Tweens::LocalMove(h, target, seconds).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);
}

void QuietHint(const Handle<SceneObject>& hintRef) {
    SceneObject* hint = hintRef.Get();
    if (!hint) return;
    if (auto* a = hint->Get<Animator>()) a->SetEnabled(false);
    Tweens::KillTweensOf(&hint->GetTransform());
}

// ---------------------------------------------------------------- start and slide-in

void LevelAccessories::RequireFields(RequiredFields& f) const {
    f.Need("Stickers", Stickers);
    f.Need("panal", panal);
    f.Need("AccessoriesInd", AccessoriesInd);
    f.Need("MyCollider2d", MyCollider2d);
}

void LevelAccessories::OnStarted() {
    startposition = GetTransform().LocalPosition();
    StartScale_ = GetTransform().LocalScale();
    collided = false;
    LogEventPair("AccessoriesToPhone_start", "accessoriestophone_start");
    QuietHint(thisIndicator);
    if (auto* r = Object().Get<SpriteRenderer>()) r->color = cs::Color{1, 1, 1, 0};
    SlideIn();
}

void LevelAccessories::SlideIn() {
    Transform& t = GetTransform();
    if (accestroyPosition.empty()) {
        Tweens::LocalMove(t, kDefaultSlideTo, kDefaultSlideTime)
            .SetEase(Ease::Linear)
            .SetLink(*this)
            .OnComplete([this] { Arrived(); });
        return;
    }
    int level = SettingsStore::Current().GetInt("LevelNumber");
    float y = kDefaultSlideTo.y;
    if (level >= 0 && level < static_cast<int>(accestroyPosition.size()))
        y = accestroyPosition[static_cast<size_t>(level)];
    else
        Log::Error(Str("LevelAccessories: no accestroyPosition for level ", level));
    Tweens::LocalMove(t, {0, y, 0}, kSlideTime)
        .SetDelay(kSlideDelay)
        .SetEase(Ease::OutQuad)
        .SetLink(*this)
        .OnComplete([this] { Arrived(); });
}

void LevelAccessories::Arrived() {
    Setpos();
    ShowIfThere(thisIndicator, true);
    if (Collider* trigger = Needed(*this, MyCollider2d, "MyCollider2d")) trigger->SetEnabled(true);
    SetIndiPosition();
}

void LevelAccessories::Setpos() {
    LevelScene* s = LevelScene::instance.Get();
    if (AudioSource* voice = voiceOverPlay.Get(); s && s->IsVoiceOverPlay && voice && !IsGrabSound_)
        voice->Play();
    startposition = GetTransform().LocalPosition();
    StartScale_ = GetTransform().LocalScale();
}

void LevelAccessories::SetIndiPosition() {
    StartHintSlide(thisIndicator, GetTransform(), TargetPosition, kHintLoopTime);
}

// ---------------------------------------------------------------- the finger

void LevelAccessories::OnPressBegan() {
    if (!VideoPanals::touch) return;
    IsGrabSound_ = true;
    PlayUnlessPlaying(pickup);
    ShowIfThere(thisIndicator, false);
    drag_.Press(GetTransform());
    swipe_.Begin(Object().GetEngine().System<Input>().PointerPosition());
    ActionDownEvent.Call();
}

void LevelAccessories::OnPressDragged() {
    if (!VideoPanals::touch) return;
    IsGrabSound_ = true;
    ShowIfThere(thisIndicator, false);
    if (!LevelMoveAllowed() || isTriggerPlace) return;
    drag_.Drag(GetTransform());
    ActionMoveEvent.Call();
    swipe_.step.threshold = SWIPE_THRESHOLD;
    swipe_.onlyAfterRelease = detectSwipeOnlyAfterRelease;
    if (swipe_.Track()) Tweens::Scale(GetTransform(), ScaleTo, kSwipeGrowTime).SetLink(*this);
}

void LevelAccessories::OnPressReleased() {
    if (!CanAct()) return;
    LandOrReturn();
    drag_.Release();
    ActionUpEvent.Call();
}

void LevelAccessories::OnTriggerStart(Collider& other) {
    SceneObject& o = other.Object();
    if (o.CompareTag("body")) collided = true;
    if (o.CompareTag("Gluetask")) {
        isTriggerPlace = true;
        CallUpOnTriggerFun();
    }
}

void LevelAccessories::CallUpOnTriggerFun() {
    if (!CanAct()) return;
    LandOrReturn();
}

bool LevelAccessories::CanAct() const {
    return LevelMoveAllowed() && !CallsOnlyOnce;
}

void LevelAccessories::LandOrReturn() {
    if (collided)
        Land();
    else
        SendHome();
}

void LevelAccessories::SendHome() {
    Transform& t = GetTransform();
    Tweens::KillTweensOf(&t);
    Tweens::Scale(t, StartScale_, kReturnTime).SetLink(*this);
    Tweens::LocalMove(t, startposition, kReturnTime).SetLink(*this).OnComplete([this] {
        ShowIfThere(thisIndicator, true);
    });
}

// ---------------------------------------------------------------- landing

void LevelAccessories::Land() {
    CallsOnlyOnce = true;
    if (AudioSource* sound = Appling.Get()) sound->Play();
    ShowIfThere(thisIndicator, false);
    if (Collider* trigger = Needed(*this, MyCollider2d, "MyCollider2d")) trigger->SetEnabled(false);
    ShowIfThere(Indicator, false);
    ShowIfThere(Drop, false);
    Transform& t = GetTransform();
    Tweens::KillTweensOf(&t);
    Tweens::Scale(t, kPlacedScale, kLandTime).SetLink(*this);
    Tweens::LocalMove(t, TargetPosition, kLandTime).SetLink(*this).OnComplete([this] {
        AfterLanding();
    });
}

void LevelAccessories::AfterLanding() {
    LevelScene* s = LevelScene::instance.Get();
    if (!s) {
        Log::Error("LevelAccessories: no level controller to report the landing to");
        return;
    }
    if (s->IsStiker) {
        s->LevelStiker();
        ShowNeeded(*this, AccessoriesInd, "AccessoriesInd", false);
        ShowNeeded(*this, Stickers, "Stickers", true);
        return;
    }
    if (SceneObject* panel = Needed(*this, panal, "panal"))
        Tweens::MoveY(panel->GetTransform(), kPanelAwayY, kPanelAwayTime);
    ShowNeeded(*this, AccessoriesInd, "AccessoriesInd", false);
    LogEventPair("AccessoriesToPhone_end", "accessoriestophone_end");
    GameManager* gm = GameManager::Instance.Get();
    if (SettingsStore::Current().GetInt("FirstTime") == 1 && gm && gm->IsInGameAdsOn())
        if (AddTimerScripts* timer = AddTimerScripts::Instance.Get())
            timer->ShowTimerCountDownShort(kAdPlacement);
    s->playPartical();
}

const OperationTable* LevelAccessories::Operations() const {
    static const OperationTable table =
        OperationTable::Of<LevelAccessories>()
            .Add("Setpos", &LevelAccessories::Setpos)
            .Add("SetIndiPosition", &LevelAccessories::SetIndiPosition)
            .Add("CallUpOnTriggerFun", &LevelAccessories::CallUpOnTriggerFun);
    return &table;
}

}  // namespace cs
