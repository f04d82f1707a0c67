// RewardAnim: when it starts it plays its object's animator at a random speed between 0.9 and
// 1, so that several reward pictures animated by the same clip drift out of step.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

class Animator;

class RewardAnim : public Behaviour {
public:
    static constexpr float kSlowest = 0.9f, kFastest = 1.0f;  // playback speeds

    // The animator on the same object; taken from the object when the behaviour starts.
    Handle<Animator> Anim;

    void OnStarted() override;
};

}  // namespace cs
