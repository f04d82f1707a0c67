// TweenMoveHelper: moves its object each time it is enabled, without code of the scene's own:
// to (EndPoint.x, EndPoint.y), or with toTransform = 1 from there back to where it stands (a
// slide-in), in world coordinates or with `islocal` in its parent's, over `time` seconds after
// `delay`, with the easing and loop asked for. z is not touched.
//
// It records its world position when enabled (`intial`), and when disabled kills its tween
// and goes back there (to the same local position, with `islocal`), so the move plays again from
// the same place on the next enable and a looping move never runs on a hidden object. With
// `playOnce` it records its place and starts no tween. A `time` of 0 moves at once.
#pragma once

#include "effects/TweenLoop.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace cs {

class TweenMoveHelper : public Behaviour {
public:
    // Cleared by the first helper that runs a frame.
    static bool playTweenForOnce;

    Ease EaseType = Ease::Linear;
    TweenLoop loopType = TweenLoop::None;
    int toTransform = 0;  // 1: from EndPoint to here; anything else: from here to EndPoint
    Vec3 EndPoint{};      // x and y are used
    float time = 1;       // seconds
    float delay = 0;      // seconds
    bool playOnce = false;
    bool islocal = false;
    Vec3 intial{};  // the world position when last enabled

    // The move now running (inactive when none).
    const Tween& Running() const { return tween_; }

    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    Tween tween_;
    Vec3 localStart_{};  // with `islocal` it goes back here, so a canvas resized meanwhile
                         // still gets it back into its own place
};

}  // namespace cs
