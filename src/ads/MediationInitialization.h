// MediationInitialization: the mediation SDK's start and its one banner, on the simulated
// mediation network. The AdMob manager starts it once consent is given; until then the
// mediation layer has nothing to show. The banner stands in for the top banner (position 1) or
// the bottom one (position 2).
#pragma once

#include <string>

namespace cs {

class MediationInitialization {
public:
    // Starts the mediation SDK and the first interstitial and rewarded video loads.
    static void InitializeMedaition();
    static bool Running();
    // The banner: load it (it goes up when shown once loaded), show and hide it.
    static void LoadBanner();
    static void ShowBanner();
    static void HideBanner();

    static bool isShowing;
    static bool LastTimeActive;
    static int position;  // 1 top, 2 bottom
};

// A paid mediation impression of `unit` ("interstitial", "rewarded_video"): the app-analytics
// "ad_impression" (platform "ironSource"), the event named after the unit, and the adjust
// revenue (source "ironsource_sdk").
void ReportMediationRevenue(const char* unit, double value, const std::string& currency);

}  // namespace cs
