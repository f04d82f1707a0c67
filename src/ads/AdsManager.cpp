#include "ads/AdsManager.h"

#include "ads/AdmobAdsManager.h"
#include "ads/MediationInterstitial.h"
#include "ads/RewardedCoinsTarget.h"
#include "ads/RewardedVideoAdCaller.h"
#include "ads/WatchVideo.h"
#include "platform/core/Engine.h"
#include "platform/core/ResetList.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Singleton.h"
#include "platform/services/AdLog.h"
#include "platform/services/AdNetworks.h"
#include "platform/services/RewardedAdStandIn.h"
#include "platform/services/SimulationSettings.h"

namespace cs {

Handle<AdsManager> AdsManager::Instance;
bool AdsManager::ShowAd = false;
int AdsManager::AdsTimerAB = 0;
bool AdsManager::UseInterstitialToUnlock = false;
bool AdsManager::UseVideoInterstitialToUnlock = false;
bool AdsManager::hideBigBannerBool = false;
bool AdsManager::IsMediationBottomBanner = false;

namespace {
ResetEntry resetAdsManager{[] {
    AdsManager::Instance = nullptr;
    AdsManager::ShowAd = false;
    AdsManager::AdsTimerAB = 0;
    AdsManager::UseInterstitialToUnlock = false;
    AdsManager::UseVideoInterstitialToUnlock = false;
    AdsManager::hideBigBannerBool = false;
    AdsManager::IsMediationBottomBanner = false;
}};

constexpr float kRewardedShowDelay = 0.5f;    // seconds from the request to the show
constexpr float kRewardHandOverDelay = 0.2f;  // seconds from the reward to the payment
constexpr float kBannerReturnDelay = 1.0f;    // seconds from an advert's close to the banners
constexpr float kInterstitialDelay = 1.0f;    // seconds from the request to the show
}  // namespace

void AdsManager::OnCreated() {
    if (!ClaimSingleton(Instance, *this)) return;
}

void AdsManager::OnStarted() {
    if (Instance.Get() != this) return;
    auto& rewarded = Object().GetEngine().System<RewardedAdStandIn>();
    rewardEarned_ = rewarded.OnRewardEarned.Add([this] { OnRewardedVideoCompleted(); });
    rewardedClosed_ = rewarded.OnClosed.Add([this] { OnRewardedAdClose(); });
}

void AdsManager::OnDestroyed() {
    rewardEarned_.Reset();
    rewardedClosed_.Reset();
    if (Instance.Get() == this) Instance = nullptr;
}

bool AdsManager::BannersOn(bool big) const {
    const bool asked =
        Object().GetEngine().System<SimulationSettings>().AdsValue("banners") == "on";
    return asked || (big ? UseBigBanner : UseAdmobBanner);
}

// A banner's unit loads when first wanted and goes up in its place once it has.
void AdsManager::ShowBanner(int place) {
    const bool big = place == static_cast<int>(BannerPlace::BigRectangle);
    if (!BannersOn(big)) return;
    const AdFormat format = big ? AdFormat::BigBanner : AdFormat::Banner;
    const std::string placement = big ? "big-banner" : place == 0 ? "banner-top" : "banner-bottom";
    wantedBanners_[place] = true;
    AdNetwork& admob = Object().GetEngine().System<AdNetworks>().Admob();
    if (const std::string* tier = admob.ReadyTier(format)) {
        admob.ShowBanner(format, *tier, placement, static_cast<BannerPlace>(place));
        return;
    }
    Handle<AdsManager> self = this;
    admob.Load(format, "all", placement, [self, place](bool loaded, const std::string&) {
        AdsManager* me = self.Get();
        if (loaded && me && me->wantedBanners_[place]) me->ShowBanner(place);
    });
}

void AdsManager::HideBanner(int place) {
    wantedBanners_[place] = false;
    Object().GetEngine().System<AdNetworks>().Admob().HideBanner(static_cast<BannerPlace>(place));
}

void AdsManager::ShowBannerTop() {
    calls.push_back("ShowBannerTop");
    ShowBanner(static_cast<int>(BannerPlace::Top));
}
void AdsManager::HideBannerTop() {
    calls.push_back("HideBannerTop");
    HideBanner(static_cast<int>(BannerPlace::Top));
}
void AdsManager::ShowBannerBottom() {
    calls.push_back("ShowBannerBottom");
    ShowBanner(static_cast<int>(BannerPlace::Bottom));
}
void AdsManager::HideBannerBottom() {
    calls.push_back("HideBannerBottom");
    HideBanner(static_cast<int>(BannerPlace::Bottom));
}
void AdsManager::DisableLastActive() {
    calls.push_back("DisableLastActive");
}
void AdsManager::ShowBigBannnerAll() {
    calls.push_back("ShowBigBannnerAll");
    ShowBanner(static_cast<int>(BannerPlace::BigRectangle));
}
void AdsManager::HideBigBannnerAll() {
    calls.push_back("HideBigBannnerAll");
    HideBanner(static_cast<int>(BannerPlace::BigRectangle));
}

void AdsManager::RequestInterstitial(const std::string& call, const std::string& placement,
                                     const char* dispatch) {
    calls.push_back(call + " " + placement);
    AdmobAdsManager::AdPlacement = placement;
    Object().GetEngine().System<AdLog>().Record("request", placement, "interstitial");
    SetBannerState();
    HideAllBanners();
    Invoke(dispatch, kInterstitialDelay);
}
void AdsManager::ShowVideoAdOnTimerOnLoading(const std::string& placement) {
    RequestInterstitial("ShowVideoAdOnTimerOnLoading", placement, "ShowInterAds");
}
void AdsManager::ShowVideoAdOnTimerOnLoadingFixed(const std::string& placement) {
    RequestInterstitial("ShowVideoAdOnTimerOnLoadingFixed", placement, "ShowInterAdsFixed");
}
void AdsManager::ShowInterAds() {
    if (ShowAd) ShowInterAdsFixed();
}
void AdsManager::ShowInterAdsFixed() {
    MediationInterstitial::ShowInterstitial(AdmobAdsManager::AdPlacement);
}
void AdsManager::ShowInterstitialWithTimerIGameads(const std::string& placement) {
    AdmobAdsManager::AdPlacement = placement;
    if (!ShowAd) return;
    if (!AdmobAdsManager::HasInterstitialAvailable() &&
        !MediationInterstitial::IsInterstitialAvailable())
        return;
    RequestInterstitial("ShowInterstitialWithTimerIGameads", placement, "ShowInterAdsInGames");
}
void AdsManager::ShowInterAdsInGames() {
    if (!ShowAd) return;
    if (AdmobFirstInGame && AdmobAdsManager::ShowInterstitial()) return;
    MediationInterstitial::ShowInterstitial(AdmobAdsManager::AdPlacement);
}
void AdsManager::ShowInterstitialFixedInGame(const std::string& placement) {
    calls.push_back("ShowInterstitialFixedInGame " + placement);
    Object().GetEngine().System<AdLog>().Record("request", placement, "interstitial");
}

void AdsManager::SetBannerState() {
    calls.push_back("SetBannerState");
}
void AdsManager::HideAllBanners() {
    calls.push_back("HideAllBanners");
    for (int place = 0; place < 3; ++place) HideBanner(place);
}
void AdsManager::ShowAllLastActiveBanner() {
    calls.push_back("ShowAllLastActiveBanner");
}

void AdsManager::ShowRewardedVideo(const std::string& placement) {
    Engine& engine = Object().GetEngine();
    AdmobAdsManager::AdPlacement = placement;
    engine.System<AdLog>().Record("request", placement, RewardedAdStandIn::kKind);
    calls.push_back("ShowRewardedVideo " + placement);
    if (CanAddShow) return;
    if (!engine.System<RewardedAdStandIn>().IsRewardedAvailable()) return;
    CanAddShow = true;
    SetBannerState();
    HideAllBanners();
    Invoke("showRewardedVideo", kRewardedShowDelay);
}

void AdsManager::showRewardedVideo() {
    Object().GetEngine().System<RewardedAdStandIn>().Show(AdmobAdsManager::AdPlacement);
}

void AdsManager::OnRewardedVideoCompleted() {
    CanAddShow = false;
    Invoke("ClaiRewardCaller", kRewardHandOverDelay);
}

void AdsManager::OnRewardedAdClose() {
    CanAddShow = false;
    Invoke("ShowAllLastActiveBanner", kBannerReturnDelay);
}

void AdsManager::ClaiRewardCaller() {
    SceneObject* target = WatchVideo::callBackObject.Get();
    if (!target) return;
    if (auto* item = target->Get<RewardedVideoAdCaller>()) {
        item->VideoWatches();
        return;
    }
    auto* coins = target->Get<RewardedCoinsTarget>();
    if (!coins) return;
    coins->PayRewardedCoins();
}

const OperationTable* AdsManager::Operations() const {
    static const OperationTable table =
        OperationTable::Of<AdsManager>()
            .Add("ShowBannerTop", &AdsManager::ShowBannerTop)
            .Add("HideBannerTop", &AdsManager::HideBannerTop)
            .Add("ShowBannerBottom", &AdsManager::ShowBannerBottom)
            .Add("HideBannerBottom", &AdsManager::HideBannerBottom)
            .Add("DisableLastActive", &AdsManager::DisableLastActive)
            .Add("ShowBigBannnerAll", &AdsManager::ShowBigBannnerAll)
            .Add("HideBigBannnerAll", &AdsManager::HideBigBannnerAll)
            .Add("ShowAllLastActiveBanner", &AdsManager::ShowAllLastActiveBanner)
            .Add("showRewardedVideo", &AdsManager::showRewardedVideo)
            .Add("ShowInterAds", &AdsManager::ShowInterAds)
            .Add("ShowInterAdsFixed", &AdsManager::ShowInterAdsFixed)
            .Add("ShowInterAdsInGames", &AdsManager::ShowInterAdsInGames)
            .Add("ClaiRewardCaller", &AdsManager::ClaiRewardCaller);
    return &table;
}

}  // namespace cs
