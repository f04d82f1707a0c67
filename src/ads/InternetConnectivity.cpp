/*
 * Answers whether the network responds quickly enough, sharing one running check among all callers
 * who ask meanwhile. The service's answer is only stored by its callback; the WaitForEcho routine
 * notices it or gives up, and Finish then tells every waiting caller.
 */
#include "ads/InternetConnectivity.h"

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/ResetList.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Singleton.h"
#include "platform/services/Connectivity.h"

namespace cs {

Handle<InternetConnectivity> InternetConnectivity::_instance;

namespace {
ResetEntry resetConnectivity{[] { InternetConnectivity::_instance = nullptr; }};
}  // namespace

void InternetConnectivity::OnCreated() {
    ClaimSingleton(_instance, *this);
}

void InternetConnectivity::OnDestroyed() {
    if (_instance.Get() == this) _instance = nullptr;
}

void InternetConnectivity::CheckInternetConnection(Callback callback) {
    waiting_.push_back(std::move(callback));
    if (busy) return;  // the running check answers this one too
    busy = true;
    answered_ = false;
    tempTime = 0;
    // Numbers the check so a late answer cannot pass for a newer one: if check 1 gave up and check
    // 2 is running, an answer carrying 1 is ignored.
    const int check = ++check_;
    Handle<InternetConnectivity> self = this;
    Object().GetEngine().System<Connectivity>().Check([self, check](bool reachable, int ms) {
        InternetConnectivity* me = self.Get();
        // An answer after its check gave up belongs to nobody.
        if (!me || me->check_ != check || !me->busy) return;
        me->answered_ = true;
        me->echoReached_ = reachable;
        me->echoMilliseconds_ = ms;
    });
    StartRoutine(WaitForEcho());
}

Routine InternetConnectivity::WaitForEcho() {
    Engine& engine = Object().GetEngine();
    const double start = engine.GetClock().Now();
    while (!answered_ && tempTime < timeOut) {
        co_await WaitSeconds{kStepSeconds};
        // Measured from the start and not summed from steps, so long frames count in full.
        tempTime = static_cast<float>(engine.GetClock().Now() - start);
    }
    Finish();
}

void InternetConnectivity::Finish() {
    busy = false;
    const bool answered = answered_;
    const int echo = answered ? echoMilliseconds_ : -1;
    Log::Info(Str("Ping is : ", echo));
    // An answer noticed at or after the limit is still too late: 80 ms seen at 1.02 s gives
    // (false, 80), while no answer gives (false, -1).
    const bool timedOut = !answered || tempTime >= timeOut;
    tempTime = 0;
    const bool fastEnough = !timedOut && echoReached_ && echo < ping;
    // Emptied before the calls, with busy already false, so a callback may start a new check
    // without altering the list being walked.
    std::vector<Callback> callbacks;
    callbacks.swap(waiting_);
    for (Callback& callback : callbacks)
        if (callback) callback(fastEnough, echo);
}

}  // namespace cs
