// The two samples of a finger that the swipe inputs (the cutter's swipbehave and the sticker
// handles) measure their steps between, in screen pixels, and the step test on them: a step
// is more than SWIPE_THRESHOLD pixels along the dominant axis from `fingerUp` to
// `fingerDown`, and on a step `fingerUp` moves onto `fingerDown`.
#pragma once

#include "platform/core/Math.h"
#include "platform/input/SwipeStep.h"

namespace cs {

class SwipeSamples {
public:
    // ---- set by the scene ----
    bool detectSwipeOnlyAfterRelease = false;
    float SWIPE_THRESHOLD = SwipeStep::kDefaultThreshold;  // screen pixels

    // ---- samples, screen pixels ----
    Vec2 fingerDown{};  // latest
    Vec2 fingerUp{};    // reference of the next step

    float verticalMove() const;       // |dy| between the samples
    float horizontalValMove() const;  // |dx| between the samples

protected:
    // Both samples at `position` (a finger went down).
    void ResetSamples(Vec2 position) { fingerUp = fingerDown = position; }
    // The step test between the samples: the step's direction, None when there is no step.
    SwipeDirection NextStep();
};

}  // namespace cs
