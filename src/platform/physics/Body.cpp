/*
 * Keeps a body's settings in its own fields and passes changes on to the physics world while the
 * body has a record there. Enabling adds the body; disabling, or destroying it, removes it.
 * Without a record the setters only store their values.
 */
#include "platform/physics/Body.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsImpl.h"
#include "platform/physics/PhysicsWorld.h"

namespace cs {
namespace {
detail::PhysicsImpl* OwnerOf(void* rec) {
    return rec ? static_cast<detail::BodyRec*>(rec)->owner : nullptr;
}
}  // namespace

Body::~Body() {
    // Goes through the record's owner, so neither the object nor the engine has to be reached
    // during destruction.
    if (auto* w = OwnerOf(rec_)) w->RemoveBody(*this);
}

PhysicsWorld& Body::World() const {
    return Object().GetEngine().System<PhysicsWorld>();
}

void Body::OnEnabled() {
    World().Impl().AddBody(*this);
}

void Body::OnDisabled() {
    if (auto* w = OwnerOf(rec_)) w->RemoveBody(*this);
}

// A body in the world is taken out and added again around the change; otherwise only the type is
// stored.
void Body::SetType(BodyType type) {
    if (type == type_) return;
    auto* w = OwnerOf(rec_);
    if (w) w->RemoveBody(*this);
    type_ = type;
    if (w) w->AddBody(*this);
}

Vec2 Body::Velocity() const {
    auto* w = OwnerOf(rec_);
    return w ? w->BodyVelocity(*this) : velocity_;
}

void Body::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (auto* w = OwnerOf(rec_)) {
        // The simulation may have changed the spin since it was stored, so it is read back before
        // the body is handed over.
        angularVelocity_ = w->BodyAngularVelocity(*this);
        w->BodyVelocityChanged(*this);
    }
}

float Body::AngularVelocity() const {
    auto* w = OwnerOf(rec_);
    return w ? w->BodyAngularVelocity(*this) : angularVelocity_;
}

void Body::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (auto* w = OwnerOf(rec_)) {
        velocity_ = w->BodyVelocity(*this);
        w->BodyVelocityChanged(*this);
    }
}

void Body::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (auto* w = OwnerOf(rec_)) w->ApplyBodySettings(*this);
}

void Body::SetMass(float kilograms) {
    mass_ = kilograms;
    if (auto* w = OwnerOf(rec_)) w->ApplyBodySettings(*this);
}

void Body::SetFreezeRotation(bool on) {
    freezeRotation_ = on;
    if (auto* w = OwnerOf(rec_)) w->ApplyBodySettings(*this);
}

void Body::AddForce(Vec2 newtons) {
    // Forces add up until they are used: 2 and then 3 newtons leave 5 pending.
    pendingForce_ = pendingForce_ + newtons;
    if (auto* w = OwnerOf(rec_)) w->BodyForce(*this);
}

void Body::AddImpulse(Vec2 newtonSeconds) {
    pendingImpulse_ = pendingImpulse_ + newtonSeconds;
    if (auto* w = OwnerOf(rec_)) w->BodyForce(*this);
}

}  // namespace cs
