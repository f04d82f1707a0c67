/*
 * Ties a collider to its record in the physics world. Enabling it makes the record, disabling or
 * destroying it removes the record, and in between the setters tell the record's owner what
 * changed. Outside the world rec_ is null, so OwnerOf gives null and those calls do nothing.
 */
#include "platform/physics/Collider.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Body.h"
#include "platform/physics/PhysicsImpl.h"
#include "platform/physics/PhysicsWorld.h"

namespace cs {
namespace {
uint64_t g_nextSerial = 0;
detail::PhysicsImpl* OwnerOf(void* rec) {
    return rec ? static_cast<detail::ColliderRec*>(rec)->owner : nullptr;
}
}  // namespace

Collider::Collider() : serial_(++g_nextSerial) {}

Collider::~Collider() {
    if (auto* w = OwnerOf(rec_)) w->RemoveCollider(*this, true);
}

PhysicsWorld& Collider::World() const {
    return Object().GetEngine().System<PhysicsWorld>();
}

void Collider::OnEnabled() {
    World().Impl().AddCollider(*this);
}

void Collider::OnDisabled() {
    if (auto* w = OwnerOf(rec_)) w->RemoveCollider(*this);
}

void Collider::OnDestroyed() {
    World().Impl().ForgetCollider(*this);
}

void Collider::SetOffset(Vec2 offset) {
    if (offset == offset_) return;
    offset_ = offset;
    ShapeChanged();
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == trigger_) return;
    trigger_ = trigger;
    // A pair stores at its first contact whether it is a trigger pair, so the collider leaves and
    // rejoins instead of changing the flag on running contacts.
    if (auto* w = OwnerOf(rec_)) {
        w->RemoveCollider(*this);
        w->AddCollider(*this);
    }
}

int Collider::Layer() const {
    return Object().Layer();
}

Body* Collider::AttachedBody() const {
    auto* w = OwnerOf(rec_);
    return w ? w->AttachedBody(*this) : nullptr;
}

bool Collider::OverlapPoint(Vec2 world) {
    auto* w = OwnerOf(rec_);
    return w && w->TestPoint(*this, world);
}

void Collider::ShapeChanged() {
    if (auto* w = OwnerOf(rec_)) w->ShapeChanged(*this);
}

}  // namespace cs
