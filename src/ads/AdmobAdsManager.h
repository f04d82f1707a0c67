// The AdMob side of the game's adverts, on the simulated AdMob network (AdNetworks). The
// manager's rewarded adverts and rewarded interstitials are in AdmobRewarded.cpp, the rest in
// AdmobAdsManager.cpp; what both use is in AdmobParts.h.
//
// AdmobBase: the device test every advert manager shares (IsValidSDK: an "Android OS 8.1.0"
// phone with less than 1024 MB gets no AdMob advert at all).
//
// AdmobAdsManager: one for the run (static `Instance`; a duplicate destroys its own object).
// When it starts it asks for consent once a run (SystemDialogs' consent form); while the
// answer is outstanding no advert loads or shows, and a refusal keeps them off for the run. Once
// the SDK is ready: the app-open advert loads, the banner slots load, the big banners 3 s later and
// the interstitial, rewarded-advert and rewarded-interstitial chains 5 s later. A chain tries the
// tiers high, medium and low ("all" on the network) until one loads; only one interstitial chain
// runs at a time, so availability tests made while a load is out start nothing more. Every load
// sends an advert event with the placement in lower case. Shows take the best loaded tier. Closing
// a full-screen advert lifts the app-open block 1 s later (`blockAppOpen`), so coming back from an
// advert never brings up the app-open advert. The app-open advert is shown once at start
// (isAppOpenShowOnStart) and when the app gets the focus back; one loaded more than 4 hours ago on
// the wall clock, or one that fails to show, is dropped and a fresh one loaded. Paid impressions
// are reported ("ad_impression" on the firebase channel, revenue on the adjust channel).
//
// Rewarded adverts have a chain of their own, high -> medium -> low (the network's "all"
// unit; low alone without UseRewarded3Ids), started 5 s after the SDK's start, after every
// rewarded show and after every rewarded close. It needs UseRewardedVideo, and no tier loads
// on a device that fails IsValidSDK or while the review switch is on. Loading the medium or
// low tier drops the advert it holds first; the high tier keeps its advert until a new one
// replaces it. A shown advert is used up.
//
// Rewarded interstitials have their own chain, high -> medium -> default (the network's "all"
// unit), started 5 s after the SDK's start and after every rewarded show; every call starts a
// new load (a tier's loaded flag is cleared as its load starts), and the review switch does not
// stop it. The rewarded shows mix the two formats (and the mediation video) in their own
// orders:
//   ShowRewardedVideo:              rewarded high, medium, interstitial high, medium, rewarded
//                                   low, interstitial default
//   ShowRewardedInterstitialVideo:  interstitial high, medium, the mediation video, rewarded
//                                   high, medium, low, interstitial default
//   ShowRewardedInterstitialAd:     interstitial high, medium, default
//   ShowRewardedVideoAPI:           rewarded high, medium, low
// A chosen rewarded interstitial's flag is cleared as it is shown. A rewarded advert's reward
// raises OnRewardedVideoCompleted (shown by ShowRewardedVideo or ShowRewardedVideoAPI, with the
// "rewarded_video" analytics events first); its opening raises OnRewardedAdShow; its close, or
// a show that cannot go up, lifts the app-open block 1 s later and raises OnRewardedAdClose, so
// the offer waiting for it is open again. A rewarded interstitial's reward
// (userEarnedRewardCallback) raises OnRewardedInterstitialCompleted; its opening
// OnRewardedAdShow; its close clears the app-open block 1 s later and raises OnRewardedAdClose.
//
// The events are class-wide so that screens can subscribe before any advert object exists.
// The static operations act on `Instance` and do nothing (false) without it.
//
// Tester switches (SimulationSettings): `ads banners on` turns on the AdMob banners and big
// banners, `ads appopen on` the app-open advert shown at start.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Listeners.h"

