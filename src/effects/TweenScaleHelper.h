// TweenScaleHelper: scales its object's x and y each time it is enabled: to (EndPoint.x,
// EndPoint.y), or with toTransform = 1 from there back to its scale, over `time` seconds after
// `delay`, with the easing and loop asked for. z is not touched.
//
// When disabled it kills its tween and puts back the scale it had when enabled, so a looping
// scale never runs on a hidden object and every enable starts from the same size. A `time` of
// 0 scales at once.
#pragma once

#include "effects/TweenLoop.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace cs {

class TweenScaleHelper : public Behaviour {
public:
    Ease EaseType = Ease::Linear;
    TweenLoop loopType = TweenLoop::None;
    int toTransform = 0;  // 1: from EndPoint to the current scale
    Vec3 EndPoint{};      // x and y are used
    float time = 1;       // seconds
    float delay = 0;      // seconds

    const Tween& Running() const { return tween_; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    Tween tween_;
    Vec3 restScale_{1, 1, 1};
};

}  // namespace cs
