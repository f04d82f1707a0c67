// The advert countdowns a scene carries: the idle interstitial's countdown and the one before
// an in-game interstitial (AddTimerScripts), each a small panel over the scene's canvas with
// a big digit, hidden until its countdown runs.
#pragma once

#include "platform/core/Engine.h"

namespace cs {

class AddTimerScripts;

// Adds them on a canvas of their own ("AdvertCanvas"), drawn above the scene's interface.
AddTimerScripts& AddAdvertTimers(Engine& engine);

}  // namespace cs