namespace cs {

class AdNetwork;
class AdmobBanner;

class AdmobBase : public Behaviour {
public:
    // False only on an "Android OS 8.1.0" device with less than 1024 MB of memory.
    static bool IsValidSDK();
};

// An advert request as the SDK takes it: its extras ("npa" = "1" asks for non-personalised
// adverts).
struct AdRequest {
    std::map<std::string, std::string> extras;
};

// A loaded full-screen advert held by a tier: the ad unit it came from.
struct LoadedAd {
    std::string unit;
};

struct MyBanner {
    int BannerPosition = 0;  // 0 top, 1 bottom, 2 top-left, 3 top-right, 4 bottom-left, 5 ...
    Handle<AdmobBanner> Banner;
};

class AdmobAdsManager : public AdmobBase {
public:
    static Handle<AdmobAdsManager> Instance;
    static bool blockAppOpen;
    static bool deviceCheck;
    // The placement of the most recent advert request ("" before the first).
    static std::string AdPlacement;
    // The remote review switch: no banner, interstitial or app-open advert while it is on.
    static bool Reviewbool;
    static bool firstAppopen;
    // The consent form has been asked for in this run (it is asked for once).
    static bool consentAsked;

    static Listeners<> OnAppOpenShow;
    static Listeners<> OnAppOpenHide;
    static Listeners<> OnInterstitialAdShow;
    static Listeners<> OnInterstitialAdClose;
    static Listeners<> OnRewardedAdShow;
    static Listeners<> OnRewardedAdClose;
    static Listeners<> OnRewardedVideoCompleted;
    static Listeners<> OnRewardedInterstitialCompleted;
    static Listeners<> NoVideoAvailble;
    static Listeners<> OnBannerShow;
    static Listeners<> OnBannerHide;
    static Listeners<int> OnBannerLoaded;

    bool UseInterstitial3Ids = true;
    bool UseRewarded3Ids = true;
    bool UseRewardedInterstitial3Ids = true;
    bool UseAppOpen = false;
    bool UseRewardedVideo = true;
    bool UseBigBanner = false;
    bool UseMediationBanner = false;
    bool UseAdmobBanner = false;
    bool UsePaidEvent = true;
    bool FamilyAds = false;
    bool UseDeviceCheck = false;
    bool isAppOpenShowOnStart = false;
    bool CanAppOpenOrInter = false;
    std::string ReviewBool;  // the name of the remote review switch ("" none)
    std::vector<MyBanner> Banners;
    std::vector<MyBanner> BigBanners;
    // The rewarded adverts' tiers: the advert held (rewardedAd is the low tier) and the ad
    // unit (the simulated network's tier; high and medium are blanked at creation without
    // UseRewarded3Ids).
    std::optional<LoadedAd> rewardedAdHigh;
    std::optional<LoadedAd> rewardedAdMedium;
    std::optional<LoadedAd> rewardedAd;
    std::string RewardedAdIDHigh = "high";
    std::string RewardedAdIDMedium = "medium";
    std::string RewardedAdIDLow = "all";
    // The rewarded interstitials' tiers: the advert held, the request that loaded it, the ad
    // unit (the simulated network's tier; high and medium are blanked at creation without
    // UseRewardedInterstitial3Ids) and whether it can be shown.
    std::optional<LoadedAd> rewardedInterstitialAdHigh;
    AdRequest requestHigh;
    std::string Rewarded_Interstitial_High = "high";
    bool isRewardedInterHighLoaded = false;
    std::optional<LoadedAd> rewardedInterstitialAdMedium;
    AdRequest requestMedium;
    std::string Rewarded_Interstitial_Medium = "medium";
    bool isRewardedInterMediumLoaded = false;
    std::optional<LoadedAd> rewardedInterstitialAddefault;
    AdRequest requestdefault;
    std::string Rewarded_Interstitial_Default = "all";
    bool isRewardedInterDefaultLoaded = false;
    // The app-open advert: loaded, on screen, and when it expires (wall clock seconds).
    bool appOpenLoaded = false;
    bool isShowingAd = false;
    double expiretime = 0;
    static constexpr double TIMEOUT = 4 * 60 * 60;

    // True with more than 1024 MB of memory, or when the device check is off.
    static bool IsDeviceValid();
    // Consent answered and the SDK started: adverts may load and show.
    static bool Ready();
    // False from the manager's making until consent is granted, and for the rest of the run
    // after a refusal (or when it could not be asked): no advert of any network starts then.
    // True while there is no manager and nothing was asked (the facade alone, in tests).
    static bool AdvertsAllowed();

