// Spline paths and the follower. A SplinePath is a uniform Catmull-Rom curve through its
// control points (local to its scene object, the ends continued by reflection); a
// SplineFollower moves its own scene object along a path at `speed` world units per second,
// measured along the curve, and stops at the end (or wraps round when `loop`).
//
// Promises: the follower lands exactly on the last point at the end and is then completed;
// a disabled follower stands still; Reset() puts it back at its start offset, running and not
// completed. A follower whose path is missing or has fewer than two points does nothing; a
// scene that builds one without a path is reported (RequiredFields), and so, once, is a path
// destroyed under a follower.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace cs {

class SplinePath : public Behaviour {
public:
    static constexpr int kSamplesPerSegment = 16;  // arc-length table resolution

    // Control points in the local space of the path's object.
    const std::vector<Vec3>& Points() const { return points_; }
    void SetPoints(std::vector<Vec3> points);

    // World length of the curve (sampled).
    float Length() const;
    // The world point `distance` world units along the curve, clamped to its ends.
    Vec3 PointAtDistance(float distance) const;
    // The world point at curve parameter u in [0, 1] (uniform per segment).
    Vec3 PointAtParameter(float u) const;

private:
    Vec3 LocalPoint(int segment, float u) const;
    void BuildTable() const;

    struct Sample {
        float length;  // world units from the start
        Vec3 world;
    };
    std::vector<Vec3> points_;
    mutable std::vector<Sample> table_;
    mutable Affine2 tableMatrix_{};
    mutable float tableZ_ = 0;
    mutable bool tableValid_ = false;
};

class SplineFollower : public Behaviour {
public:
    Handle<SplinePath> path;
    float speed = 0;        // world units per second along the path
    float startOffset = 0;  // world units from the path start where a reset puts it
    bool loop = false;      // wrap round at the end instead of stopping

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
