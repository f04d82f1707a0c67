// The 2D physics world (Box2D underneath): holds every enabled collider and body, steps
// once per frame in the Physics stage, and sends the contact hooks after the step.
//
// Contacts:
//  - Counted per pair of colliders: OnTriggerStart at 0 -> 1 touching, OnTriggerEnd at
//    1 -> 0, when either collider is a trigger; OnCollisionStart when two solid colliders
//    meet and at least one belongs to a dynamic body. Every behaviour (enabled or not)
//    of both objects gets the hook, as long as its object is active.
//  - Moving an object by code, a drag, a tween or a parent moves its colliders; contacts
//    start and end in the next step. A collider without a body moved this way keeps
//    contacting static colliders, triggers and bodies. Two colliders without bodies that
//    have both stayed where they were made (for half a second) are static: they make no
//    contact with each other, as a dynamic pair would. A panel whose many children move
//    with it should carry a kinematic Body, so that they ride on one body. Two solid
//    colliders of which neither is on a dynamic body make no contact at all (nobody would
//    hear of it), so a moved collider resting among solid ones soon counts as still again.
//  - Disabling a collider or its object ends its contacts: the ends are sent in the next
//    Physics stage, or at once when the collider or its object is being destroyed.
//    Switching it on again while overlapping gives a new start.
//  - Hooks never run inside Box2D: they are queued and sent after the step, so a hook may
//    create, destroy, move, enable or disable anything; ends caused by that are sent in
//    the same dispatch, after the events already queued.
//
// Queries see the world as it is when they are called (pending changes are applied).
// Cost follows what moved and the contacts, not the number of static colliders.
//
// Many colliders: when thousands of colliders without a body join in one frame, a step
// builds about five hundred of them and the rest join over the next steps; any of them that
// a moving collider comes near, or that a query reaches, is built before it is needed, so
// contacts start in the same step and queries give the same answers as if all had joined
// together. Within one step Box2D's pair search decides the order of the starts.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"

namespace cs {

class Collider;
class Body;
class SceneObject;
namespace detail {
class PhysicsImpl;
}

constexpr uint32_t kAllLayers = 0xffffffffu;
inline uint32_t LayerBit(int layer) {
    return (layer >= 0 && layer < 32) ? (1u << layer) : 0u;
}

constexpr float kDefaultGravityY = -9.81f;    // world units per second squared
constexpr float kMaxStepSeconds = 1.0f / 20;  // longer frames are simulated as this

struct LineHit {
    Collider* collider = nullptr;
    Vec2 point;          // where the segment enters the shape; the start when inside
    Vec2 normal;         // surface normal at `point`; zero when the start is inside
    float fraction = 0;  // 0 at the start of the segment, 1 at its end
};

class PhysicsWorld : public EngineSystem {
public:
    // Higher means nearer the viewer. See OverlapPoint.
    using TopmostKey = std::function<float(const Collider&)>;

    PhysicsWorld();
    ~PhysicsWorld() override;

    void Step(FrameStage stage, float dt) override;

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);

    // ---- queries ----
    // Every collider under the point on the masked layers (the object's layer bit),
    // topmost first: higher TopmostKey first, then smaller world z (nearer the camera,
    // which sits at z = -10 looking toward +z), then the later-created collider.
    std::vector<Collider*> OverlapPoint(Vec2 world, uint32_t layerMask = kAllLayers);
    Collider* TopmostColliderAt(Vec2 world, uint32_t layerMask = kAllLayers);
    // The object of the topmost collider under the point, triggers included; for the
    // input's hit testing.
    SceneObject* TopmostAt(Vec2 world);
    void SetTopmostKey(TopmostKey key);

    // Every collider the segment a -> b crosses, once each, nearest first: colliders
    // containing `a` come first (fraction 0), then by the fraction where the segment
    // enters them; ties by creation order.
    std::vector<LineHit> LineQuery(Vec2 a, Vec2 b, uint32_t layerMask = kAllLayers);

    // How many touching fixture contacts the pair has now (0 when not touching).
    int ContactCount(const Collider& a, const Collider& b) const;
    // Colliders without a body that are following their moved transform right now;
    // for tests and benchmarks.
    int MovingProxyCount() const;
    // Colliders without a body that joined with too many others in one step and are still
    // waiting to be built (see "Many colliders" above); for tests and benchmarks.
    int WaitingColliderCount() const;

    // Applies pending adds, removals and moves to Box2D. Steps and queries do this
    // themselves.
    void Sync();

    detail::PhysicsImpl& Impl() { return *impl_; }

private:
    std::unique_ptr<detail::PhysicsImpl> impl_;
};

}  // namespace cs