    // A loaded interstitial of any tier can be shown. When none can, the load chain starts
    // (unless one is out already) and the answer is false.
    static bool HasInterstitialAvailable();
    // Shows the best loaded interstitial for AdPlacement; with none, starts the chain. True
    // when one went up.
    static bool ShowInterstitial();
    static void RequestInterstitialHigh();
    // Like ShowInterstitial, but with the mediation interstitial (when it can be shown on this
    // device) between AdMob's high and medium tiers. True when one went up.
    static bool ShowInterstitialVideoAd();
    // A loaded rewarded advert of any tier can be shown.
    static bool IsRewardedVideoAvaialable();
    // The best rewarded advert or rewarded interstitial, in the orders above; NoVideoAvailble
    // when there is none. Both start both rewarded chains afterwards.
    static void ShowRewardedVideo();
    static void ShowRewardedInterstitialVideo();
    // Rewarded interstitials only; nothing loaded: nothing shows and nothing is raised.
    static void ShowRewardedInterstitialAd();
    // A loaded rewarded interstitial of any tier can be shown.
    static bool HasRewardedInterstitialAd();
    // The best rewarded interstitial; with none loaded, the chain starts.
    static void ShowrewardedInterstitial();
    // The rewarded advert alone (with ShowRewardedVideo's analytics events); NoVideoAvailble
    // when none is loaded. Starts the rewarded chain afterwards.
    static void ShowRewardedVideoAPI();
    // Starts the rewarded adverts' chain (needs UseRewardedVideo).
    static void RequestRewardedVideoHigh();
    static void LoadRewardedVideo();
    // Starts the rewarded interstitials' chain (needs UseRewardedVideo).
    static void RequestRewardedInterstitialHigh();
    static void LaodRewardedInterstitial();
    // A shown rewarded interstitial earned its reward: OnRewardedInterstitialCompleted (a
    // listener's error is logged and dropped).
    void userEarnedRewardCallback();

    void LoadOpenApp();
    void showAppOpenOnStart();
    void ShowAppOpenAdIfAvailable();
    void unblockAppOpen();
    void LoadBanner();
    void LoadBigBanner();
    void ShowBigBanner();
    void HideBigBanner();
    void DestoryBannerTop();
    void DestoryBannerBottom();

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void OnFocus(bool hasFocus) override;
    const OperationTable* Operations() const override;

    // Counts the consent requests of this run (at most one).
    int ConsentRequests() const { return consentRequests_; }

private:
    void AskConsent();
    void InitializeSdk();
    void SdkReady();
    void RequestChains();
    void RequestRewardedChain();
    void RequestRewardedVideoChain();
    // The rewarded adverts' tier 0 high, 1 medium, 2 low.
    struct RewardedSlot {
        const std::string* unit;
        std::optional<LoadedAd>* advert;
    };
    RewardedSlot RewardedTier(int tier);
    void LoadRewardedTier(int tier);
    // Shows the tier's advert if it holds one (it is used up); `rewardedVideoEvents` sends
    // ShowRewardedVideo's analytics events with its reward. True when it went to the network.
    bool ShowRewardedTier(int tier, bool rewardedVideoEvents);
    void RequestInterstitialTier(size_t tier);
    bool ShowInterstitialTier(const std::string& tier);
    // The rewarded interstitials' tier 0 high, 1 medium, 2 default.
    struct RewardedInterstitialSlot {
        const std::string* unit;
        AdRequest* request;
        std::optional<LoadedAd>* advert;
        bool* loaded;
    };
    RewardedInterstitialSlot RewardedInterstitialTier(int tier);
    void LoadRewardedInterstitialTier(int tier);
    // Shows the tier's advert if it has one (clearing its flag); `rewardedVideoEvents` sends
    // ShowRewardedVideo's analytics events with it. True when it went to the network.
    bool ShowRewardedInterstitialTier(int tier, bool rewardedVideoEvents);
    AdRequest BuildRequest() const;
    void RewardedPaid(double value, const std::string& currency);
    void InterstitialPaid(double value, const std::string& currency);
    void AppOpenPaid(double value, const std::string& currency);
    void ReportRevenue(const char* format, double value, const std::string& currency);
    // The network's tier names a chain walks ("all" alone without the three ids).
    std::vector<std::string> InterstitialTiers() const;

    bool sdkReady_ = false;
    bool interstitialLoading_ = false;
    bool appOpenLoading_ = false;
    int consentRequests_ = 0;
    Subscription rewardedClosed_;
};

// The persistent AdMob manager as the game carries it: one top and one bottom banner slot and
// one big-banner slot; its remote review switch is the key "Reviewbool".
AdmobAdsManager& MakeAdmobAdsManager(Engine& engine);

}  // namespace cs
