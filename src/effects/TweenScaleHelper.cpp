/*
 * Remembers the scale at enable, runs a tween or sets the end scale directly, and restores the
 * remembered scale at disable.
 */
#include "effects/TweenScaleHelper.h"

#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace cs {

void TweenScaleHelper::OnEnabled() {
    Transform& t = GetTransform();
    // Read before anything changes the scale; OnDisabled relies on it.
    restScale_ = t.LocalScale();
    tween_.Kill();
    if (time < 0)
        Log::Error(Str("TweenScaleHelper on '", Object().Name(), "': time ", time,
                       " is below 0; it scales at once"));
    const Vec2 end = EndPoint.xy();
    if (time <= 0) {
        // With toTransform = 1 the goal is the scale it already has.
        if (toTransform != 1) t.SetLocalScale({end.x, end.y, restScale_.z});
        return;
    }
    tween_ = Tweens::ScaleXY(t, end, time);
    tween_.SetEase(EaseType).SetDelay(delay).SetLink(*this);
    ApplyLoop(tween_, loopType);
    if (toTransform == 1) tween_.From();
}

void TweenScaleHelper::OnDisabled() {
    tween_.Kill();
    GetTransform().SetLocalScale(restScale_);
}

}  // namespace cs
