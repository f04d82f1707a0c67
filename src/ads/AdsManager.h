// AdsManager: the one door through which scenes ask for adverts. This is the part of the
// facade that level mode calls today (banner switches when a play scene starts); every
// call is recorded in `calls`, in order, so tests can see what a scene asked for.
// One instance per run (static `Instance`); a duplicate destroys its own scene object.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

class AdsManager : public Behaviour {
public:
    static Handle<AdsManager> Instance;
    // True once the interval timer has run out; timed interstitials need it.
    static bool ShowAd;

    bool CanBannerHideBottom() const { return canBannerHideBottom_; }
    void SetCanBannerHideBottom(bool on) { canBannerHideBottom_ = on; }

    void ShowBannerTop();
    void HideBannerTop();
    void ShowBannerBottom();
    void HideBannerBottom();
    // Forgets the bottom banner's restore mark so it does not come back after an advert.
    void DisableLastActive();
    // The big banners the loading screen shows while it waits.
    void ShowBigBannnerAll();
    void HideBigBannnerAll();
    // The loading screen's interstitial (the Fixed one after the player left a play scene).
    void ShowVideoAdOnTimerOnLoading(const std::string& placement);
    void ShowVideoAdOnTimerOnLoadingFixed(const std::string& placement);

    // Operation names in call order.
    std::vector<std::string> calls;

    void OnCreated() override;
    void OnDestroyed() override;
    const OperationTable* Operations() const override;

private:
    bool canBannerHideBottom_ = false;
};

}  // namespace cs
