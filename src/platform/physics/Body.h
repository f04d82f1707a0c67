// A rigid body: carries the colliders of its object and of descendants that have no
// body of their own. Dynamic bodies fall under the world gravity and collide; the
// physics step writes their position and rotation back to the transform. Kinematic
// bodies move by their velocity or by code and push dynamic bodies without being
// pushed. Static bodies stay where the transform puts them.
//
// Values set before the body joins the world (it joins at the next physics step or
// query) are kept and applied then.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace cs {

class PhysicsWorld;
namespace detail {
class PhysicsImpl;
}

enum class BodyType { Static, Kinematic, Dynamic };

constexpr float kDefaultBodyMass = 1.0f;  // kilograms

class Body : public Behaviour {
public:
    Body() = default;
    explicit Body(BodyType type) : type_(type) {}
    ~Body() override;

    BodyType Type() const { return type_; }
    // Re-creates the body at the next step; its contacts carry over.
    void SetType(BodyType type);

    Vec2 Velocity() const;  // world units per second
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const;  // degrees per second, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    float Mass() const { return mass_; }  // spread over the colliders by their area
    void SetMass(float kilograms);
    bool FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool on);

    // Dynamic bodies only; a force acts over the next step, an impulse at once.
    void AddForce(Vec2 newtons);
    void AddImpulse(Vec2 newtonSeconds);
    bool InWorld() const { return rec_ != nullptr; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class detail::PhysicsImpl;
    PhysicsWorld& World() const;

    BodyType type_ = BodyType::Dynamic;
    Vec2 velocity_{};
    float angularVelocity_ = 0;
    float gravityScale_ = 1;
    float mass_ = kDefaultBodyMass;
    bool freezeRotation_ = false;
    Vec2 pendingForce_{};
    Vec2 pendingImpulse_{};
    void* rec_ = nullptr;  // the world's record while in the world
};

}  // namespace cs
