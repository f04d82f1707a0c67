// Small shared helpers for game behaviours: a delayed action on a behaviour, and the
// typewriter (HelperFunctions::TypeWriter, in effects/TypeWriter.h).
#pragma once

#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/time/Routine.h"

namespace cs {

// A shared cache of wait objects by duration, so that frequent waits of the same
// length do not make a new wait object each time.
class WaitFor {
public:
    static const WaitSeconds& Seconds(float seconds);
    static size_t CachedCount();
};

class HelperFunctions {
public:
    class TypeWriter;

    // Starts on `owner` a timed routine that waits `time` seconds and then calls `action`
    // once (with the shared WaitFor object when `useCachedWaits`); the routine stops with its
    // behaviour. Returns its id (0 when the owner's
    // object is inactive and nothing was started).
    static RoutineId Invoke(Behaviour& owner, std::function<void()> action, float time,
                            bool useCachedWaits = true);
};

}  // namespace cs
