// What the game asks of the device: network reachability (whether the device reports a way
// to reach the internet, not whether a host answers; true until someone switches it off, as
// the scenario command `device internet off` does, so the no-internet panels can be played),
// and the operating system's description and the memory in megabytes, which the advert
// managers test (tests set a small old phone to see them refuse).
#pragma once

#include <string>
#include <utility>

#include "platform/core/Engine.h"

namespace cs {

class DeviceQueries : public EngineSystem {
public:
    bool InternetReachable() const { return internetReachable_; }
    void SetInternetReachable(bool reachable) { internetReachable_ = reachable; }
    const std::string& OperatingSystem() const { return operatingSystem_; }
    int MemoryMegabytes() const { return memoryMegabytes_; }
    void SetDevice(std::string operatingSystem, int memoryMegabytes) {
        operatingSystem_ = std::move(operatingSystem);
        memoryMegabytes_ = memoryMegabytes;
    }

private:
    bool internetReachable_ = true;
    std::string operatingSystem_ = "Linux desktop";
    int memoryMegabytes_ = 4096;
};

}  // namespace cs
