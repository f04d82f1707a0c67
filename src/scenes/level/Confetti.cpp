/*
 * Sets up a one-shot confetti emitter that works by bursts alone and returns it, so a caller can
 * still adjust it.
 */
#include "scenes/level/Confetti.h"

#include "platform/anim/Particles.h"
#include "platform/core/SceneObject.h"

namespace cs {

ParticleSystem& AddConfettiShower(SceneObject& confetti) {
    auto& particles = confetti.Add<ParticleSystem>();
    particles.looping = false;
    particles.duration = 2.5f;
    particles.rateOverTime = 0;
    // With no steady rate, these two bursts make all 120 pieces; both start times must stay inside
    // the 2.5-second duration.
    particles.bursts = {{0, 70}, {0.35f, 50}};
    particles.startLifetime = {1.6f, 2.6f};
    particles.startSpeed = {3.0f, 6.5f};
    particles.startSize = {0.09f, 0.18f};
    particles.startRotation = {0, 360};
    particles.rotationSpeed = {-360, 360};
    particles.startColor = {Color::Hex("#FF6FA5"), Color::Hex("#7FD8FF")};
    particles.gravity = 5;
    particles.direction = 90;
    particles.spread = 140;
    particles.radius = 0.3f;
    particles.endSizeScale = 0.6f;
    particles.simulationSpace = SimulationSpace::World;
    particles.sortingOrder = kConfettiOrder;
    return particles;
}

}  // namespace cs
