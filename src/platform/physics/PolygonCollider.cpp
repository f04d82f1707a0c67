/*
 * Keeps a convex outline in local units and hands out a copy shifted by Offset(); new points are
 * stored before ShapeChanged() is called.
 */
#include "platform/physics/PolygonCollider.h"

#include <utility>

namespace cs {

PolygonCollider::PolygonCollider()
    : points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {}

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

ColliderShape PolygonCollider::LocalShape() const {
    ColliderShape s;
    s.points.reserve(points_.size());
    for (Vec2 p : points_) s.points.push_back(p + Offset());
    return s;
}

}  // namespace cs
