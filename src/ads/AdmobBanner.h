// AdmobBanner: one banner slot on the simulated AdMob network. BannerType 0 (adaptive), 1
// (standard) and 2 (smart) are banners in the slot's place (position codes 0, 2, 3 at the
// top; 1, 4, 5 at the bottom); 3 is the big banner (the medium rectangle). A request walks the
// tiers high, medium, low ("all") until one loads. A slot that loads keeps it hidden the first
// time unless ShowBannerOnLoad is set, and then sets ShowBannerOnLoad, so every later load
// shows itself; big banners never show themselves. LastTimeActive is the restore mark the
// facade sets before a full-screen advert.
#pragma once

#include "ads/AdmobAdsManager.h"

namespace cs {

enum class BannerPlace;

class AdmobBanner : public AdmobBase {
public:
    bool ShowBannerOnLoad = false;
    bool Use3Ids = true;
    int BannerPosition = 0;
    int BannerType = 0;
    bool HighBannerLoaded = false;
    bool MediumBannerLoaded = false;
    bool LowBannerLoaded = false;
    bool isShowing = false;
    bool LastTimeActive = false;

    void RequestHighBanner();
    void RequestBannerMedium();
    void RequestLowBanner();
    void ShowBanner();
    void HideBanner();
    void DestoryBanner();

    bool IsBig() const { return BannerType == 3; }
    BannerPlace Place() const;

private:
    void Request(int tier);
    void Loaded(int tier);
    bool* LoadedFlag(int tier);
    bool loading_ = false;
};

}  // namespace cs
