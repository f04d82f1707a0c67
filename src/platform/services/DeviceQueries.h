// What the game asks of the device. For now network reachability: whether the device
// reports a way to reach the internet (not whether a host answers). It reads true until
// someone switches it off; the scenario command `device internet off` does, so the
// no-internet panels can be played.
#pragma once

#include "platform/core/Engine.h"

namespace cs {

class DeviceQueries : public EngineSystem {
public:
    bool InternetReachable() const { return internetReachable_; }
    void SetInternetReachable(bool reachable) { internetReachable_ = reachable; }

private:
    bool internetReachable_ = true;
};

}  // namespace cs
