// DontDestroyScript: once started, its scene object lives for the whole run and the screen
// is kept awake; playTabSound plays its tap source.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

class DontDestroyScript : public Behaviour {
public:
    Handle<AudioSource> tapSound;

    void OnStarted() override;
    void playTabSound();

    const OperationTable* Operations() const override;
};

// A marker on a scene object; it does nothing.
class DontDestroyPanals : public Behaviour {};

}  // namespace cs
