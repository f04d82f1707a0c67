/*
 * Plays one tween described by a component's fields. Build turns the fields into a paused tween,
 * and the enable, disable and destroy hooks then play, pause and kill it. The tween outlives its
 * own end so that it can be replayed, and is built again if something else has killed it.
 */
#include "platform/tween/TweenAnimation.h"

#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/Tweens.h"

namespace cs {

void TweenAnimation::Build() {
    Transform& t = GetTransform();
    switch (kind) {
        case TweenAnimationKind::Move:
            tween_ = Tweens::Move(t, endValue, duration);
            break;
        case TweenAnimationKind::LocalMove:
            tween_ = Tweens::LocalMove(t, endValue, duration);
            break;
        case TweenAnimationKind::Scale:
            tween_ = Tweens::Scale(t, endValue, duration);
            break;
        case TweenAnimationKind::Rotate:
            // Rotations use only z of endValue, and the value kind below uses only x.
            tween_ = Tweens::Rotate(t, endValue.z, duration);
            break;
        case TweenAnimationKind::LocalRotate:
            tween_ = Tweens::LocalRotate(t, endValue.z, duration);
            break;
        case TweenAnimationKind::Value:
            if (!valueGet || !valueSet) {
                Log::Error(Str("tween animation '", id, "' on ", Object().Name(),
                               ": a value animation needs valueGet and valueSet"));
                // Leaves the handle without a live tween, so later calls do nothing except try
                // Build again.
                return;
            }
            tween_ = Tweens::To(TweenTarget(this), valueGet, valueSet, endValue.x, duration);
            break;
    }
    tween_.SetEase(ease).SetDelay(delay).SetLoops(loops, loopType).SetId(id).SetAutoKill(false);
    tween_.SetLink(*this);
    // Must come before From, which reads the end value as an offset only if this is already set.
    if (relative) tween_.SetRelative();
    if (from) tween_.From();
    tween_.Pause();  // until enabled
}

void TweenAnimation::OnCreated() {
    Build();
}

void TweenAnimation::OnEnabled() {
    if (!tween_.IsActive()) Build();
    if (autoplay) {
        // The first enable plays the fresh tween; later ones start over from the beginning.
        // Without autoplay, enabling does not resume a tween that OnDisabled paused.
        if (enabledBefore_)
            tween_.Restart();
        else
            tween_.Play();
    }
    enabledBefore_ = true;
}

// Field changes take effect only through here, as Build hands the values over once. The old tween
// is killed without completing, so the new one sets out from wherever the target stands.
void TweenAnimation::Rebuild() {
    tween_.Kill();
    Build();
    if (autoplay && IsActiveAndEnabled()) tween_.Play();
}

void TweenAnimation::OnDisabled() {
    tween_.Pause();
}

void TweenAnimation::OnDestroyed() {
    tween_.Kill();
}

void TweenAnimation::Play() {
    if (!tween_.IsActive()) Build();
    tween_.Play();
}

void TweenAnimation::Pause() {
    tween_.Pause();
}

void TweenAnimation::Restart() {
    if (!tween_.IsActive()) Build();
    tween_.Restart();
}

const OperationTable* TweenAnimation::Operations() const {
    // One table is built on first use and shared by all instances.
    static const OperationTable table = OperationTable::Of<TweenAnimation>()
                                            .Add("Play", &TweenAnimation::Play)
                                            .Add("Pause", &TweenAnimation::Pause)
                                            .Add("Restart", &TweenAnimation::Restart)
                                            .Add("Rebuild", &TweenAnimation::Rebuild);
    return &table;
}

}  // namespace cs
