// Steps every enabled animator and every live particle system once a frame, in the tween
// stage (after timed routines, before physics): animators first, then particles. Behaviours
// register themselves when enabled and leave when disabled; one enabled during the step is
// first stepped in the next frame. The renderer reads ParticleSystems() to draw particles.
// The lists hold plain pointers on purpose (they are walked every frame): a behaviour is
// always disabled before it is destroyed, so nothing in them outlives its registration.
#pragma once

#include <vector>

#include "platform/core/Engine.h"

namespace cs {

class Animator;
class ParticleSystem;

class AnimationSystem : public EngineSystem {
public:
    void Add(Animator* a);
    void Remove(Animator* a);
    void Add(ParticleSystem* p);
    void Remove(ParticleSystem* p);

    void Step(FrameStage stage, float dt) override;

    // Enabled particle systems (with particles or not), in the order they were enabled.
    std::vector<ParticleSystem*> ParticleSystems() const;
    size_t AnimatorCount() const;

    // The running engine's system, or null.
    // Never null: the boot step installs it (its absence asserts).
    static AnimationSystem* Of(Engine& engine) { return &engine.System<AnimationSystem>(); }

private:
    std::vector<Animator*> animators_;
    std::vector<ParticleSystem*> particles_;
    bool stepping_ = false;
};

// Adds the animation system to the engine (tween stage, after the systems added before it).
AnimationSystem& InstallAnimation(Engine& engine);

}  // namespace cs
