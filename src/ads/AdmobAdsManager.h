// AdmobAdsManager: the AdMob-style advert units. Until the advert units are built this is
// the part screens already call: the app-open advert's "closed" event, which the splash
// listens to, and the availability question, which answers that no interstitial is loaded.
// The events are class-wide so that a screen can subscribe before any advert object exists.
#pragma once

#include <string>

#include "platform/core/Listeners.h"

namespace cs {

class AdmobAdsManager {
public:
    // Raised when an app-open advert closes. Nothing raises it until the advert units exist.
    static Listeners<> OnAppOpenHide;

    // The placement of the most recent advert request ("" before the first).
    static std::string AdPlacement;

    // Whether an interstitial is loaded and can be shown: never, for now.
    static bool HasInterstitialAvailable() { return false; }
};

}  // namespace cs
