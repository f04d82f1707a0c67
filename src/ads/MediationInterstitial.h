// MediationInterstitial: the mediation network's interstitials. Until the mediation layer is
// built it answers that nothing is ready, so the loading screen shows its big banner.
#pragma once

namespace cs {

class MediationInterstitial {
public:
    static bool CheckIfAdsAvailableMediationInter() { return false; }
    static bool IsInterstitialAvailable() { return false; }
};

}  // namespace cs
