// AdsManager: the one door through which scenes ask for adverts. One instance for the run
// (static `Instance`); a duplicate destroys its own scene object.
//
// Banners: the top and bottom banners are the first slot of AdmobAdsManager's Banners in
// their position group (top 0, 2, 3; bottom 1, 4, 5), or the mediation banner when
// UseMediationBanner puts it in that place; big banners are every slot of BigBanners. Before a
// full-screen advert the showing banners get a restore mark (SetBannerState) and come back
// after it (ShowAllLastActiveBanner).
//
// Interstitials: the seven entry points test their condition at once, mark and hide the
// banners, and dispatch 1 s later (0.1 s for ShowInterstitialFixedInGame) to AdMob first or to
// the mediation layer first (AdmobFirst for the loading screen's requests and
// ShowInterstitial, AdmobFirstInGame for the in-game ones). Nothing shows while the review
// switch (AdmobAdsManager::Reviewbool) is on. The timed requests need ShowAd, which the
// interval timer sets AdsTimerThreshold seconds (at least 1) after its last restart; every
// interstitial shown restarts it. A dispatch that finds nothing to show brings back the
// banners it hid.
//
// Rewarded adverts: ShowRewardedVideo shows one 0.5 s later when one can be had; one at a
// time (CanAddShow). With UseInterstitialToUnlock an interstitial stands in for it and its
// close pays. The reward is handed over 0.2 s after it was earned (ClaiRewardCaller) to
// WatchVideo.callBackObject: a video-locked item (RewardedVideoAdCaller) is unlocked, a coin
// offer (RewardedCoinsTarget) pays. One hand-over pays one reward.
//
// Every public operation is also recorded in `calls`, in order, so tests can see what a scene
// asked for; every interstitial and rewarded request goes to the advert log as "request".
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
    static bool UseInterstitialToUnlock;
    static bool UseVideoInterstitialToUnlock;
    static bool IsMediationBottomBanner;
    static bool hideBigBannerBool;
    // An interstitial stands in for a rewarded advert; its close pays the pending reward.
    static bool RewardOnInterstitial;
    static int AdsTimerAB;

    bool AdmobFirst = false;
    int AdsTimerThreshold = 30;
    int timer = 0;
    bool AdmobFirstInGame = false;
    // True from a scheduled rewarded advert until it reports back (earned, shown or closed).
    bool CanAddShow = false;

    bool CanBannerHideBottom() const { return canBannerHideBottom_; }
    void SetCanBannerHideBottom(bool on) { canBannerHideBottom_ = on; }

    void ShowBannerTop();
    void HideBannerTop();
    void ShowBannerBottom();
    void HideBannerBottom();
    void ShowBannerAll();
    void HideBannerAll();
    void ShowBigBannnerAll();
    void HideBigBannnerAll();
    void HideAllBanners();
    void ShowMediationBanner();
    void SetBannerState();
    void ShowLastActiveBanners();
    void ShowAllLastActiveBanner();
    // Forgets the bottom banners' restore marks so they do not come back after an advert.
    void DisableLastActive();

    void ShowVideoAdOnTimer(const std::string& placement);
    void ShowVideoAdOnTimerOnLoading(const std::string& placement);
    void ShowVideoAdOnTimerOnLoadingFixed(const std::string& placement);
    void ShowInterstitialWithTimerIGameads(const std::string& placement);
    void ShowInterstitialFixedInGame(const std::string& placement);
    void ShowAdmobAdOnTimer(const std::string& placement);
    void ShowInterstitial(const std::string& placement);
    void ShowAdmobInterstitial(const std::string& placement);
    void ShowMediationInterstitial(const std::string& placement);

    // A rewarded advert for `placement`. Ignored while one is pending; dropped without a word
    // when none can be had; otherwise shown 0.5 s later.
    void ShowRewardedVideo(const std::string& placement);
    void ShowAdmobRewardedVideo(const std::string& placement);

    // Restarts the interval timer: ShowAd goes false and turns true AdsTimerThreshold seconds
    // from now.
    void StartTimer();

    // Operation names in call order.
    std::vector<std::string> calls;

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    const OperationTable* Operations() const override;

private:
    void TimerStep();
    // The dispatch targets, after an entry point's delay.
    void ShowInterAds();
    void ShowInterAdsFixed();
    void ShowInterAdsInGames();
    void ShowInterFixed();
    bool showAdmobOnTimer();
    bool ShowAdmobFixd();
    bool showVideoAdOnTimer();
    bool showVideoAdFixed();
    void showInterstitial();
    void showRewardedVideo();
    void showAdmobRewarded();
    // A dispatch that found nothing to show gives back the banners it took down.
    void NothingShown();
    bool Request(const std::string& call, const std::string& placement, bool condition,
                 const char* dispatch, float delay);
    static bool AnyInterstitial();
    static bool AnyRewarded();

    void TopBanner(bool show);
    void BottomBanner(bool show);
    void AllBanners(bool show);
    void BigBanners(bool show);

    // Pays a watched rewarded advert to WatchVideo.callBackObject.
    void ClaiRewardCaller();
    void RewardEarned();

    bool canBannerHideBottom_ = false;
    // A rewarded show is out and has not paid yet: its first reward is the one that counts.
    bool awaitingReward_ = false;
    // The offer the earned reward goes to, taken when it was earned; paid once.
    Handle<SceneObject> rewardTarget_;
    int rewardIndux_ = 0;  // GameManager.RewardIndux when the reward was earned
    bool rewardDue_ = false;
    std::vector<Subscription> listeners_;
};

}  // namespace cs
