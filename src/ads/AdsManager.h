// AdsManager: the one door through which scenes ask for adverts. Banner switches and
// interstitials are recorded in `calls`, in order, so tests can see what a scene asked for.
// Rewarded adverts are real: ShowRewardedVideo asks the rewarded network (RewardedAdStandIn)
// and, once an advert has earned its reward, ClaiRewardCaller pays it 0.2 s later to
// WatchVideo.callBackObject: a video-locked item (RewardedVideoAdCaller) is unlocked, a coin
// offer (RewardedCoinsTarget) pays its coins. One rewarded advert at a time: while one is pending
// (CanAddShow) further requests are ignored. One instance per run (static `Instance`); a
// duplicate destroys its own scene object. The listeners are wired when it starts.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Listeners.h"

namespace cs {

class AdsManager : public Behaviour {
public:
    static Handle<AdsManager> Instance;
    // True once the interval timer has run out; timed interstitials need it.
    static bool ShowAd;

    bool CanBannerHideBottom() const { return canBannerHideBottom_; }
    void SetCanBannerHideBottom(bool on) { canBannerHideBottom_ = on; }

    void ShowBannerTop();
    void HideBannerTop();
    void ShowBannerBottom();
    void HideBannerBottom();
    // Forgets the bottom banner's restore mark so it does not come back after an advert.
    void DisableLastActive();
    // The big banners the loading screen shows while it waits.
    void ShowBigBannnerAll();
    void HideBigBannnerAll();
    // The loading screen's interstitial (the Fixed one after the player left a play scene).
    void ShowVideoAdOnTimerOnLoading(const std::string& placement);
    void ShowVideoAdOnTimerOnLoadingFixed(const std::string& placement);
    // An interstitial asked for in the middle of play at a fixed moment (no countdown): the
    // request is logged in the advert log for `placement`.
    void ShowInterstitialFixedInGame(const std::string& placement);

    // Banner restore marks around a full-screen advert (recorded in `calls`).
    void SetBannerState();
    void HideAllBanners();
    void ShowAllLastActiveBanner();

    // A rewarded advert for `placement` (recorded in the advert log as a request). Ignored
    // while one is pending; dropped without a word when none is ready; otherwise shown 0.5 s
    // later.
    void ShowRewardedVideo(const std::string& placement);
    // True from a scheduled rewarded advert until it reports back (earned, shown or closed).
    bool CanAddShow = false;

    // Operation names in call order.
    std::vector<std::string> calls;

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    const OperationTable* Operations() const override;

private:
    void showRewardedVideo();
    // Pays a watched rewarded advert to WatchVideo.callBackObject.
    void ClaiRewardCaller();
    void OnRewardedVideoCompleted();
    void OnRewardedAdClose();

    bool canBannerHideBottom_ = false;
    Subscription rewardEarned_;
    Subscription rewardedClosed_;
};

}  // namespace cs
