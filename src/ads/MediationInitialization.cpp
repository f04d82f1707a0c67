#include "ads/MediationInitialization.h"

#include "ads/AdmobAdsManager.h"
#include "ads/MediationInterstitial.h"
#include "ads/MediationRewardedVideo.h"
#include "platform/core/Engine.h"
#include "platform/core/ResetList.h"
#include "platform/services/AdNetworks.h"

namespace cs {

bool MediationInitialization::isShowing = false;
bool MediationInitialization::LastTimeActive = false;
int MediationInitialization::position = 1;

namespace {
bool running = false;
bool bannerWanted = false;
ResetEntry resetMediationStart{[] {
    running = false;
    bannerWanted = false;
    MediationInitialization::isShowing = false;
    MediationInitialization::LastTimeActive = false;
    MediationInitialization::position = 1;
}};

AdNetwork& Mediation() {
    return Engine::Current().System<AdNetworks>().Mediation();
}
BannerPlace Place() {
    return MediationInitialization::position == 2 ? BannerPlace::Bottom : BannerPlace::Top;
}
}  // namespace

void MediationInitialization::InitializeMedaition() {
    if (running) return;
    running = true;
    MediationInterstitial::CheckIfAdsAvailableMediationInter();
    MediationRewardedVideo::LoadRewardedVideo();
    AdmobAdsManager* admob = AdmobAdsManager::Instance.Get();
    if (admob && admob->UseMediationBanner) LoadBanner();
}

bool MediationInitialization::Running() {
    return running;
}

void MediationInitialization::LoadBanner() {
    if (!running) return;
    Mediation().Load(AdFormat::Banner, "", "mediation-banner", [](bool loaded, const std::string&) {
        if (loaded && bannerWanted) ShowBanner();
    });
}

void MediationInitialization::ShowBanner() {
    bannerWanted = true;
    if (!running || AdmobAdsManager::Reviewbool) return;
    if (Mediation().ShowBanner(AdFormat::Banner, "", "mediation-banner", Place())) isShowing = true;
}

void MediationInitialization::HideBanner() {
    bannerWanted = false;
    Mediation().HideBanner(Place());
    isShowing = false;
}

}  // namespace cs
