/*
 * Forwards each call to the one PhysicsImpl that the world owns, converting vectors only for
 * gravity, so pending changes, stepping and query order are all handled behind impl_.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsImpl.h"

namespace cs {

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<detail::PhysicsImpl>()) {}
// Defaulted here rather than in the header because unique_ptr needs the complete PhysicsImpl to
// delete it, and the header only forward-declares it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step(FrameStage stage, float dt) {
    // Calls for other stages fall through without effect; stepping on them too would advance the
    // simulation several times a frame.
    if (stage == FrameStage::Physics) impl_->StepWorld(dt);
}

Vec2 PhysicsWorld::Gravity() const {
    b2Vec2 g = impl_->world.GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    impl_->world.SetGravity(b2Vec2(gravity.x, gravity.y));
}

std::vector<Collider*> PhysicsWorld::OverlapPoint(Vec2 world, uint32_t layerMask) {
    return impl_->OverlapPoint(world, layerMask);
}

Collider* PhysicsWorld::TopmostColliderAt(Vec2 world, uint32_t layerMask) {
    auto all = impl_->OverlapPoint(world, layerMask);
    // Relies on OverlapPoint sorting topmost first; an empty result gives null.
    return all.empty() ? nullptr : all.front();
}

SceneObject* PhysicsWorld::TopmostAt(Vec2 world) {
    // Passes no mask, so the kAllLayers default applies.
    Collider* c = TopmostColliderAt(world);
    return c ? &c->Object() : nullptr;
}

void PhysicsWorld::SetTopmostKey(TopmostKey key) {
    impl_->topmostKey = std::move(key);
}

std::vector<LineHit> PhysicsWorld::LineQuery(Vec2 a, Vec2 b, uint32_t layerMask) {
    return impl_->LineQuery(a, b, layerMask);
}

int PhysicsWorld::ContactCount(const Collider& a, const Collider& b) const {
    return impl_->ContactCount(a, b);
}

int PhysicsWorld::MovingProxyCount() const {
    return impl_->ProxyCount();
}

int PhysicsWorld::WaitingColliderCount() const {
    return impl_->WaitingCount();
}

void PhysicsWorld::Sync() {
    impl_->Sync();
}

}  // namespace cs
