/*
 * Shows an interstitial from the mediation network, or AdMob's when none is ready, and keeps the
 * next one loading. Both public shows end in ShowMediation, which wires the network's events to
 * AdmobAdsManager's listeners, the app-open block and the revenue report. The loading flag is
 * shared by all paths, so overlapping requests start a single load.
 */
#include "ads/MediationInterstitial.h"

#include "ads/AdmobAdsManager.h"
#include "ads/AdsManager.h"
#include "ads/MediationInitialization.h"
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

// Nothing loads before the mediation layer has started (after consent).
void Load() {
    if (loading || !MediationInitialization::Running()) return;
    loading = true;
    // Cleared on success and failure alike. A failed load is not repeated here; the next
    // availability question or show tries again.
    Mediation().Load(AdFormat::Interstitial, "", AdmobAdsManager::AdPlacement,
                     [](bool, const std::string&) { loading = false; });
}

void RestartTimer() {
    if (AdsManager* ads = AdsManager::Instance.Get()) ads->StartTimer();
}

// AdMob's interstitial in place of the mediation one; the timer restarts when it shows.
bool ShowAdmobInstead() {
    if (!AdmobAdsManager::HasInterstitialAvailable()) return false;
    if (!AdmobAdsManager::ShowInterstitial()) return false;
    RestartTimer();
    return true;
}

bool ShowMediation(const std::string& placement) {
    // Starting a load here does not help this show, which goes to AdMob at once; it prepares a
    // later one.
    if (!Mediation().IsLoaded(AdFormat::Interstitial, "")) {
        Load();
        return ShowAdmobInstead();
    }
    AdShowEvents events;
    events.opened = [] {
        AdmobAdsManager::OnInterstitialAdShow.Call();
        // Raised as the advert opens, and lifted by the manager a second after the close, so
        // returning from the advert does not count as returning to the game.
        AdmobAdsManager::blockAppOpen = true;
    };
    events.closed = [] {
        AdmobAdsManager::OnInterstitialAdClose.Call();
        if (AdmobAdsManager* admob = AdmobAdsManager::Instance.Get())
            admob->Invoke("unblockAppOpen", 1.0f);
        Load();
    };
    // A mediation show can fail after it was requested, so AdMob is tried from the event;
    // ShowAdmobInstead restarts the timer itself.
    events.failed = [](const std::string&) { ShowAdmobInstead(); };
    events.paid = [](double value, const std::string& currency) {
        ReportMediationRevenue("interstitial", value, currency);
    };
    if (!Mediation().Show(AdFormat::Interstitial, "", placement, events)) return false;
    RestartTimer();
    return true;
}
}  // namespace

bool MediationInterstitial::CheckIfAdsAvailableMediationInter() {
    // The first question with nothing loaded answers false and starts the load; a later one can
    // answer true.
    if (Mediation().IsLoaded(AdFormat::Interstitial, "")) return true;
    Load();
    return false;
}

bool MediationInterstitial::IsInterstitialAvailable() {
    if (!MediationInitialization::Running() || !AdmobBase::IsValidSDK() ||
        !AdmobAdsManager::IsDeviceValid())
        return false;
    return CheckIfAdsAvailableMediationInter();
}

bool MediationInterstitial::ShowInterstitial(const std::string& placement) {
    // Stored even if nothing goes up, since ShowAd and later loads read the latest placement from
    // here.
    AdmobAdsManager::AdPlacement = placement;
    if (AdmobAdsManager::Reviewbool) return false;
    if (!AdmobAdsManager::IsDeviceValid()) {
        // Replaces the caller's placement before AdMob is asked, so this hand-over carries its own
        // name.
        AdmobAdsManager::AdPlacement = "1GBDevice";
        return ShowAdmobInstead();
    }
    return ShowMediation(placement);
}

bool MediationInterstitial::ShowAd() {
    if (AdmobAdsManager::Reviewbool || !AdmobBase::IsValidSDK()) return false;
    return ShowMediation(AdmobAdsManager::AdPlacement);
}

}  // namespace cs
