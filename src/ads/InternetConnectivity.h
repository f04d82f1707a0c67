// InternetConnectivity: the quick check before a rewarded request or a mediation
// interstitial, on the connectivity service. A check waits for the service's answer in 0.05 s
// steps while less than `timeOut` seconds of frame time have passed. Answered in time, the
// callback hears (echo time < `ping`, echo time): exactly `ping` ms is too slow. Not answered
// within `timeOut`, it hears (false, ...). A request made while a check runs is answered with
// that check's result when it ends; it is never dropped.
//
// `ping` and `CanCheckInterConnection` come from the remote settings ("PingThreshold",
// "cancheckinternet"). One per run (static `_instance`, the first one made).
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

class InternetConnectivity : public Behaviour {
public:
    using Callback = std::function<void(bool reachable, int ping)>;
    static constexpr float kStepSeconds = 0.05f;

    static Handle<InternetConnectivity> _instance;

    float timeOut = 1.0f;  // seconds of frame time a check may take
    int ping = 130;        // milliseconds; an echo must be faster
    float tempTime = 0;    // seconds waited by the running check
    bool busy = false;     // a check is running
    bool CanCheckInterConnection = false;

    void CheckInternetConnection(Callback callback);

    void OnCreated() override;
    void OnDestroyed() override;

private:
    Routine WaitForEcho();
    void Finish();

    std::vector<Callback> waiting_;
    bool answered_ = false;
    int echoMilliseconds_ = 0;
    bool echoReached_ = false;
    int check_ = 0;  // which check a service answer belongs to
};

}  // namespace cs
