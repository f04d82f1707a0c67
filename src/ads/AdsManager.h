// AdsManager: the one door through which scenes ask for adverts. Every banner switch and
// interstitial request is also recorded in `calls`, in order, so tests can see what a scene
// asked for. Banners go to the AdMob network's banner units when UseAdmobBanner (big banners:
// UseBigBanner) is set, or the tester said `ads banners on`; off otherwise. The loading
// screen's interstitials wait 1 s and go to the mediation network first, then AdMob's
// (ShowVideoAdOnTimerOnLoading only once the interval allows it, ShowAd). Rewarded adverts:
// ShowRewardedVideo asks the rewarded stand-in (RewardedAdStandIn) and, once an advert has
// earned its reward, ClaiRewardCaller pays it 0.2 s later to WatchVideo.callBackObject: a
// video-locked item (RewardedVideoAdCaller) is unlocked, a coin offer (RewardedCoinsTarget)
// pays its coins. One rewarded advert at a time: while one is pending (CanAddShow) further
// requests are ignored. One instance per run (static `Instance`); a duplicate destroys its own
// scene object. The listeners are wired when it starts.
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

    // The banner switches of the scene (off unless a scene or `ads banners on` turns them on).
    bool UseAdmobBanner = false;
    bool UseBigBanner = false;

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
    // The idle timer's and the in-game countdown's interstitial: only while the interval
    // allows (ShowAd) and a source has one; shown 1 s later, AdMob first when
    // AdmobFirstInGame, else the mediation network first.
    void ShowInterstitialWithTimerIGameads(const std::string& placement);

    // The advert rules the remote settings set (built-in values until they arrive).
    static int AdsTimerAB;  // the interval's A/B value
    static bool UseInterstitialToUnlock;
    static bool UseVideoInterstitialToUnlock;
    static bool hideBigBannerBool;
    static bool IsMediationBottomBanner;
    int AdsTimerThreshold = 30;  // seconds of the interval timer
    bool AdmobFirst = false;
    bool AdmobFirstInGame = false;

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
    // The loading screen's dispatch, 1 s after its request.
    void ShowInterAds();
    void ShowInterAdsFixed();
    void ShowInterAdsInGames();
    void RequestInterstitial(const std::string& call, const std::string& placement,
                             const char* dispatch);
    bool BannersOn(bool big) const;
    void ShowBanner(int place);
    void HideBanner(int place);
    // Pays a watched rewarded advert to WatchVideo.callBackObject.
    void ClaiRewardCaller();
    void OnRewardedVideoCompleted();
    void OnRewardedAdClose();

    bool canBannerHideBottom_ = false;
    bool wantedBanners_[3] = {false, false, false};  // by BannerPlace
    Subscription rewardEarned_;
    Subscription rewardedClosed_;
};

}  // namespace cs
