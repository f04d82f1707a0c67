/*
 * Emits particles by rate, in timed bursts or on request, moves them and hands them out as world
 * quads. Simulate first ages and moves the living particles, then advances the cycle clock and
 * calls EmitOne for whatever bursts and rate are due. EmitOne picks a particle's random values
 * once, at birth, and ParticlesForDrawing only reads the result. Play, Stop and Clear reach
 * descendants through ForTree. Enabling registers the system with the AnimationSystem, and
 * disabling removes it and drops its particles.
 */
#include "platform/anim/Particles.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimationSystem.h"
#include "platform/base/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"

namespace cs {
namespace {

constexpr float kMinCycle = 0.001f;    // seconds; shorter cycles are stretched to this
constexpr int kMaxCyclesPerStep = 64;  // guards a tiny looping cycle against a long step
// Rate emission counts floor(rate x time); the float frame steps add up to a hair under
// whole seconds, so a tiny allowance keeps "10 per second for 1 s" at 10.
constexpr double kRateAllowance = 1e-4;  // particles

Color Mul(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Vec2 Rotate(Vec2 v, float degrees) {
    float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

float FloatRange::Pick() const {
    return min == max ? min : Random::Range(min, max);
}

// One random value drives the whole blend, so the result lies on the line between the two colours.
Color ColorRange::Pick() const {
    return min == max ? min : Lerp(min, max, Random::Value());
}

// ---------------------------------------------------------------- control

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
    f(*this);
    if (!withChildren) return;
    // Children first collected: a call may change the hierarchy.
    std::vector<ParticleSystem*> below;
    std::vector<Transform*> stack(GetTransform().Children().begin(),
                                  GetTransform().Children().end());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        for (auto* p : t->Object().GetAll<ParticleSystem>()) below.push_back(p);
        for (auto* c : t->Children()) stack.push_back(c);
    }
    for (auto* p : below) f(*p);
}

void ParticleSystem::PlaySelf() {
    // A system already emitting keeps its place in the cycle, and a disabled descendant is left
    // alone.
    if (!IsActiveAndEnabled() || emitting_) return;
    emitting_ = true;
    time_ = 0;
    emittingTime_ = 0;
    // Reset together with emittingTime_: a count left at 50 would hold back a rate of 10 per
    // second for five seconds.
    emittedByRate_ = 0;
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) { p.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) { p.emitting_ = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

bool ParticleSystem::IsPlaying(bool withChildren) const {
    if (emitting_ || !particles_.empty()) return true;
    if (!withChildren) return false;
    bool any = false;
    // The cast is needed because ForTree is not const; the lambda only reads.
    const_cast<ParticleSystem*>(this)->ForTree(
        true, [&](ParticleSystem& p) { any = any || p.emitting_ || !p.particles_.empty(); });
    return any;
}

void ParticleSystem::Emit(int count) {
    if (!IsActiveAndEnabled()) return;
    for (int i = 0; i < count; ++i) EmitOne();
}

// ---------------------------------------------------------------- simulation

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    // The spread is centred on the direction: 90 with a spread of 30 gives angles from 75 to 105.
    float angle = direction + (spread > 0 ? Random::Range(-spread / 2, spread / 2) : 0.0f);
    Vec2 dir{std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)};
    Vec2 offset{};
    if (radius > 0) {
        // The square root spreads starts evenly over the area: a random value of 0.25 gives half
        // the radius, and the circle within that holds a quarter of the area.
        float r = radius * std::sqrt(Random::Value());
        float a = Random::Range(0.0f, 360.0f) * kDegToRad;
        offset = {r * std::cos(a), r * std::sin(a)};
    }
    float speed = startSpeed.Pick();
    if (simulationSpace == SimulationSpace::Local) {
        p.position = Vec3(offset);
        p.velocity = Vec3(dir * speed);
    } else {
        const Transform& t = GetTransform();
        Vec2 at = t.TransformPoint(offset);
        p.position = Vec3(at.x, at.y, t.Position().z);
        // Only the emitter's rotation is applied, so its scale moves the starting point but does
        // not change the speed.
        p.velocity = Vec3(Rotate(dir, t.Rotation()) * speed);
    }
    // A negative pick becomes 0, and such a particle is removed by the next step.
    p.lifetime = std::max(startLifetime.Pick(), 0.0f);
    p.startSize = startSize.Pick();
    p.size = p.startSize;
    p.rotation = startRotation.Pick();
    p.rotationSpeed = rotationSpeed.Pick();
    p.startColor = startColor.Pick();
    p.color =
        colorOverLifetimeEnabled ? Mul(p.startColor, colorOverLifetime.Evaluate(0)) : p.startColor;
    particles_.push_back(p);
}

void ParticleSystem::EmitBursts(float from, float to) {
    for (const ParticleBurst& b : bursts)
        for (int i = 0; i < std::max(1, b.cycles); ++i) {
            float at = b.time + i * b.interval;
            // The start is included and the end is not, so a burst on the border between two steps
            // fires once, in the later one.
            if (at >= from && at < to)
                for (int n = 0; n < b.count; ++n) EmitOne();
        }
}

void ParticleSystem::Simulate(float dt) {
    // Gravity pulls toward world -y whatever the emitter's rotation.
    Vec2 g{0, -gravity};
    // Local velocities need gravity in the emitter's frame: for an unscaled emitter turned by 90
    // degrees, world (0, -1) becomes (-1, 0).
    if (simulationSpace == SimulationSpace::Local)
        g = GetTransform().WorldMatrix().Inverse().ApplyVector(g);
    // Survivors are packed towards the front in their existing order; keep never passes i, so no
    // unread particle is overwritten.
    size_t keep = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity = p.velocity + Vec3(g * dt);
        // Uses the velocity just updated: with gravity 10 and dt 0.1, a resting particle moves 0.1
        // down in its first step.
        p.position = p.position + p.velocity * dt;
        p.rotation += p.rotationSpeed * dt;
        float life = p.lifetime > 0 ? p.age / p.lifetime : 1.0f;
        p.size = p.startSize * Lerp(1.0f, endSizeScale, life);
        p.color = colorOverLifetimeEnabled ? Mul(p.startColor, colorOverLifetime.Evaluate(life))
                                           : p.startColor;
        particles_[keep++] = p;
    }
    particles_.resize(keep);

