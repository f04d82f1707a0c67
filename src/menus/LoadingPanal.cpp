/*
 * Runs one coroutine per start that picks between an interstitial and the big banner. The branch
 * after a play scene comes first and does not consult AdsManager::ShowAd; the other branch does.
 */
#include "menus/LoadingPanal.h"

#include "ads/AdmobAdsManager.h"
#include "ads/AdsManager.h"
#include "ads/MediationInterstitial.h"
#include "platform/core/Engine.h"
#include "platform/store/SettingsStore.h"
#include "state/GameManager.h"

namespace cs {
namespace {
constexpr double kBannerWait = 0.1;  // seconds before the big banner

bool InterstitialReady() {
    // Either source is enough; the second is asked only when the first has nothing.
    return MediationInterstitial::CheckIfAdsAvailableMediationInter() ||
           AdmobAdsManager::HasInterstitialAvailable();
}
bool PastFirstRun() {
    return SettingsStore::Current().GetInt("FirstTime") == 1;
}
void ShowBigBanner() {
    if (AdsManager* ads = AdsManager::Instance.Get()) ads->ShowBigBannnerAll();
}
}  // namespace

void LoadingPanal::OnStarted() {
    StartRoutine(ChooseAdvert());
}

std::string LoadingPanal::Placement() const {
    // In a scene called "Loading" this gives "Loading_inter".
    return Object().GetEngine().Scenes().ActiveName() + "_inter";
}

Routine LoadingPanal::ChooseAdvert() {
    GameManager* game = GameManager::Instance.Get();
    if (game && game->PackaAdd) {
        if (InterstitialReady()) {
            co_await NextFrame{};
            // A first-run player gets neither advert here: an interstitial is ready, so the banner
            // branch is not taken either.
            if (PastFirstRun())
                if (AdsManager* ads = AdsManager::Instance.Get())
                    ads->ShowVideoAdOnTimerOnLoadingFixed(Placement());
        } else {
            co_await WaitSeconds{kBannerWait};
            ShowBigBanner();
        }
        // The manager is looked up again because it may have gone during the wait. The flag is
        // cleared even when no advert was shown.
        if (GameManager* still = GameManager::Instance.Get()) still->PackaAdd = false;
        co_return;
    }
    if (!AdsManager::ShowAd) {
        co_await WaitSeconds{kBannerWait};
        ShowBigBanner();
    } else if (InterstitialReady()) {
        co_await NextFrame{};
        if (PastFirstRun())
            if (AdsManager* ads = AdsManager::Instance.Get())
                ads->ShowVideoAdOnTimerOnLoading(Placement());
    } else {
        co_await WaitSeconds{kBannerWait};
        ShowBigBanner();
    }
}

}  // namespace cs
