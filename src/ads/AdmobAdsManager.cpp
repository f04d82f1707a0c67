#include "ads/AdmobAdsManager.h"

#include "platform/core/Engine.h"
#include "platform/core/ResetList.h"
#include "platform/services/AdNetworks.h"

namespace cs {

Listeners<> AdmobAdsManager::OnAppOpenHide;
Listeners<> AdmobAdsManager::OnInterstitialAdShow;
Listeners<> AdmobAdsManager::OnInterstitialAdClose;
std::string AdmobAdsManager::AdPlacement;
bool AdmobAdsManager::blockAppOpen = false;
bool AdmobAdsManager::FamilyAds = false;
std::string AdmobAdsManager::ReviewBool;
bool AdmobAdsManager::Reviewbool = false;
bool AdmobAdsManager::CanAppOpenOrInter = false;
bool AdmobAdsManager::UseMediationBanner = false;

namespace {
ResetEntry resetAdmob{[] {
    AdmobAdsManager::OnAppOpenHide.Clear();
    AdmobAdsManager::OnInterstitialAdShow.Clear();
    AdmobAdsManager::OnInterstitialAdClose.Clear();
    AdmobAdsManager::AdPlacement.clear();
    AdmobAdsManager::blockAppOpen = false;
    AdmobAdsManager::FamilyAds = false;
    AdmobAdsManager::ReviewBool.clear();
    AdmobAdsManager::Reviewbool = false;
    AdmobAdsManager::CanAppOpenOrInter = false;
    AdmobAdsManager::UseMediationBanner = false;
}};

AdNetwork& Admob() {
    return Engine::Current().System<AdNetworks>().Admob();
}

// One tier of the chain; a failure goes on to the next tier, the last one's only stops.
void RequestTier(size_t tier) {
    AdNetwork& admob = Admob();
    if (tier >= admob.Tiers().size()) return;
    admob.Load(AdFormat::Interstitial, admob.Tiers()[tier], AdmobAdsManager::AdPlacement,
               [tier](bool loaded, const std::string&) {
                   if (!loaded) RequestTier(tier + 1);
               });
}
}  // namespace

void AdmobAdsManager::RequestInterstitialHigh() {
    RequestTier(0);
}

bool AdmobAdsManager::HasInterstitialAvailable() {
    if (Admob().ReadyTier(AdFormat::Interstitial)) return true;
    RequestInterstitialHigh();
    return false;
}

bool AdmobAdsManager::ShowInterstitial() {
    AdNetwork& admob = Admob();
    const std::string* tier = admob.ReadyTier(AdFormat::Interstitial);
    if (!tier) {
        RequestInterstitialHigh();
        return false;
    }
    AdShowEvents events;
    events.opened = [] { OnInterstitialAdShow.Call(); };
    events.closed = [] {
        OnInterstitialAdClose.Call();
        RequestInterstitialHigh();
    };
    return admob.Show(AdFormat::Interstitial, *tier, AdPlacement, events);
}

}  // namespace cs
