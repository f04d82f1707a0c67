/*
 * Keeps the lists of enabled animators and particle systems and steps them by index. Hooks and
 * events run during a step may add or remove entries, so removal only blanks a slot while
 * stepping_ is set, and the blanks are squeezed out at the end. Readers of the lists therefore
 * have to skip nulls.
 */
#include "platform/anim/AnimationSystem.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/anim/Particles.h"

namespace cs {
namespace {

template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    // A second registration is ignored, or the item would be stepped twice a frame.
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// During a step a removed entry becomes null (the step walks the list by index).
template <class T>
void RemoveFrom(std::vector<T*>& list, T* item, bool stepping) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    if (stepping)
        *it = nullptr;
    else
        list.erase(it);
}

template <class T>
void Compact(std::vector<T*>& list) {
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

}  // namespace

void AnimationSystem::Add(Animator* a) {
    AddOnce(animators_, a);
}
void AnimationSystem::Remove(Animator* a) {
    RemoveFrom(animators_, a, stepping_);
}
void AnimationSystem::Add(ParticleSystem* p) {
    AddOnce(particles_, p);
}
void AnimationSystem::Remove(ParticleSystem* p) {
    RemoveFrom(particles_, p, stepping_);
}

void AnimationSystem::Step(FrameStage, float dt) {
    stepping_ = true;
    // The count is fixed first, so an animator appended during the loop waits for the next frame.
    size_t n = animators_.size();
    for (size_t i = 0; i < n; ++i)
        if (Animator* a = animators_[i]) a->Advance(dt);
    // Counted only after the animators have run, so a particle system that one of them has just
    // enabled is simulated in this same frame.
    n = particles_.size();
    for (size_t i = 0; i < n; ++i)
        if (ParticleSystem* p = particles_[i]) p->Simulate(dt);
    // Cleared before compacting, so later removals erase their entry directly again.
    stepping_ = false;
    Compact(animators_);
    Compact(particles_);
}

std::vector<ParticleSystem*> AnimationSystem::ParticleSystems() const {
    std::vector<ParticleSystem*> out;
    // A call made in the middle of a step can meet blanked slots.
    for (auto* p : particles_)
        if (p) out.push_back(p);
    return out;
}

size_t AnimationSystem::AnimatorCount() const {
    return static_cast<size_t>(std::count_if(animators_.begin(), animators_.end(),
                                             [](Animator* a) { return a != nullptr; }));
}

AnimationSystem& InstallAnimation(Engine& engine) {
    return engine.AddSystem<AnimationSystem>(std::make_unique<AnimationSystem>(),
                                             {FrameStage::Tweens});
}

}  // namespace cs
