/*
 * Plays a repeating hint as one tween sequence on the object's own sprite. Enabling records the
 * start position and schedules startTheTutorial by name, and each run builds a new sequence in
 * hint_. Stopping or disabling cancels the schedule and kills the sequence, since either one alone
 * would let the hint go on.
 */
#include "menus/indicatorScript.h"

#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace cs {
namespace {
// Both lambdas refer to the renderer directly, so the tween must not outlive it; the callers link
// theirs to this behaviour, which sits on the same object.
Tween Fade(SpriteRenderer& hand, float alpha, float seconds) {
    return Tweens::Fade(
        TweenTarget(&hand), [&hand] { return hand.GetColor(); },
        [&hand](Color c) { hand.SetColor(c); }, alpha, seconds);
}
}  // namespace

void indicatorScript::RequireFields(RequiredFields& fields) const {
    fields.Need("targetPosition", targetPosition);
}

void indicatorScript::OnEnabled() {
    indicatorSound = Object().Get<AudioSource>();
    startPosition = GetTransform().Position();
    InvokeRepeating("startTheTutorial", kFirstHintSeconds, repeatTime);
}

void indicatorScript::OnDisabled() {
    // A hidden hand gives no hints; enabled again, it starts over from its schedule.
    CancelInvoke("startTheTutorial");
    hint_.Kill();
}

void indicatorScript::startTheTutorial() {
    auto* hand = Object().Get<SpriteRenderer>();
    SceneObject* pointAt = targetPosition.Get();
    if (!hand || !pointAt) {
        Log::Error(Str("indicatorScript on '", Object().Name(), "': ",
                       hand ? "targetPosition is not set" : "there is no sprite renderer to fade"));
        return;
    }
    Transform& transform = GetTransform();
    const Vec3 start = startPosition;
    // A full hint lasts 0.5 + 3 + 0.5 = 4 s. With a repeatTime below that, the running hint is cut
    // off here so that two sequences never move the hand together.
    hint_.Kill();
    hint_ = Tweens::NewSequence();
    hint_.Append(Fade(*hand, 1, kFadeInSeconds))
        .AppendCallback([this] {
            if (AudioSource* sound = indicatorSound.Get()) sound->Play();
        })
        .Append(Tweens::Move(transform, pointAt->GetTransform().Position(), kGlideSeconds))
        .Append(Fade(*hand, 0, kFadeOutSeconds))
        .AppendCallback([&transform, start] { transform.SetPosition(start); });
    hint_.SetLink(*this);
}

void indicatorScript::stopTheTutorial() {
    CancelInvoke("startTheTutorial");
    // Killed before the quick fade begins, or both would write the sprite's colour.
    hint_.Kill();
    if (auto* hand = Object().Get<SpriteRenderer>())
        Fade(*hand, 0, kStopFadeSeconds).SetLink(*this);
}

const OperationTable* indicatorScript::Operations() const {
    static const OperationTable table =
        OperationTable::Of<indicatorScript>()
            .Add("startTheTutorial", &indicatorScript::startTheTutorial)
            .Add("stopTheTutorial", &indicatorScript::stopTheTutorial);
    return &table;
}

}  // namespace cs
