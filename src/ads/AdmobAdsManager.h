// AdmobAdsManager: the AdMob advert units as today's screens use them, on the simulated
// AdMob network: the app-open advert's "closed" event, which the splash listens to, and the
// interstitials (tiers high, medium, all). The events are class-wide so that a screen can
// subscribe before any advert object exists.
#pragma once

#include <string>

#include "platform/core/Listeners.h"

namespace cs {

class AdmobAdsManager {
public:
    // Raised when an app-open advert closes. Nothing raises it until the app-open advert is used.
    static Listeners<> OnAppOpenHide;
    static Listeners<> OnInterstitialAdShow;
    static Listeners<> OnInterstitialAdClose;

    // While set the app-open advert is not shown: a system dialog (the review, the camera)
    // is up and the return from it is not a return to the game.
    static bool blockAppOpen;
    static void UnblockAppOpen() { blockAppOpen = false; }
    // Adverts for a family audience: no personalisation signals.
    static bool FamilyAds;
    // The name of the remote switch that turns interstitials off (scene data; "" none),
    // and the switch itself.
    static std::string ReviewBool;
    static bool Reviewbool;
    static bool CanAppOpenOrInter;  // stored from the remote settings; nothing reads it
    static bool UseMediationBanner;

    // The placement of the most recent advert request ("" before the first).
    static std::string AdPlacement;

    // A loaded interstitial of any tier can be shown. When none can, a load starts (high,
    // then medium, then all while loads fail) and the answer is false: every call starts one.
    static bool HasInterstitialAvailable();
    // Shows the best loaded interstitial for AdPlacement; with none, starts a load. True
    // when one went up.
    static bool ShowInterstitial();
    // Starts the interstitial load chain at the high tier.
    static void RequestInterstitialHigh();
};

}  // namespace cs
