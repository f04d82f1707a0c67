// A box collider: a rectangle of Size() local units centred on the offset, turned and scaled
// with its object. A size change reaches the physics world at the next step (or query); do not
// derive game behaviours from it.
#pragma once

#include "platform/core/Math.h"
#include "platform/physics/Collider.h"

namespace cs {

class BoxCollider : public Collider {
public:
    Vec2 Size() const { return size_; }  // local units
    void SetSize(Vec2 size);
    ColliderShape LocalShape() const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace cs
