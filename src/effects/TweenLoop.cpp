/*
 * Translates the helpers' loop setting into tween loops, where -1 repeats without end; None leaves
 * the tween untouched.
 */
#include "effects/TweenLoop.h"

namespace cs {

void ApplyLoop(Tween& tween, TweenLoop loop) {
    switch (loop) {
        case TweenLoop::None:
            break;
        case TweenLoop::Loop:
            tween.SetLoops(-1, LoopType::Restart);
            break;
        case TweenLoop::PingPong:
            tween.SetLoops(-1, LoopType::Yoyo);
            break;
    }
}

}  // namespace cs
