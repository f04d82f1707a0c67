/*
 * Picks the object a hit is about, preferring the carrying body's object to the collider's own.
 */
#include "platform/physics/Collision.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace cs {

SceneObject& Collision::OtherObject() const {
    return otherBody ? otherBody->Object() : other->Object();
}

}  // namespace cs
