/*
 * Decides whether a finger has travelled far enough for a step, and in which direction.
 */
#include "platform/input/SwipeStep.h"

#include <cmath>

namespace cs {

SwipeDirection SwipeStep::Check() {
    float dy = latest_.y - reference_.y;
    float dx = latest_.x - reference_.x;
    float ay = std::fabs(dy), ax = std::fabs(dx);
    SwipeDirection d = SwipeDirection::None;
    if (ay > threshold && ay > ax)
        d = dy > 0 ? SwipeDirection::Up : SwipeDirection::Down;
    else if (ax > threshold && ax > ay)
        d = dx > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    // With threshold 20, (0, 0) to (5, 25) is Up, and the next step is measured from (5, 25).
    if (d != SwipeDirection::None) reference_ = latest_;
    return d;
}

}  // namespace cs
