// The base of the 2D colliders (box, circle, polygon): a shape placed by its object's transform,
// in the physics world while enabled on an active object. The shape follows the transform from
// the next physics step (or query) on, whoever moved it; do not derive game behaviours from it.
//
// The offset is in local units and the transform's scale applies. The object's layer picks
// its bit in query masks. A trigger only reports contacts; a solid collider also collides
// with dynamic bodies.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace cs {

class Body;
class PhysicsWorld;
namespace detail {
class PhysicsImpl;
}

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

}  // namespace cs
