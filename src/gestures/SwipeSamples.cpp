/*
 * Runs the step test through a temporary SwipeStep, so the samples here hold all that lasts
 * between calls.
 */
#include "gestures/SwipeSamples.h"

#include <cmath>

namespace cs {

float SwipeSamples::verticalMove() const {
    return std::fabs(fingerDown.y - fingerUp.y);
}

float SwipeSamples::horizontalValMove() const {
    return std::fabs(fingerDown.x - fingerUp.x);
}

SwipeDirection SwipeSamples::NextStep() {
    SwipeStep step;
    step.threshold = SWIPE_THRESHOLD;
    step.SetReference(fingerUp);
    step.Sample(fingerDown);
    SwipeDirection direction = step.Check();
    // Without this copy the same movement would count again.
    fingerUp = step.Reference();
    return direction;
}

}  // namespace cs
