// The swipe step of the swipe-driven handles: a reference sample and the latest sample of a
// finger in screen pixels. A step needs the dominant axis difference strictly above the
// threshold (ties between the axes are no step); call Begin when a finger goes down.
//
// After a step the reference moves to the latest sample; without one it stays.
#pragma once

#include "platform/core/Math.h"

namespace cs {

enum class SwipeDirection { None, Up, Down, Left, Right };

class SwipeStep {
public:
    static constexpr float kDefaultThreshold = 20.0f;  // pixels along the dominant axis

    float threshold = kDefaultThreshold;

    // Both samples at `p` (a finger went down).
    void Begin(Vec2 p) { reference_ = latest_ = p; }
    void Sample(Vec2 p) { latest_ = p; }
    // The step test between the reference and the latest sample; on a step the
    // reference moves to the latest sample, otherwise it stays.
    SwipeDirection Check();

    Vec2 Reference() const { return reference_; }
    Vec2 Latest() const { return latest_; }
    void SetReference(Vec2 p) { reference_ = p; }

private:
    Vec2 reference_;
    Vec2 latest_;
};

}  // namespace cs
