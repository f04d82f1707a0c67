// A polygon collider: a convex outline in local units (a unit square until set), moved by the
// offset and placed by its object's transform. A concave outline is taken as its convex hull,
// so give convex points; do not derive game behaviours from it.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/Collider.h"

namespace cs {

// A convex outline. A concave one is treated as its convex hull; more than eight
// corners are split into several pieces internally.
class PolygonCollider : public Collider {
public:
    PolygonCollider();
    const std::vector<Vec2>& Points() const { return points_; }  // local units
    void SetPoints(std::vector<Vec2> points);
    ColliderShape LocalShape() const override;

private:
    std::vector<Vec2> points_;
};

}  // namespace cs
