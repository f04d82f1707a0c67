// 2D colliders: box, circle and convex polygon shapes placed by their object's transform
// (offset in local units, the transform's scale applies). A collider is in the physics
// world while it is enabled on an active object; the object's layer picks its bit in
// query masks. A trigger only reports contacts; a solid collider also collides with
// dynamic bodies.
//
// Promise: the shape follows the transform from the next physics step (or query) on,
// whoever moved it. Do not derive game behaviours from these classes.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace cs {

class Body;
class Collider;
class PhysicsWorld;
namespace detail {
class PhysicsImpl;
}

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

// A collider's shape in its object's local units (before offset and scale).
struct ColliderShape {
    bool circle = false;
    Vec2 center;               // circle only
    float radius = 0;          // circle only
    std::vector<Vec2> points;  // polygon outline, convex
};

class Collider : public Behaviour {
public:
    ~Collider() override;

    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    bool IsTrigger() const { return trigger_; }
    // Changing it while in the world ends the collider's contacts; new ones start at
    // the next step.
    void SetTrigger(bool trigger);
    int Layer() const;

    // True while the collider takes part in contacts and queries.
    bool InWorld() const { return rec_ != nullptr; }
    // The user body carrying this collider (its own object's or an ancestor's), if any.
    Body* AttachedBody() const;
    // Exact test against the shape as it is now (no contact skin).
    bool OverlapPoint(Vec2 world);
    // Unique and increasing in creation order; sorting ties use it.
    uint64_t Serial() const { return serial_; }

    // The outline in local units, offset included, before the transform.
    virtual ColliderShape LocalShape() const = 0;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

protected:
    Collider();
    // Subclasses call this when their size or outline changes.
    void ShapeChanged();

private:
    friend class detail::PhysicsImpl;
    PhysicsWorld& World() const;

    Vec2 offset_{};
    bool trigger_ = false;
    uint64_t serial_ = 0;
    void* rec_ = nullptr;  // the world's record while in the world
};

class BoxCollider : public Collider {
public:
    Vec2 Size() const { return size_; }  // local units
    void SetSize(Vec2 size);
    ColliderShape LocalShape() const override;

private:
    Vec2 size_{1, 1};
};

class CircleCollider : public Collider {
public:
    float Radius() const { return radius_; }  // local units; scaled by the larger axis
    void SetRadius(float radius);
    ColliderShape LocalShape() const override;

private:
    float radius_ = 0.5f;
};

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
