// How the tween helpers repeat: not at all, from the start again, or back and forth.
#pragma once

#include "platform/tween/Tween.h"

namespace cs {

enum class TweenLoop { None, Loop, PingPong };

// Sets the loops of a tween made by a helper (a looping one runs until it is killed).
void ApplyLoop(Tween& tween, TweenLoop loop);

}  // namespace cs
