// Inside the tween library: the tween of one value (float, Vec2, Vec3 or Color) read and
// written through an accessor, a struct with Get() and Set(T). It writes its exact end value
// when its progress reaches 1; an accessor must stay valid for as long as the tween lives.
#pragma once

#include <cmath>
#include <type_traits>
#include <utility>

#include "platform/core/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenCore.h"

namespace cs::tween_detail {

inline float Add(float a, float b) {
    return a + b;
}
inline Vec2 Add(Vec2 a, Vec2 b) {
    return a + b;
}
inline Vec3 Add(Vec3 a, Vec3 b) {
    return a + b;
}
inline Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline float Mix(float a, float b, float t) {
    return Lerp(a, b, t);
}
inline Vec2 Mix(Vec2 a, Vec2 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}
inline Vec3 Mix(Vec3 a, Vec3 b, float t) {
    return Lerp(a, b, t);
}
inline Color Mix(Color a, Color b, float t) {
    return Lerp(a, b, t);
}

// The signed turn from `from` to `to` the short way round, in (-180, 180] degrees.
inline float ShortTurn(float from, float to) {
    float d = std::remainder(to - from, 360.0f);
    return d <= -180.0f ? d + 360.0f : d;
}

template <class T, class Access>
class ValueTween : public TweenCore {
public:
    // shortestAngle: T is an angle in degrees that turns the short way to an absolute end.
    ValueTween(Access access, T end, bool shortestAngle = false)
        : access_(std::move(access)), endInput_(end), shortestAngle_(shortestAngle) {}

    bool MakeFrom() override {
        T current = access_.Get();
        start_ = relative ? Add(current, endInput_) : endInput_;
        end_ = current;
        AdjustAngle();
        started = true;
        isFrom = true;
        access_.Set(start_);
        return true;
    }

protected:
    void Startup() override {
        if (isFrom) return;
        start_ = access_.Get();
        end_ = relative ? Add(start_, endInput_) : endInput_;
        AdjustAngle();
    }
    void Render(int loop, double time) override {
        double p = Progress(loop, time);
        if (p >= 1.0)
            access_.Set(end_);
        else if (p <= 0.0)
            access_.Set(start_);
        else
            access_.Set(Mix(start_, end_, Evaluate(ease, static_cast<float>(p))));
    }

private:
    // The end stays exactly as asked; the start is turned so the way there is short.
    void AdjustAngle() {
        if constexpr (std::is_same_v<T, float>) {
            if (shortestAngle_ && !relative) start_ = end_ - ShortTurn(start_, end_);
        }
    }

    Access access_;
    T endInput_;
    T start_{}, end_{};
    bool shortestAngle_ = false;
};

}  // namespace cs::tween_detail
