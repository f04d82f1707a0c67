/*
 * Runs delayed actions as routines on the caller's behaviour, taking the wait objects from a map
 * shared by all callers.
 */
#include "effects/HelperFunctions.h"

#include <map>

#include "platform/core/ResetList.h"

namespace cs {
namespace {
std::map<float, WaitSeconds>& Cache() {
    static std::map<float, WaitSeconds> cache;
    return cache;
}
ResetEntry resetCache{[] { Cache().clear(); }};

// Both parameters are taken by value because the routine outlives the call that started it.
Routine WaitThenCall(std::function<void()> action, WaitSeconds wait) {
    co_await wait;
    action();
}
}  // namespace

const WaitSeconds& WaitFor::Seconds(float seconds) {
    // Durations match only when the floats are exactly equal.
    auto it = Cache().find(seconds);
    if (it == Cache().end()) it = Cache().emplace(seconds, WaitSeconds{seconds}).first;
    return it->second;
}

size_t WaitFor::CachedCount() {
    return Cache().size();
}

RoutineId HelperFunctions::Invoke(Behaviour& owner, std::function<void()> action, float time,
                                  bool useCachedWaits) {
    // The wait is copied, so clearing the cache does not touch a routine already waiting.
    WaitSeconds wait = useCachedWaits ? WaitFor::Seconds(time) : WaitSeconds{time};
    return owner.StartRoutine(WaitThenCall(std::move(action), wait));
}

}  // namespace cs
