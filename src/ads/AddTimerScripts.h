// AddTimerScripts: the short on-screen countdown before an in-game interstitial. Until the
// advert sources exist no interstitial is ever available, so the countdown never starts and
// ShowTimerCountDownShort answers false (callers then wait their shorter delay).
#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

class AddTimerScripts : public Behaviour {
public:
    static Handle<AddTimerScripts> Instance;

    std::string AdPlacemnt;  // placement of the pending in-game countdown

    // True when the in-game countdown started.
    bool ShowTimerCountDownShort(const std::string& placement);

    void OnCreated() override;
};

}  // namespace cs
