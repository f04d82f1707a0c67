// indicatorScript: the tutorial hand. From 2 s after it is enabled, and then every
// `repeatTime` seconds, it fades in, sounds, glides to `targetPosition` in 3 s, fades out and
// jumps back to where it was enabled, until stopTheTutorial (or hiding the hand) ends it.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/tween/Sequence.h"

namespace cs {

class AudioSource;
class SceneObject;

class indicatorScript : public Behaviour {
public:
    static constexpr float kFirstHintSeconds = 2.0f;
    static constexpr float kFadeInSeconds = 0.5f;
    static constexpr float kGlideSeconds = 3.0f;
    static constexpr float kFadeOutSeconds = 0.5f;
    static constexpr float kStopFadeSeconds = 0.1f;

    // ---- set by the scene ----
    Handle<SceneObject> targetPosition;  // where the hand points
    float repeatTime = 5;                // seconds between two hints

    // ---- set when enabled ----
    Handle<AudioSource> indicatorSound;  // the hand's own audio source, if it has one
    Vec3 startPosition{};                // world

    void startTheTutorial();
    void stopTheTutorial();

    void RequireFields(RequiredFields& fields) const override;
    void OnEnabled() override;
    void OnDisabled() override;
    const OperationTable* Operations() const override;

private:
    void FadeTo(float alpha, float seconds);
    Sequence hint_;
};

}  // namespace cs
