/*
 * Records where the object stands, then moves it by a tween or, without a duration, directly;
 * disabling undoes the move. The static flag is raised again by a reset entry and lowered by any
 * helper's frame.
 */
#include "effects/TweenMoveHelper.h"

#include "platform/base/Log.h"
#include "platform/core/ResetList.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace cs {

bool TweenMoveHelper::playTweenForOnce = true;
namespace {
ResetEntry resetOnce{[] { TweenMoveHelper::playTweenForOnce = true; }};
}  // namespace

void TweenMoveHelper::OnEnabled() {
    Transform& t = GetTransform();
    // Both positions are recorded before any early return, because OnDisabled puts one of them
    // back even when no tween was started.
    intial = t.Position();
    localStart_ = t.LocalPosition();
    tween_.Kill();
    if (playOnce) return;
    if (time < 0)
        Log::Error(Str("TweenMoveHelper on '", Object().Name(), "': time ", time,
                       " is below 0; it moves at once"));
    const Vec2 end = EndPoint.xy();
    if (time <= 0) {
        // No tween at all: one that takes no time could loop for ever inside one frame.
        if (toTransform != 1) {
            if (islocal)
                t.SetLocalPosition({end.x, end.y, t.LocalPosition().z});
            else
                t.SetPosition({end.x, end.y, t.Position().z});
        }
        return;
    }
    tween_ = islocal ? Tweens::LocalMoveXY(t, end, time) : Tweens::MoveXY(t, end, time);
    tween_.SetEase(EaseType).SetDelay(delay).SetLink(*this);
    ApplyLoop(tween_, loopType);
    // Swaps the direction: the end point becomes the start, and the current place the goal.
    if (toTransform == 1) tween_.From();
}

void TweenMoveHelper::OnFrame() {
    playTweenForOnce = false;
}

void TweenMoveHelper::OnDisabled() {
    tween_.Kill();
    if (islocal)
        GetTransform().SetLocalPosition(localStart_);
    else
        GetTransform().SetPosition(intial);
}

}  // namespace cs
