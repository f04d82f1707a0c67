/*
 * Turns a press on the glitter bottle into spraying and sends the bottle home afterwards. The
 * press starts the sound, the particles and the spot's fade-in, and the release ends them and
 * starts the return. That return is two chained tweens, the second begun by the first's
 * completion, so the bottle takes presses again about 0.5 + 0.5 = 1 s after the release.
 * returning_ and the box collider change together at both ends of it.
 */
#include "level/DragGlitters.h"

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
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "state/SoundManager.h"

namespace cs {

void DragGlitters::RequireFields(RequiredFields& fields) const {
    fields.Need("Next", Next);
    fields.Need("ps", ps);
    fields.Need("spot", spot);
}

void DragGlitters::OnStarted() {
    startposition = GetTransform().Position().xy();
    if (!Object().Get<BoxCollider>())
        Log::Error(Str("DragGlitters on '", Object().Name(),
                       "': the bottle has no box collider, so it stays pressable on its way home"));
    LogEventPair(kStartEvent, LowerCase(kStartEvent));
}

void DragGlitters::OnDisabled() {
    LogEventPair(kEndEvent, LowerCase(kEndEvent));
    if (Animator* next = AnimnextBntAinm.Get()) next->SetEnabled(false);
}

// ---------------------------------------------------------------- the finger

void DragGlitters::OnPressBegan() {
    // The answer is kept for the whole press: a gate that opens while the finger is already down
    // does not start a drag.
    held_ = VideoPanals::touch;
    if (!held_) return;

    if (SceneObject* next = Needed(*this, Next, "Next"); next && !next->ActiveInHierarchy())
        next->SetActive(true);
    if (auto* sounds = SoundManager::instance.Get(); sounds && SpraySound)
        sounds->PlaySound(SpraySound.Get());
    // The Next button's animation rests while the bottle is pressed; the release switches it on
    // again.
    if (Animator* next = AnimnextBntAinm.Get()) next->SetEnabled(false);
    if (ParticleSystem* particles = Needed(*this, ps, "ps")) particles->Play();
    if (SpriteRenderer* sprayed = Needed(*this, spot, "spot")) {
        // The release fades the spot but leaves its object active, so this matters for a spot that
        // was hidden by other means, such as the scene's setup.
        if (!sprayed->Object().ActiveInHierarchy()) sprayed->Object().SetActive(true);
        FadeSprite(*sprayed, 1, kSpotFadeInTime);
    }

    // One reading serves both, so the drag and the swipe measure from the same point.
    Vec2 pointer = Object().GetEngine().System<Input>().PointerPosition();
    drag_.Press(GetTransform(), pointer);
    swipe_.Begin(pointer);
    ActionDownEvent.Call();
}

void DragGlitters::OnPressDragged() {
    // Without a press of its own the drag has no grab point to hold the bottle by.
    if (!held_ || !VideoPanals::touch) return;
    drag_.Drag(GetTransform(), Object().GetEngine().System<Input>().PointerPosition());
    ActionMoveEvent.Call();
    swipe_.Track(SWIPE_THRESHOLD, detectSwipeOnlyAfterRelease);
}

void DragGlitters::OnPressReleased() {
    held_ = false;
    if (auto* sounds = SoundManager::instance.Get(); sounds && SpraySound)
        sounds->StopSound(SpraySound.Get());
    if (ParticleSystem* particles = Needed(*this, ps, "ps")) particles->Stop();
    if (SpriteRenderer* sprayed = spot.Get()) {
        // A press shorter than 0.5 s leaves the fade-in running; it is stopped so that it does not
        // work against the fade-out.
        Tweens::KillTweensOf(sprayed);
        FadeSprite(*sprayed, 0, kSpotFadeOutTime);
    }

    SetPressable(false);
    returning_ = true;
    // A bottle without a box collider can be released again during its return; stopping both
    // tweens keeps an older straightening from clearing returning_ too early.
    homing_.Kill();
    straightening_.Kill();
    // startposition holds just x and y, so the bottle lands at z 0 whatever its depth was at the
    // start.
    homing_ = Tweens::Move(GetTransform(), Vec3{startposition.x, startposition.y, 0}, kReturnTime)
                  .SetLink(*this)
                  .OnComplete([this] { Straighten(); });

    if (Animator* next = AnimnextBntAinm.Get()) next->SetEnabled(true);
    drag_.Release();
    ActionUpEvent.Call();
}

void DragGlitters::Straighten() {
    straightening_ =
        Tweens::Rotate(GetTransform(), 0, kStraightenTime).SetLink(*this).OnComplete([this] {
            returning_ = false;
            SetPressable(true);
        });
}

void DragGlitters::SetPressable(bool on) {
    if (auto* box = Object().Get<BoxCollider>()) box->SetEnabled(on);
}

}  // namespace cs
