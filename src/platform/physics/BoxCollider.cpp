/*
 * Turns the size and offset into four counter-clockwise corners in local units, and reports a size
 * only when it really changes.
 */
#include "platform/physics/BoxCollider.h"

namespace cs {

void BoxCollider::SetSize(Vec2 size) {
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

ColliderShape BoxCollider::LocalShape() const {
    Vec2 h = size_ * 0.5f;
    Vec2 o = Offset();
    ColliderShape s;
    s.points = {{o.x - h.x, o.y - h.y},
                {o.x + h.x, o.y - h.y},
                {o.x + h.x, o.y + h.y},
                {o.x - h.x, o.y + h.y}};
    return s;
}

}  // namespace cs
