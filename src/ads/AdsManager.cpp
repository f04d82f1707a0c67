#include "ads/AdsManager.h"

#include "ads/AdmobAdsManager.h"
#include "ads/RewardedCoinsTarget.h"
#include "ads/RewardedVideoAdCaller.h"
#include "ads/WatchVideo.h"
#include "platform/core/Engine.h"
#include "platform/core/ResetList.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Singleton.h"
#include "platform/services/AdLog.h"
#include "platform/services/RewardedAdStandIn.h"

namespace cs {

Handle<AdsManager> AdsManager::Instance;
bool AdsManager::ShowAd = false;

namespace {
ResetEntry resetAdsManager{[] {
    AdsManager::Instance = nullptr;
    AdsManager::ShowAd = false;
}};

constexpr float kRewardedShowDelay = 0.5f;    // seconds from the request to the show
constexpr float kRewardHandOverDelay = 0.2f;  // seconds from the reward to the payment
constexpr float kBannerReturnDelay = 1.0f;    // seconds from an advert's close to the banners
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

void AdsManager::ShowBannerTop() {
    calls.push_back("ShowBannerTop");
}
void AdsManager::HideBannerTop() {
    calls.push_back("HideBannerTop");
}
void AdsManager::ShowBannerBottom() {
    calls.push_back("ShowBannerBottom");
}
void AdsManager::HideBannerBottom() {
    calls.push_back("HideBannerBottom");
}
void AdsManager::DisableLastActive() {
    calls.push_back("DisableLastActive");
}
void AdsManager::ShowBigBannnerAll() {
    calls.push_back("ShowBigBannnerAll");
}
void AdsManager::HideBigBannnerAll() {
    calls.push_back("HideBigBannnerAll");
}
void AdsManager::ShowVideoAdOnTimerOnLoading(const std::string& placement) {
    calls.push_back("ShowVideoAdOnTimerOnLoading " + placement);
}
void AdsManager::ShowVideoAdOnTimerOnLoadingFixed(const std::string& placement) {
    calls.push_back("ShowVideoAdOnTimerOnLoadingFixed " + placement);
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
            .Add("ClaiRewardCaller", &AdsManager::ClaiRewardCaller);
    return &table;
}

}  // namespace cs
