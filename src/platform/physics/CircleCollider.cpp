/*
 * Describes a circle by its offset centre and radius, leaving scale to the physics world, and
 * reports real radius changes.
 */
#include "platform/physics/CircleCollider.h"

namespace cs {

void CircleCollider::SetRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

ColliderShape CircleCollider::LocalShape() const {
    ColliderShape s;
    s.circle = true;
    s.center = Offset();
    s.radius = radius_;
    return s;
}

}  // namespace cs
