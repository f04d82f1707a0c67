// MediationInterstitial: the mediation network's interstitials, on the simulated mediation
// network. The network keeps one interstitial loading or loaded: asking whether one is
// ready starts a load when there is neither, and a closed one starts the next.
#pragma once

#include <string>

namespace cs {

class MediationInterstitial {
public:
    // The mediation network has an interstitial ready (no device tests).
    static bool CheckIfAdsAvailableMediationInter();
    static bool IsInterstitialAvailable() { return CheckIfAdsAvailableMediationInter(); }
    // Records the placement, then shows the mediation interstitial if one is ready, else
    // AdMob's if AdMob has one. True when one went up.
    static bool ShowInterstitial(const std::string& placement);
};

}  // namespace cs
