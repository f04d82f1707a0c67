// Inside the tween library: the tween that moves a position to its end in hops, through an
// accessor of Vec3 (a struct with Get() and Set(Vec3)). It lands exactly on its end value when
// its progress reaches 1; an accessor must stay valid for as long as the tween lives.
#pragma once

#include <cmath>
#include <utility>

#include "platform/core/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenCore.h"

namespace cs::tween_detail {

// Hops along the way from the start to the end: `jumps` arcs of height `power` (world or
// local units) on top of the eased straight line.
template <class Access>
class JumpTween : public TweenCore {
public:
    JumpTween(Access access, Vec3 end, float power, int jumps)
        : access_(std::move(access)),
          endInput_(end),
          power_(power),
          jumps_(jumps < 1 ? 1 : jumps) {}

protected:
    void Startup() override {
        start_ = access_.Get();
        end_ = relative ? start_ + endInput_ : endInput_;
    }
    void Render(int loop, double time) override {
        double p = Progress(loop, time);
        if (p >= 1.0) return access_.Set(end_);
        if (p <= 0.0) return access_.Set(start_);
        float e = Evaluate(ease, static_cast<float>(p));
        Vec3 v = Lerp(start_, end_, e);
        float u = e * static_cast<float>(jumps_);
        float f = u - std::floor(u);
        v.y += power_ * 4.0f * f * (1.0f - f);
        access_.Set(v);
    }

private:
    Access access_;
    Vec3 endInput_, start_, end_;
    float power_;
    int jumps_;
};

}  // namespace cs::tween_detail
