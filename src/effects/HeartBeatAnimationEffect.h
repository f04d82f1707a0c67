// HeartBeatAnimationEffect: the object's x and y scale beat like a heart, for a button that
// wants a tap: a quick grow to `intensity` times the size, a slower shrink back, a short rest.
// With the defaults one beat takes about 0.1 + 0.18 + 0.5 + 0.1 s. The z scale is not touched.
// An intensity below 1 beats inward. Disabling stops the beat and puts the scale back to rest;
// enabling again starts a new beat on the next frame.
#pragma once

#include "platform/core/Behaviour.h"

namespace cs {

class HeartBeatAnimationEffect : public Behaviour {
public:
    static constexpr float kRestSeconds = 0.1f;  // before each beat and after it
    static constexpr float kGrowRate = 5.5f;     // of the beat's progress, per second
    static constexpr float kShrinkRate = 2.0f;   // of the way back, per second

    float intensity = 1.1f;
    float animSpeed = 1;  // scales both rates; must be above 0
    bool animationFlag = false;
    // Set when enabled: rest (1, 1) and the beat's peak (intensity, intensity).
    float startScaleX = 1, startScaleY = 1, endScaleX = 1, endScaleY = 1;

    // a + (b - a)(3u² - 2u³), u clamped to [0, 1].
    static float SmoothStep(float a, float b, float u);

    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    Routine Beat();
    void SetScaleXY(float x, float y);
};

}  // namespace cs
