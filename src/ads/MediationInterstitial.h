// MediationInterstitial: the mediation layer's interstitials, in front of the simulated
// mediation network. It keeps one interstitial loading or loaded
// once the mediation SDK runs (MediationInitialization): asking whether one is ready starts a
// load when there is neither, and a closed one starts the next. A show takes the mediation
// interstitial when one is ready, else AdMob's; whichever shows restarts the facade's interval
// timer. A mediation show that fails asks AdMob for its interstitial instead. Paid mediation
// impressions are reported as "ad_impression" (platform "ironSource") and as revenue.
// The rewarded side is MediationRewardedVideo.
#pragma once

#include <string>

namespace cs {

class MediationInterstitial {
public:
    // The mediation network has an interstitial ready (no device tests); starts a load when
    // none is ready or loading.
    static bool CheckIfAdsAvailableMediationInter();
    // The same, on a valid device with the mediation SDK running.
    static bool IsInterstitialAvailable();
    // Records the placement, then shows the mediation interstitial if one is ready, else
    // AdMob's if AdMob has one. True when one went up.
    static bool ShowInterstitial(const std::string& placement);
    // The same show for the latest placement, without the low-memory hand-over.
    static bool ShowAd();
};

}  // namespace cs
