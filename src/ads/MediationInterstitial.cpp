#include "ads/MediationInterstitial.h"

#include "ads/AdmobAdsManager.h"
#include "platform/core/Engine.h"
#include "platform/core/ResetList.h"
#include "platform/services/AdNetworks.h"

namespace cs {
namespace {
bool loading = false;
ResetEntry resetMediation{[] { loading = false; }};

AdNetwork& Mediation() {
    return Engine::Current().System<AdNetworks>().Mediation();
}

void Load() {
    if (loading) return;
    loading = true;
    Mediation().Load(AdFormat::Interstitial, "", AdmobAdsManager::AdPlacement,
                     [](bool, const std::string&) { loading = false; });
}
}  // namespace

bool MediationInterstitial::CheckIfAdsAvailableMediationInter() {
    if (Mediation().IsLoaded(AdFormat::Interstitial, "")) return true;
    Load();
    return false;
}

bool MediationInterstitial::ShowInterstitial(const std::string& placement) {
    AdmobAdsManager::AdPlacement = placement;
    if (!Mediation().IsLoaded(AdFormat::Interstitial, "")) {
        Load();
        return AdmobAdsManager::HasInterstitialAvailable() && AdmobAdsManager::ShowInterstitial();
    }
    AdShowEvents events;
    events.opened = [] { AdmobAdsManager::OnInterstitialAdShow.Call(); };
    events.closed = [] {
        AdmobAdsManager::OnInterstitialAdClose.Call();
        Load();
    };
    return Mediation().Show(AdFormat::Interstitial, "", placement, events);
}

}  // namespace cs
