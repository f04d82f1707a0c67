// RewardedVideoAdCaller: an item the player unlocks for good by watching a rewarded video. Its
// unlock is the store key named after the item's own object (the same key a coin unlock of that
// item would use). Locked, the item takes no presses and shows its video badge; its video button
// calls WatchRewardedVideo, and the advert facade pays a watched video to VideoWatches.
//
// A fresh unlock (the video watched) celebrates and, for an item without a tick, presses the
// item's button so the player gets what they paid for. An item already unlocked when it starts
// only takes its unlocked look: nothing is pressed and nothing celebrates again.
// All references are optional; with IsTick, tickBtn must be set.
#pragma once

#include "platform/anim/Animator.h"
#include "platform/anim/Particles.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

class RewardedVideoAdCaller : public Behaviour {
public:
    static constexpr float kMinAnimSpeed = 0.85f;  // an unlocked item's animator speed range
    static constexpr float kMaxAnimSpeed = 1.0f;

    Handle<SceneObject> childDrag;  // with ischild: the first child, found at start
    Handle<SceneObject> videoicon;  // the video badge, destroyed by the unlock
    bool ischild = false;
    bool toy1 = false;  // kept for the scenes; nothing reads them
    bool toy2 = false;
    bool IsAnimator = false;
    bool IsTick = false;
    Handle<cs::Animator> Anim;
    Handle<SceneObject> tickBtn;
    Handle<ParticleSystem> Particle;  // with an audio source on its object

    void WatchRewardedVideo();
    void VideoWatches();

    void OnEnabled() override;
    void OnStarted() override;
    void RequireFields(RequiredFields& fields) const override;
    const OperationTable* Operations() const override;

private:
    // The unlock; `fresh` when the video was just watched, not when the scene starts.
    void Unlock(bool fresh);
};

}  // namespace cs
