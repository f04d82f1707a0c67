/*
 * Samples the curve into a table of world points with running straight-line lengths, and answers
 * distance queries from it. Length and PointAtDistance call BuildTable first, so these const
 * methods may rewrite the mutable cache. PointAtParameter evaluates the curve directly when there
 * are two or more points.
 */
#include "platform/spline/SplinePath.h"

#include <algorithm>

#include "platform/core/CatmullRom.h"
#include "platform/core/Transform.h"

namespace cs {

void SplinePath::SetPoints(std::vector<Vec3> points) {
    points_ = std::move(points);
    tableValid_ = false;
}

Vec3 SplinePath::LocalPoint(int seg, float u) const {
    return CatmullRomPoint(points_, seg, u);
}

void SplinePath::BuildTable() const {
    const Transform& t = GetTransform();
    const Affine2& m = t.WorldMatrix();
    float z = t.Position().z;
    // Exact comparison: any change in the matrix or z makes the stored world points and lengths
    // stale.
    bool same = tableValid_ && m.a == tableMatrix_.a && m.b == tableMatrix_.b &&
                m.c == tableMatrix_.c && m.d == tableMatrix_.d && m.tx == tableMatrix_.tx &&
                m.ty == tableMatrix_.ty && z == tableZ_;
    if (same) return;
    table_.clear();
    auto toWorld = [&](Vec3 local) {
        Vec2 w = m.Apply(local.xy());
        return Vec3{w.x, w.y, local.z + z};
    };
    // This first sample at length 0 must exist before the loop, which measures each chord from
    // table_.back().
    if (!points_.empty()) table_.push_back({0, toWorld(points_.front())});
    float length = 0;
    for (int s = 0; s + 1 < static_cast<int>(points_.size()); ++s) {
        for (int k = 1; k <= kSamplesPerSegment; ++k) {
            Vec3 q = toWorld(LocalPoint(s, static_cast<float>(k) / kSamplesPerSegment));
            length += Distance(table_.back().world, q);
            table_.push_back({length, q});
        }
    }
    tableMatrix_ = m;
    tableZ_ = z;
    tableValid_ = true;
}

float SplinePath::Length() const {
    BuildTable();
    return table_.empty() ? 0.0f : table_.back().length;
}

Vec3 SplinePath::PointAtDistance(float distance) const {
    BuildTable();
    if (table_.empty()) return GetTransform().Position();
    if (distance <= 0) return table_.front().world;
    if (distance >= table_.back().length) return table_.back().world;
    // Finds the first sample at or beyond `distance`; the two checks above ensure it has a
    // predecessor. Between samples at lengths 2 and 4, distance 3 gives the halfway point.
    auto it = std::lower_bound(table_.begin(), table_.end(), distance,
                               [](const Sample& s, float d) { return s.length < d; });
    const Sample& b = *it;
    const Sample& a = *(it - 1);
    float span = b.length - a.length;
    return span > 0 ? Lerp(a.world, b.world, (distance - a.length) / span) : b.world;
}

Vec3 SplinePath::PointAtParameter(float u) const {
    if (points_.size() < 2) return PointAtDistance(0);
    int segments = static_cast<int>(points_.size()) - 1;
    float x = Clamp01(u) * segments;
    // At u = 1 with four points x is 3, one past the last segment, so segment 2 is used with local
    // parameter 1.
    int seg = std::min(static_cast<int>(x), segments - 1);
    Vec3 local = LocalPoint(seg, x - seg);
    Vec2 w = GetTransform().TransformPoint(local.xy());
    return {w.x, w.y, local.z + GetTransform().Position().z};
}

}  // namespace cs
