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

SceneObject& Collision::OtherObject() const {
    return otherBody ? otherBody->Object() : other->Object();
}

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

// ---------------------------------------------------------------- shapes

void BoxCollider::SetSize(Vec2 size) {
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

ColliderShape BoxCollider::LocalShape() const {
    Vec2 h = size_ * 0.5f;
    Vec2 o = Offset();
    ColliderShape s;
    s.points = {{o.x - h.x, o.y - h.y},
                {o.x + h.x, o.y - h.y},
                {o.x + h.x, o.y + h.y},
                {o.x - h.x, o.y + h.y}};
    return s;
}

void CircleCollider::SetRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

ColliderShape CircleCollider::LocalShape() const {
    ColliderShape s;
    s.circle = true;
    s.center = Offset();
    s.radius = radius_;
    return s;
}

PolygonCollider::PolygonCollider()
    : points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}} {}

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

ColliderShape PolygonCollider::LocalShape() const {
    ColliderShape s;
    s.points.reserve(points_.size());
    for (Vec2 p : points_) s.points.push_back(p + Offset());
    return s;
}

}  // namespace cs
