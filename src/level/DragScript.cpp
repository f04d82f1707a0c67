#include "level/DragScript.h"

#include "ads/FirebaseInitialize.h"
#include "ads/GameAnalytics.h"
#include "ads/VideoPanals.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Particles.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollView.h"
#include "state/SoundManager.h"

namespace cs {
namespace {

constexpr const char* kStartEvent = "spray_start";
constexpr const char* kEndEvent = "spray_end";

bool HasTweens(const Behaviour& b) {
    return b.Object().GetEngine().GetSystem<Tweens>() != nullptr;
}

void Show(SceneObject* o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

// ---------------------------------------------------------------- start-up

void DragScript::OnStarted() {
    RecordRest();
    LogEventPair(kStartEvent, kStartEvent);
    if (HandIndicator)
        if (auto* anim = HandIndicator->Get<Animator>()) anim->SetEnabled(true);
    if (Object().Name() == kLockedBottleName) RurnWhileAnimPlayed = true;
    Invoke("DisableDealytoDrag", kUnlockDelay);
}

void DragScript::RecordRest() {
    startposition = GetTransform().Position().xy();
    StartScale_ = GetTransform().LocalScale();
}

void DragScript::Setpos() {
    LevelScene* level = LevelScene::instance.Get();
    if (level && level->IsVoiceOverPlay && voiceOverPlay && !IsDownFirst_) voiceOverPlay->Play();
    RecordRest();
}

void DragScript::DisableDealytoDrag() {
    RurnWhileAnimPlayed = false;
}

void DragScript::LoadSpray(SceneObject* particles, const SpriteRef& bottle) {
    if (particles) {
        if (auto* system = particles->GetInChildren<ParticleSystem>(true))
            ps = system;
        else
            Log::Error(
                Str("DragScript.LoadSpray: '", particles->Name(), "' has no particle system"));
    }
    if (auto* r = Object().Get<SpriteRenderer>()) r->sprite = bottle;
}

// ---------------------------------------------------------------- the finger

bool DragScript::Gated() const {
    return RurnWhileAnimPlayed || !VideoPanals::touch;
}

void DragScript::OnPressBegan() {
    if (Gated()) return;
    // A press during the flight home takes the bottle from the tween.
    homing_.Kill();

    if (AnimnextBntAinm) AnimnextBntAinm->SetEnabled(false);
    IsDownFirst_ = true;
    Show(Nextbtn, true);
    if (auto* sounds = SoundManager::instance.Get(); sounds && SpraySound)
        sounds->PlaySound(SpraySound);
    Show(HandIndicator, false);
    Show(tutorialHand, false);

    if (ColliderCircle) ColliderCircle->SetEnabled(true);
    if (ps) ps->Play();
    if (spot) {
        if (!spot->Object().ActiveInHierarchy()) spot->Object().SetActive(true);
        FadeMist(1, kMistFadeInTime);
    }

    Input* in = Object().GetEngine().GetSystem<Input>();
    Vec2 pointer = in ? in->PointerPosition() : Vec2{};
    drag_.Press(GetTransform(), pointer);
    swipe_.Begin(pointer);
    ActionDownEvent.Call();
}

void DragScript::OnPressDragged() {
    if (Gated()) return;
    IsDownFirst_ = true;
    Show(HandIndicator, false);

    Input* in = Object().GetEngine().GetSystem<Input>();
    drag_.Drag(GetTransform(), in ? in->PointerPosition() : Vec2{});
    ActionMoveEvent.Call();
    if (in) SwipeCheck();
}

void DragScript::SwipeCheck() {
    Input& in = *Object().GetEngine().GetSystem<Input>();
    swipe_.threshold = SWIPE_THRESHOLD;
    for (int t = 0; t < in.TouchCount(); ++t) {
        Touch touch = in.GetTouch(t);
        switch (touch.phase) {
            case TouchPhase::Began:
                swipe_.Begin(touch.position);
                break;
            case TouchPhase::Moved:
                if (detectSwipeOnlyAfterRelease) break;
                swipe_.Sample(touch.position);
                if (swipe_.Check() == SwipeDirection::Up && inpanal && HasTweens(*this))
                    Tweens::Scale(GetTransform(), ScaleTo, kScaleTime);
                break;
            case TouchPhase::Ended:
                swipe_.Sample(touch.position);
                break;
            default:
                break;
        }
    }
}

void DragScript::OnPressReleased() {
    if (RurnWhileAnimPlayed) return;
    if (auto* sounds = SoundManager::instance.Get(); sounds && SpraySound)
        sounds->StopSound(SpraySound);
    if (AnimnextBntAinm) AnimnextBntAinm->SetEnabled(true);
    if (ColliderCircle) ColliderCircle->SetEnabled(false);
    if (ps) ps->Stop();
    FadeMist(0, kMistFadeOutTime);
    ShrinkIntoPanel();
    if (HasTweens(*this)) {
        Handle<SceneObject> hand(HandIndicator);
        homing_ =
            Tweens::Move(GetTransform(), Vec3{startposition.x, startposition.y, 0}, kReturnTime)
                .SetLink(*this)
                .OnComplete([hand] { Show(hand.Get(), true); });
    }
    drag_.Release();
    ActionUpEvent.Call();
}

void DragScript::FadeMist(float alpha, float seconds) {
    if (!spot) return;
    if (!HasTweens(*this)) {
        spot->color.a = alpha;
        return;
    }
    Tweens::KillTweensOf(spot);
    SpriteRenderer* r = spot;
    Tweens::Fade(
        TweenTarget(r), [r] { return r->color; }, [r](Color c) { r->color = c; }, alpha, seconds);
}

void DragScript::ShrinkIntoPanel() {
    if (inpanal && HasTweens(*this)) Tweens::Scale(GetTransform(), StartScale_, kScaleTime);
}

// ---------------------------------------------------------------- out of the panel

void DragScript::removeTheParent() {
    StartRoutine(Detach());
}

Routine DragScript::Detach() {
    co_await WaitSeconds{kDetachDelay};
    if (SceneObject* parent = Object().Parent())
        if (auto* scroll = parent->GetInParent<ScrollView>()) scroll->SetEnabled(true);
    RecordRest();
    if (auto* box = Object().Get<BoxCollider>()) box->SetEnabled(true);
    GetTransform().SetParent(nullptr, true);
    Show(tutorialHand, true);
    if (canvasGroup) canvasGroup->blocksRaycasts = true;
}

// ---------------------------------------------------------------- the end of the step

void DragScript::OnDestroyed() {
    if (auto* sounds = SoundManager::instance.Get(); sounds && SpraySound)
        sounds->StopSound(SpraySound);
    if (AnimnextBntAinm) AnimnextBntAinm->SetEnabled(false);
    Show(HandIndicator, false);
    if (ps) ps->Stop();
    FadeMist(0, kMistFadeOutTime);
    ShrinkIntoPanel();
    // The spray collider is left as it is: still on, it paints fresh cells on the way out.
    if (HasTweens(*this)) Tweens::LocalMove(GetTransform(), kLeavePosition, kLeaveTime);

    if (LevelScene* level = LevelScene::instance.Get()) {
        try {
            level->LevelFun2(2);
        } catch (const std::exception& e) {
            Log::Warning(
                Str("DragScript: the level controller failed after the spray: ", e.what()));
        } catch (...) {
            Log::Warning("DragScript: the level controller failed after the spray");
        }
    }
    GameAnalytics::NewDesignEvent(kEndEvent);
    if (auto* f = FirebaseInitialize::instance.Get()) f->LogEventGame(kEndEvent);
}

const OperationTable* DragScript::Operations() const {
    static const OperationTable table =
        OperationTable::Of<DragScript>()
            .Add("Setpos", &DragScript::Setpos)
            .Add("removeTheParent", &DragScript::removeTheParent)
            .Add("DisableDealytoDrag", &DragScript::DisableDealytoDrag);
    return &table;
}

}  // namespace cs
