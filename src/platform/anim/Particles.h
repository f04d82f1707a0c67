// ParticleSystem: a behaviour that emits and simulates simple 2D particles. Simulation is
// stepped by the AnimationSystem, after the animators; ParticlesForDrawing() hands them over
// as world quads, which platform/anim/draw/ParticleDrawing draws through the renderer.
//
//  - Play starts emitting (a system already emitting goes on); Stop ends the emission and
//    lets living particles finish; Clear removes the living particles. Each acts on the
//    systems of the object's descendants too unless withChildren is false.
//  - IsPlaying is true while the system emits or any of its particles lives.
//  - A cycle lasts `duration` seconds; a looping system starts the next cycle at once, a
//    system that does not loop stops emitting at the end of its cycle. Bursts fire at their
//    time in every cycle; the rate emits floor(rate x emitting time) particles in all.
//  - Each step first ages, moves and removes particles (age >= lifetime), then emits new
//    ones at age 0. No more than maxParticles live at once; emission beyond that is dropped.
//  - The colour of a particle is its start colour times colourOverLifetime (when enabled)
//    at age / lifetime.
//  - Disabling the behaviour or deactivating the object stops it and clears its particles;
//    with playOnAwake it plays whenever it becomes enabled (the default, so that showing a
//    celebration object starts its particles).
#pragma once

#include <string>
#include <vector>

#include "platform/anim/Gradient.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace cs {

// A value picked uniformly in [min, max] for each particle.
struct FloatRange {
    float min = 0, max = 0;
    FloatRange() = default;
    FloatRange(float v) : min(v), max(v) {}
    FloatRange(float lo, float hi) : min(lo), max(hi) {}
    float Pick() const;
};

// A colour picked between two colours for each particle.
struct ColorRange {
    Color min{}, max{};
    ColorRange() = default;
    ColorRange(Color c) : min(c), max(c) {}
    ColorRange(Color a, Color b) : min(a), max(b) {}
    Color Pick() const;
};

struct ParticleBurst {
    float time = 0;          // seconds into the cycle
    int count = 1;           // particles per burst
    int cycles = 1;          // times it repeats in a cycle
    float interval = 0.01f;  // seconds between repeats
};

enum class SimulationSpace {
    Local,  // particles move with the emitter
    World,  // particles stay where they were emitted
};

struct Particle {
    Vec3 position{};  // in the simulation space (emitter's frame for Local)
    Vec3 velocity{};  // units per second, same space
    float startSize = 1;
    float size = 1;           // world units (before the emitter's scale in Local space)
    float rotation = 0;       // degrees
    float rotationSpeed = 0;  // degrees per second
    Color startColor{};
    Color color{};
    float age = 0;       // seconds
    float lifetime = 1;  // seconds
};

// What the renderer needs of one particle: a quad centred at position.
struct ParticleQuad {
    Vec3 position{};     // world
    float size = 1;      // world units, the quad's side
    float rotation = 0;  // degrees about z
    Color color{};
};

class ParticleSystem : public Behaviour {
public:
    // ---- main ----
    float duration = 5;  // seconds per cycle
    bool looping = true;
    bool playOnAwake = true;
    FloatRange startLifetime{5};  // seconds
    FloatRange startSpeed{5};     // units per second
    FloatRange startSize{1};      // world units
    FloatRange startRotation{0};  // degrees
    FloatRange rotationSpeed{0};  // degrees per second
    ColorRange startColor{Color{}};
    float gravity = 0;  // units per second squared, toward world -y
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;

    // ---- emission ----
    float rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts;

    // ---- shape: a cone in the emitter's frame ----
    float direction = 90;  // degrees; 90 = the emitter's +y
    float spread = 0;      // degrees, the whole opening of the cone
    float radius = 0;      // particles start anywhere in a circle this big (emitter units)

    // ---- over lifetime ----
    bool colorOverLifetimeEnabled = false;
    Gradient colorOverLifetime;
    float endSizeScale = 1;  // size factor reached at the end of a life (linear)

    // ---- drawing hints for the renderer ----
    int sortingLayer = 0;
    int sortingOrder = 0;
    std::string texture;  // "" = a soft round dot

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    bool IsPlaying(bool withChildren = true) const;
    bool IsEmitting() const { return emitting_; }
    // Emits `count` particles now (also while stopped, on an active system).
    void Emit(int count);
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // Seconds into the current cycle.
    float Time() const { return time_; }

    // Appends this system's particles as world quads.
    void ParticlesForDrawing(std::vector<ParticleQuad>& out) const;

    // One step of dt seconds. Called by the AnimationSystem.
    void Simulate(float dt);

    void OnEnabled() override;
    void OnDisabled() override;
    const OperationTable* Operations() const override;

private:
    void OpPlay() { Play(); }
    void OpStop() { Stop(); }
    void OpClear() { Clear(); }
    template <class F>
    void ForTree(bool withChildren, F&& f);
    void PlaySelf();
    void EmitOne();
    void EmitBursts(float from, float to);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float time_ = 0;           // seconds into the cycle
    double emittingTime_ = 0;  // seconds emitted since Play, all cycles
    long emittedByRate_ = 0;
};

}  // namespace cs
