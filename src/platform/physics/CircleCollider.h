// A circle collider: a circle of Radius() local units around the offset, scaled by the larger
// axis of its object's scale (it stays round). A radius change reaches the physics world at
// the next step (or query); do not derive game behaviours from it.
#pragma once

#include "platform/core/Math.h"
#include "platform/physics/Collider.h"

namespace cs {

class CircleCollider : public Collider {
public:
    float Radius() const { return radius_; }  // local units; scaled by the larger axis
    void SetRadius(float radius);
    ColliderShape LocalShape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace cs
