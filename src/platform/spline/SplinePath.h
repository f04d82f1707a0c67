// A spline path: a uniform Catmull-Rom curve through its control points (local to its scene
// object, the ends continued by reflection), measured by arc length in world units. Distances
// are clamped to the curve's ends; a path of fewer than two points has no length.
//
// The arc-length table is rebuilt when the points or the object's placement change.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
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

}  // namespace cs
