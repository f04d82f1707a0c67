// StopConfetti: a short celebration burst that removes itself: its object is destroyed 0.5 s
// after the behaviour starts.
#pragma once

#include "platform/core/Behaviour.h"

namespace cs {

class StopConfetti : public Behaviour {
public:
    static constexpr float kLifetime = 0.5f;  // seconds from start

    void OnStarted() override;
};

}  // namespace cs
