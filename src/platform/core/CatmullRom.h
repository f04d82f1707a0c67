// The uniform Catmull-Rom curve through a list of points, shared by the spline paths and the
// path tweens. The ends are continued by reflection, so the curve starts on the first point
// and ends on the last. `segment` must be in [0, points.size() - 2] and `u` in [0, 1].
#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace cs {

inline Vec3 CatmullRomPoint(const std::vector<Vec3>& points, int segment, float u) {
    const Vec3& p1 = points[segment];
    const Vec3& p2 = points[segment + 1];
    Vec3 p0 = segment > 0 ? points[segment - 1] : p1 + (p1 - p2);
    Vec3 p3 = segment + 2 < static_cast<int>(points.size()) ? points[segment + 2] : p2 + (p2 - p1);
    float u2 = u * u, u3 = u2 * u;
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

}  // namespace cs