    // The minimum keeps span above zero at the start of a cycle; with a duration of 0 the loop
    // would make no progress.
    float cycle = std::max(duration, kMinCycle);
    float remaining = dt;
    for (int guard = 0; emitting_ && remaining > 0 && guard < kMaxCyclesPerStep; ++guard) {
        // A step is split at the cycle's end: at 0.9 of a 1 second looping cycle, a dt of 0.3 runs
        // 0.1 here and 0.2 in the next cycle.
        float span = std::min(remaining, cycle - time_);
        float to = time_ + span;
        EmitBursts(time_, to);
        emittingTime_ += span;
        long want = static_cast<long>(std::floor(rateOverTime * emittingTime_ + kRateAllowance));
        // The count rises even when EmitOne drops a particle at the limit, so dropped particles
        // are not made up later.
        for (; emittedByRate_ < want; ++emittedByRate_) EmitOne();
        remaining -= span;
        time_ = to;
        if (time_ >= cycle) {
            if (looping)
                time_ = 0;
            else {
                time_ = cycle;
                emitting_ = false;
            }
        }
    }
}

void ParticleSystem::ParticlesForDrawing(std::vector<ParticleQuad>& out) const {
    const Transform& t = GetTransform();
    bool local = simulationSpace == SimulationSpace::Local;
    Vec3 s = t.LossyScale();
    // A quad has one size, so the two axis scales are averaged: (2, -4) gives 3. World particles
    // already have world sizes.
    float scale = local ? (std::fabs(s.x) + std::fabs(s.y)) / 2 : 1.0f;
    float rot = local ? t.Rotation() : 0.0f;
    float z = t.Position().z;
    for (const Particle& p : particles_) {
        ParticleQuad q;
        if (local) {
            Vec2 w = t.TransformPoint(p.position.xy());
            q.position = Vec3(w.x, w.y, z + p.position.z);
        } else {
            q.position = p.position;
        }
        q.size = p.size * scale;
        q.rotation = p.rotation + rot;
        q.color = p.color;
        out.push_back(q);
    }
}

// ---------------------------------------------------------------- hooks

void ParticleSystem::OnEnabled() {
    Object().GetEngine().System<AnimationSystem>().Add(this);
    if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisabled() {
    Object().GetEngine().System<AnimationSystem>().Remove(this);
    emitting_ = false;
    particles_.clear();
}

const OperationTable* ParticleSystem::Operations() const {
    // Built once and shared by all instances. The Op wrappers take no argument and use the
    // default, so these operations include descendants.
    static const OperationTable table = OperationTable::Of<ParticleSystem>()
                                            .Add("Play", &ParticleSystem::OpPlay)
                                            .Add("Stop", &ParticleSystem::OpStop)
                                            .Add("Clear", &ParticleSystem::OpClear);
    return &table;
}

}  // namespace cs
