// The follower that moves its own scene object along a SplinePath at `speed` world units per
// second, measured along the curve, and stops at the end (or wraps round when `loop`). A
// follower whose path is missing or has fewer than two points does nothing; do not move its
// object yourself while it runs, the next frame puts it back on the path.
//
// Promises: the follower lands exactly on the last point at the end and is then completed;
// a disabled follower stands still; Reset() puts it back at its start offset, running and not
// completed. A scene that builds a follower without a path is reported (RequiredFields) unless
// it says the game assigns one at run time, and so, once, is a path destroyed under a follower.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/spline/SplinePath.h"

namespace cs {

class SplineFollower : public Behaviour {
public:
    Handle<SplinePath> path;
    float speed = 0;             // world units per second along the path
    float startOffset = 0;       // world units from the path start where a reset puts it
    bool loop = false;           // wrap round at the end instead of stopping
    bool pathAtRunTime = false;  // the scene leaves `path` empty: the game gives it (SetPath)

    // Rides `newPath` from its start offset, running and not completed, from the next frame.
    void SetPath(SplinePath* newPath);

    // Back to the start offset, running and not completed; the object moves there now.
    void Reset();
    float DistanceTravelled() const { return distance_; }
    bool Running() const { return running_; }
    bool Completed() const { return completed_; }

    void OnFrame() override;
    void RequireFields(RequiredFields& fields) const override;

private:
    void Place();

    float distance_ = 0;
    bool running_ = true;
    bool completed_ = false;
    bool placed_ = false;
    bool reportedLost_ = false;
};

}  // namespace cs
