/*
 * Turns a press into spraying and a release into a flight home. A press starts sound, particles,
 * collider and mist and stores the grab in drag_ and swipe_; drag frames move the bottle from that
 * grab; a release undoes the press and tweens back to the recorded rest. RecordRest feeds both the
 * flight and the shrink, so it has to run again when the rest pose changes, as Setpos and Detach
 * do. OnDestroyed repeats the shutdown with plain handle checks, since its references may already
 * be gone.
 */
#include "level/DragScript.h"

#include "ads/FirebaseInitialize.h"
#include "ads/GameAnalytics.h"
#include "ads/VideoPanals.h"
#include "level/LevelRefs.h"
#include "level/SpriteFade.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Particles.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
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

}  // namespace

// ---------------------------------------------------------------- start-up

void DragScript::RequireFields(RequiredFields& fields) const {
    fields.Need("ps", ps);
    fields.Need("spot", spot);
    fields.Need("ColliderCircle", ColliderCircle);
}

void DragScript::OnStarted() {
    RecordRest();
    LogEventPair(kStartEvent, kStartEvent);
    if (SceneObject* hand = HandIndicator.Get())
        if (auto* animator = hand->Get<Animator>()) animator->SetEnabled(true);
    // The Invoke below lifts the lock whatever the bottle's name, so a lock already set by the
    // scene also ends after 1 s.
    if (Object().Name() == kLockedBottleName) RurnWhileAnimPlayed = true;
    Invoke("DisableDealytoDrag", kUnlockDelay);
}

// Position is kept in world space without z, scale in local space. The flight home adds z 0 again:
// a rest of (2, 3) is flown to as (2, 3, 0).
void DragScript::RecordRest() {
    startposition = GetTransform().Position().xy();
    restScale_ = GetTransform().LocalScale();
}

void DragScript::Setpos() {
    PlayVoiceOver(voiceOverPlay, grabbed_);
    RecordRest();
}

void DragScript::DisableDealytoDrag() {
    RurnWhileAnimPlayed = false;
}

void DragScript::LoadSpray(SceneObject* particles, const SpriteRef& bottle) {
    // Null particles keep the current ps, as does an object without a particle system; the picture
    // is still set in both cases.
    if (particles) {
        if (auto* system = particles->GetInChildren<ParticleSystem>(true))
            ps = system;
        else
            Log::Error(
                Str("DragScript.LoadSpray: '", particles->Name(), "' has no particle system"));
    }
    if (auto* renderer = Object().Get<SpriteRenderer>()) renderer->SetSprite(bottle);
}

// ---------------------------------------------------------------- the finger

bool DragScript::Gated() const {
    // Press and drag ask this, while the release checks the lock alone: if the input gate closes
    // in mid-spray, the release must still stop the sound, particles and collider.
    return RurnWhileAnimPlayed || !VideoPanals::touch;
}

void DragScript::OnPressBegan() {
    if (Gated()) return;
    pressTaken_ = true;
    // A press during the flight home takes the bottle from the tween.
    homing_.Kill();

    if (Animator* next = AnimnextBntAinm.Get()) next->SetEnabled(false);
    grabbed_ = true;
    ShowIfThere(Nextbtn, true);
    if (auto* sounds = SoundManager::instance.Get(); sounds && SpraySound)
        sounds->PlaySound(SpraySound.Get());
    ShowIfThere(HandIndicator, false);
    ShowIfThere(tutorialHand, false);

    if (CircleCollider* spray = Needed(*this, ColliderCircle, "ColliderCircle"))
        spray->SetEnabled(true);
    if (ParticleSystem* particles = Needed(*this, ps, "ps")) particles->Play();
    // The mist object has to be active before the fade, or it would stay unseen while its alpha
    // rises.
    if (SpriteRenderer* mist = Needed(*this, spot, "spot")) {
        if (!mist->Object().ActiveInHierarchy()) mist->Object().SetActive(true);
        FadeMist(1, kMistFadeInTime);
    }

    Vec2 pointer = Object().GetEngine().System<Input>().PointerPosition();
    // Taken after the flight home is killed, so the grab is measured on a bottle that no longer
    // moves by itself.
    drag_.Press(GetTransform(), pointer);
    swipe_.Begin(pointer);
    ActionDownEvent.Call();
}

void DragScript::OnPressDragged() {
    // A press the gate refused leaves no offset for this finger: following it would make the
    // bottle jump when the gate opens during the drag.
    if (Gated() || !pressTaken_) return;
    grabbed_ = true;
    ShowIfThere(HandIndicator, false);

    drag_.Drag(GetTransform(), Object().GetEngine().System<Input>().PointerPosition());
    ActionMoveEvent.Call();
    // An upward swipe takes a bottle out of its panel at full size.
    if (swipe_.Track(SWIPE_THRESHOLD, detectSwipeOnlyAfterRelease) && inpanal)
        Tweens::Scale(GetTransform(), ScaleTo, kScaleTime);
}

