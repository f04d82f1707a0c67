// MenuMusic: starts the background tune (SoundManager.BG, through PlayBGMusic, so not while
// "Musicoff" is 1) the first time a menu scene opens in a run, and never again: later scenes
// leave the music as it is, playing or stopped by the music switch.
#pragma once

#include "platform/core/Behaviour.h"

namespace cs {

class MenuMusic : public Behaviour {
public:
    // Whether a menu has already had its one chance to start the music in this run.
    static bool Started;

    void OnStarted() override;
};

}  // namespace cs
