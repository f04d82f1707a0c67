/*
 * Grows and shrinks the object's scale in a routine that is restarted through a flag. OnEnabled
 * raises animationFlag, OnFrame lowers it and starts Beat, and Beat raises it again when the scale
 * is back at rest.
 */
#include "effects/HeartBeatAnimationEffect.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace cs {

float HeartBeatAnimationEffect::SmoothStep(float a, float b, float u) {
    u = std::clamp(u, 0.0f, 1.0f);
    // The curve is flat at both ends: from 1 to 1.1, u = 0.25 gives 1 + 0.1 * 0.15625, about
    // 1.016.
    return a + (b - a) * (u * u * (3 - 2 * u));
}

void HeartBeatAnimationEffect::OnEnabled() {
    animationFlag = true;
    startScaleX = startScaleY = 1;
    // The peak is fixed here, so a changed intensity counts from the next enable, while animSpeed
    // is read on every frame of the beat.
    endScaleX = endScaleY = intensity;
}

void HeartBeatAnimationEffect::OnFrame() {
    if (!animationFlag) return;
    // Lowered before the speed check, so a bad speed is logged once per enable and not on every
    // frame.
    animationFlag = false;
    if (animSpeed <= 0) {
        // Nothing would ever move: the beat would hang half-way for ever.
        Log::Error(Str("HeartBeatAnimationEffect on '", Object().Name(), "': animSpeed ", animSpeed,
                       " is not above 0; no beat"));
        return;
    }
    StartRoutine(Beat());
}

void HeartBeatAnimationEffect::OnDisabled() {
    StopAllRoutines();
    SetScaleXY(startScaleX, startScaleY);
}

void HeartBeatAnimationEffect::SetScaleXY(float x, float y) {
    Transform& t = GetTransform();
    const Vec3 scale = t.LocalScale();
    t.SetLocalScale({x, y, scale.z});
}

Routine HeartBeatAnimationEffect::Beat() {
    Engine& engine = Object().GetEngine();
    co_await WaitSeconds{kRestSeconds};
    for (float t = 0; t <= 1;) {
        t += engine.DeltaTime() * kGrowRate * animSpeed;
        // The progress may overshoot 1; the clamp makes the last step land on the peak. At 60
        // frames a second and speed 1 this takes 11 steps.
        const float u = std::min(t, 1.0f);
        SetScaleXY(SmoothStep(startScaleX, endScaleX, u), SmoothStep(startScaleY, endScaleY, u));
        co_await NextFrame{};
    }
    if (GetTransform().LocalScale().x >= endScaleX) {
        for (float r = 0; r <= 1;) {
            r += engine.DeltaTime() * kShrinkRate * animSpeed;
            const float u = std::min(r, 1.0f);
            SetScaleXY(SmoothStep(endScaleX, startScaleX, u),
                       SmoothStep(endScaleY, startScaleY, u));
            co_await NextFrame{};
        }
    }
    if (GetTransform().LocalScale().x <= startScaleX) {
        co_await WaitSeconds{kRestSeconds};
        // OnFrame starts the next beat, which rests again first, so two beats lie at least 0.2 s
        // apart.
        animationFlag = true;
    }
}

}  // namespace cs