void DragScript::OnPressReleased() {
    if (RurnWhileAnimPlayed) return;
    // Cleared so that a later press refused by the gate cannot drag the bottle with the grab of
    // this one.
    pressTaken_ = false;
    if (auto* sounds = SoundManager::instance.Get(); sounds && SpraySound)
        sounds->StopSound(SpraySound.Get());
    if (Animator* next = AnimnextBntAinm.Get()) next->SetEnabled(true);
    if (CircleCollider* spray = Needed(*this, ColliderCircle, "ColliderCircle"))
        spray->SetEnabled(false);
    if (ParticleSystem* particles = Needed(*this, ps, "ps")) particles->Stop();
    FadeMist(0, kMistFadeOutTime);
    ShrinkIntoPanel();
    // The callback holds its own copy of the handle instead of this behaviour. The hint hand
    // returns when the bottle is back at rest, not at the moment of release.
    Handle<SceneObject> hand = HandIndicator;
    homing_ = Tweens::Move(GetTransform(), Vec3{startposition.x, startposition.y, 0}, kReturnTime)
                  .SetLink(*this)
                  .OnComplete([hand] { ShowIfThere(hand, true); });
    drag_.Release();
    ActionUpEvent.Call();
}

// The mist is checked where the press and the release need it; here what is gone is skipped.
void DragScript::FadeMist(float alpha, float seconds) {
    SpriteRenderer* mist = spot.Get();
    if (!mist) return;
    // Stops the opposite fade first. A press 0.05 s after a release meets the 0.1 s fade-out half
    // done; left running, it would pull the alpha towards 0 against the new fade-in.
    Tweens::KillTweensOf(mist);
    FadeSprite(*mist, alpha, seconds);
}

void DragScript::ShrinkIntoPanel() {
    // restScale_ is the size in the panel. With inpanal false the swipe did not grow the bottle,
    // so there is nothing to shrink.
    if (inpanal) Tweens::Scale(GetTransform(), restScale_, kScaleTime);
}

// ---------------------------------------------------------------- out of the panel

void DragScript::removeTheParent() {
    StartRoutine(Detach());
}

Routine DragScript::Detach() {
    co_await WaitSeconds{kDetachDelay};
    // The scroll view lookup and RecordRest come before SetParent: afterwards there is no parent
    // to search from, and restScale_ would be read outside the panel.
    if (SceneObject* parent = Object().Parent())
        if (auto* scroll = parent->GetInParent<ScrollView>()) scroll->SetEnabled(true);
    RecordRest();
    if (auto* box = Object().Get<BoxCollider>()) box->SetEnabled(true);
    GetTransform().SetParent(nullptr, true);
    ShowIfThere(tutorialHand, true);
    if (CanvasGroup* group = canvasGroup.Get()) group->blocksRaycasts = true;
}

// ---------------------------------------------------------------- the end of the step

void DragScript::OnDestroyed() {
    // Covers destruction in mid-spray, when no release has stopped the sound, particles and mist.
    if (auto* sounds = SoundManager::instance.Get(); sounds && SpraySound)
        sounds->StopSound(SpraySound.Get());
    if (Animator* next = AnimnextBntAinm.Get()) next->SetEnabled(false);
    ShowIfThere(HandIndicator, false);
    if (ParticleSystem* particles = ps.Get()) particles->Stop();
    FadeMist(0, kMistFadeOutTime);
    ShrinkIntoPanel();
    // The spray collider is left as it is: still on, it paints fresh cells on the way out.
    Tweens::LocalMove(GetTransform(), kLeavePosition, kLeaveTime);

    if (LevelScene* level = LevelScene::instance.Get()) {
        // An exception from the level controller is logged and goes no further, so the end events
        // below are still sent and it does not escape the teardown.
        try {
            level->LevelFun2(2);
        } catch (const std::exception& failure) {
            Log::Warning(
                Str("DragScript: the level controller failed after the spray: ", failure.what()));
        } catch (...) {
            Log::Warning("DragScript: the level controller failed after the spray");
        }
    }
    GameAnalytics::NewDesignEvent(kEndEvent);
    if (auto* firebase = FirebaseInitialize::instance.Get()) firebase->LogEventGame(kEndEvent);
}

const OperationTable* DragScript::Operations() const {
    // OnStarted passes the last of these names to Invoke as a string, so a rename here has to be
    // made there too.
    static const OperationTable table =
        OperationTable::Of<DragScript>()
            .Add("Setpos", &DragScript::Setpos)
            .Add("removeTheParent", &DragScript::removeTheParent)
            .Add("DisableDealytoDrag", &DragScript::DisableDealytoDrag);
    return &table;
}

}  // namespace cs
