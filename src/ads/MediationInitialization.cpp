/*
 * Starts the mediation layer once, keeps its banner in step with what the game last asked for, and
 * reports paid impressions. The running flag gates the loads here and in the interstitial and
 * rewarded classes. A banner request and a banner load may finish in either order, and
 * bannerWanted joins them.
 */
#include "ads/MediationInitialization.h"

#include <sstream>

#include "ads/AdmobAdsManager.h"
#include "ads/FirebaseInitialize.h"
#include "ads/MediationInterstitial.h"
#include "ads/MediationRewardedVideo.h"
#include "platform/core/Engine.h"
#include "platform/core/ResetList.h"
#include "platform/services/AdNetworks.h"
#include "platform/services/AnalyticsLog.h"

namespace cs {

bool MediationInitialization::isShowing = false;
bool MediationInitialization::LastTimeActive = false;
int MediationInitialization::position = 1;

namespace {
bool running = false;
// The game's latest wish, as opposed to isShowing, which records that the network accepted the
// banner.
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
// Any position other than 2 means the top.
BannerPlace Place() {
    return MediationInitialization::position == 2 ? BannerPlace::Bottom : BannerPlace::Top;
}
}  // namespace

void MediationInitialization::InitializeMedaition() {
    if (running) return;
    // Set before the loads below, because each of them refuses to start while Running() is false.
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
        // A ShowBanner made before the load ended takes effect here; a HideBanner in between has
        // cleared the wish, and the loaded banner stays down.
        if (loaded && bannerWanted) ShowBanner();
    });
}

void MediationInitialization::ShowBanner() {
    // Noted before the early return, so a request made before the start is not lost.
    bannerWanted = true;
    if (!running || AdmobAdsManager::Reviewbool) return;
    if (Mediation().ShowBanner(AdFormat::Banner, "", "mediation-banner", Place())) isShowing = true;
}

void MediationInitialization::HideBanner() {
    bannerWanted = false;
    // The place is worked out again from position, so position must not change between showing a
    // banner and hiding it.
    Mediation().HideBanner(Place());
    isShowing = false;
}

void ReportMediationRevenue(const char* unit, double value, const std::string& currency) {
    std::ostringstream text;
    // Default stream formatting keeps six significant digits: 0.0123456789 is reported as
    // 0.0123457.
    text << value;
    AnalyticsLog& analytics = Engine::Current().System<AnalyticsLog>();
    analytics.Record(FirebaseInitialize::kChannel, "ad_impression",
                     {{"ad_platform", "ironSource"},
                      {"ad_source", AdNetworks::kMediation},
                      {"ad_unit_name", unit},
                      {"ad_format", unit},
                      {"currency", currency},
                      {"value", text.str()}});
    if (FirebaseInitialize* firebase = FirebaseInitialize::instance.Get()) firebase->LogEvent(unit);
    analytics.Record("adjust", "ad_revenue",
                     {{"source", "ironsource_sdk"}, {"amount", text.str()}, {"currency", "USD"}});
}

}  // namespace cs
