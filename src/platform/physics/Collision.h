// What a behaviour's OnCollisionStart receives when a solid contact with a dynamic body
// begins: both colliders, the other body, the contact point, normal and relative velocity.
// It is valid for the call only: do not keep its pointers (keep a Handle to what you need).
#pragma once

#include "platform/core/Math.h"

namespace cs {

class Body;
class Collider;
class SceneObject;

// What OnCollisionStart receives: a solid contact with a dynamic body began.
struct Collision {
    Collider* other = nullptr;  // the collider that was hit
    Collider* own = nullptr;    // this object's collider in the contact
    Body* otherBody = nullptr;  // the body carrying `other`, null for a collider without one
    Vec2 point;                 // world contact point
    Vec2 normal;                // unit, pointing from the other collider toward this one
    Vec2 relativeVelocity;      // the other's velocity minus this one's, at the point

    // The object of the other body, or of the other collider when it has no body.
    SceneObject& OtherObject() const;
};

}  // namespace cs
