/*
 * Takes the AdMob adverts from the consent question to the revenue report; of the rewarded formats
 * it only starts the chains and reports the income. OnCreated claims the singleton, OnStarted asks
 * for consent, and a grant leads through InitializeSdk to SdkReady, which starts the first loads
 * directly or by delayed calls looked up by name in Operations. Results then come back in network
 * callbacks, which hold a Handle and test it because the manager may be gone by then. The formats
 * share static state: AdPlacement is read when a load or show starts, so it has to be set before,
 * while blockAppOpen and Reviewbool hold adverts back.
 */
#include "ads/AdmobAdsManager.h"

#include <cctype>
#include <sstream>

#include "ads/AdmobBanner.h"
#include "ads/AdmobParts.h"
#include "ads/FirebaseInitialize.h"
#include "ads/GameAnalytics.h"
#include "ads/MediationInitialization.h"
#include "ads/MediationInterstitial.h"
#include "ads/MediationRewardedVideo.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/ResetList.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Singleton.h"
#include "platform/services/AdNetworks.h"
#include "platform/services/AnalyticsLog.h"
#include "platform/services/DeviceQueries.h"
#include "platform/services/SimulationSettings.h"
#include "platform/services/SystemDialogs.h"
#include "platform/services/WallClock.h"

namespace cs {

using namespace admob_parts;

Handle<AdmobAdsManager> AdmobAdsManager::Instance;
bool AdmobAdsManager::blockAppOpen = false;
bool AdmobAdsManager::deviceCheck = false;
std::string AdmobAdsManager::AdPlacement;
bool AdmobAdsManager::Reviewbool = false;
bool AdmobAdsManager::firstAppopen = false;
bool AdmobAdsManager::consentAsked = false;
Listeners<> AdmobAdsManager::OnAppOpenShow;
Listeners<> AdmobAdsManager::OnAppOpenHide;
Listeners<> AdmobAdsManager::OnInterstitialAdShow;
Listeners<> AdmobAdsManager::OnInterstitialAdClose;
Listeners<> AdmobAdsManager::OnRewardedAdShow;
Listeners<> AdmobAdsManager::OnRewardedAdClose;
Listeners<> AdmobAdsManager::OnRewardedVideoCompleted;
Listeners<> AdmobAdsManager::OnRewardedInterstitialCompleted;
Listeners<> AdmobAdsManager::NoVideoAvailble;
Listeners<> AdmobAdsManager::OnBannerShow;
Listeners<> AdmobAdsManager::OnBannerHide;
Listeners<int> AdmobAdsManager::OnBannerLoaded;

namespace {
// The answer to this run's consent form: granted (adverts may start).
bool consentGranted = false;

// Puts the static state back to its starting values. The consent answer is cleared together with
// consentAsked: clearing only the answer would leave a new manager unable to ask again, and so
// without adverts.
ResetEntry resetAdmob{[] {
    AdmobAdsManager::Instance = nullptr;
    AdmobAdsManager::blockAppOpen = false;
    AdmobAdsManager::deviceCheck = false;
    AdmobAdsManager::AdPlacement.clear();
    AdmobAdsManager::Reviewbool = false;
    AdmobAdsManager::firstAppopen = false;
    AdmobAdsManager::consentAsked = false;
    consentGranted = false;
    for (Listeners<>* l :
         {&AdmobAdsManager::OnAppOpenShow, &AdmobAdsManager::OnAppOpenHide,
          &AdmobAdsManager::OnInterstitialAdShow, &AdmobAdsManager::OnInterstitialAdClose,
          &AdmobAdsManager::OnRewardedAdShow, &AdmobAdsManager::OnRewardedAdClose,
          &AdmobAdsManager::OnRewardedVideoCompleted,
          &AdmobAdsManager::OnRewardedInterstitialCompleted, &AdmobAdsManager::NoVideoAvailble,
          &AdmobAdsManager::OnBannerShow, &AdmobAdsManager::OnBannerHide})
        l->Clear();
    // Cleared on its own because it is a Listeners<int> and cannot stand in the list of
    // Listeners<> pointers above. A new parameterless event belongs in that list.
    AdmobAdsManager::OnBannerLoaded.Clear();
}};

constexpr float kBigBannerDelay = 3.0f;  // seconds from the SDK's start to the big banners
constexpr float kChainsDelay = 5.0f;     // ... to the full-screen load chains
constexpr const char* kOldAndroid = "Android OS 8.1.0";
constexpr int kLowMemoryMegabytes = 1024;

// Uses the stream's default format of six significant digits, so 0.0123456789 becomes "0.0123457"
// and 0.00001 becomes "1e-05". Whatever reads the reports has to accept the exponent form.
std::string Number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
}  // namespace

// ---------------------------------------------------------------- device tests

bool AdmobBase::IsValidSDK() {
    const DeviceQueries& device = Engine::Current().System<DeviceQueries>();
    const std::string& os = device.OperatingSystem();
    // A prefix test: 16 is the length of kOldAndroid, so a system name with more text after the
    // version still matches. If the constant changes, both 16s must change with it.
    const bool oldAndroid = os.size() >= 16 && os.compare(0, 16, kOldAndroid) == 0;
    return !(oldAndroid && device.MemoryMegabytes() < kLowMemoryMegabytes);
}

bool AdmobAdsManager::IsDeviceValid() {
    if (!deviceCheck) return true;
    // The limit itself fails here: exactly 1024 MB is refused, whereas IsValidSDK lets such a
    // device through because it tests for less than 1024.
    return Engine::Current().System<DeviceQueries>().MemoryMegabytes() > kLowMemoryMegabytes;
}

// sdkReady_ is set in InitializeSdk and not taken back in this code, so the answer stays true for
// as long as the manager lives. It does not look at the review switch.
bool AdmobAdsManager::Ready() {
    AdmobAdsManager* self = Instance.Get();
    return self && self->sdkReady_;
}

// consentGranted is kept outside the manager, so a grant still counts after the manager is
// destroyed. After a refusal consentAsked stays true, so the second half cannot turn the answer
// back to true when Instance becomes empty.
bool AdmobAdsManager::AdvertsAllowed() {
    // A manager that has not asked yet (made, not started) has no answer either.
    return consentGranted || (!consentAsked && !Instance);
}

// ---------------------------------------------------------------- start-up

void AdmobAdsManager::OnCreated() {
    if (!ClaimSingleton(Instance, *this)) return;
    // The flag is read once here, so switching it off later leaves the ids filled.
    // UseInterstitial3Ids differs: InterstitialTiers reads it again for every tier.
    if (!UseRewarded3Ids) {
        RewardedAdIDHigh.clear();
        RewardedAdIDMedium.clear();
    }
    if (!UseRewardedInterstitial3Ids) {
        Rewarded_Interstitial_High.clear();
        Rewarded_Interstitial_Medium.clear();
    }
}

void AdmobAdsManager::OnStarted() {
    // Keeps a manager that did not win the singleton from adding a second close listener or
    // touching the consent state.
    if (Instance.Get() != this) return;
    deviceCheck = UseDeviceCheck;
    const SimulationSettings& settings = Object().GetEngine().System<SimulationSettings>();
    // The settings can only switch things on: any value other than "on" leaves the fields as they
    // were. They must be applied before AskConsent, since a manager starting on an earlier grant
    // reads them at once in SdkReady.
    if (settings.AdsValue("banners") == "on") UseAdmobBanner = UseBigBanner = true;
    if (settings.AdsValue("appopen") == "on") UseAppOpen = isAppOpenShowOnStart = true;
    Handle<AdmobAdsManager> self = this;
    // The subscription is kept in rewardedClosed_ and dropped in OnDestroyed. The static listener
    // list can outlive this manager, which is why the closure holds a Handle and not a bare
    // pointer.
    rewardedClosed_ = OnRewardedAdClose.Add([self] {
        if (AdmobAdsManager* me = self.Get()) me->Invoke("unblockAppOpen", kUnblockDelay);
    });
    AskConsent();
}

void AdmobAdsManager::OnDestroyed() {
    rewardedClosed_.Reset();
    // Only the manager that holds Instance clears it; without the test, destroying a duplicate
    // would cut off the real one.
    if (Instance.Get() == this) Instance = nullptr;
}

// The consent form is asked for once a run (the system dialog, answered later on the main
// thread). No advert loads or shows before the answer; a refusal keeps every advert off for
// the rest of the run. A second manager, or a second start of this one, never asks again.
void AdmobAdsManager::AskConsent() {
    if (consentAsked) {
        // A manager made again later in the run starts on the answer already given.
        if (consentGranted) InitializeSdk();
        return;
    }
    // Set before the network test, so a start without a connection also counts as asked: the
    // question is not repeated in this run when the connection returns, and AdvertsAllowed stays
    // false.
    consentAsked = true;
    ++consentRequests_;
    Engine& engine = Object().GetEngine();
    if (!engine.System<DeviceQueries>().InternetReachable()) {
        // The consent information cannot be fetched: the game plays without adverts.
        Log::Warning("AdmobAdsManager: no network for the consent information; no adverts");
        return;
    }
    Handle<AdmobAdsManager> self = this;
    engine.System<SystemDialogs>().RequestConsent([self](bool granted) {
        if (!granted) {
            Log::Info("AdmobAdsManager: consent refused; no adverts this run");
            return;
        }
        // Stored before the Handle is tested. If the manager was destroyed while the form was
        // open, the grant is still kept, and the next manager starts on it through the
        // consentAsked branch above.
        consentGranted = true;
        if (AdmobAdsManager* me = self.Get()) me->InitializeSdk();
    });
}

void AdmobAdsManager::InitializeSdk() {
    // A device that fails here keeps sdkReady_ false, so the mediation layer is not initialised
    // from here either and Ready stays false, even though consent was granted.
    if (!IsValidSDK()) return;
    // Has to come before SdkReady, because LoadOpenApp returns at once while the flag is false.
    sdkReady_ = true;
    MediationInitialization::InitializeMedaition();
    SdkReady();
}

void AdmobAdsManager::SdkReady() {
    LoadOpenApp();
    if (UseAdmobBanner) LoadBanner();
    if (UseBigBanner) Invoke("LoadBigBanner", kBigBannerDelay);
    // These strings must match the names in Operations; the compiler does not check them.
    Invoke("RequestInterstitialHigh", kChainsDelay);
    Invoke("RequestRewardedInterstitialHigh", kChainsDelay);
    Invoke("RequestRewardedVideoHigh", kChainsDelay);
}

// ---------------------------------------------------------------- interstitials

std::vector<std::string> AdmobAdsManager::InterstitialTiers() const {
    if (!UseInterstitial3Ids) return {"all"};
    return {"high", "medium", "all"};
}

void AdmobAdsManager::RequestInterstitialHigh() {
    AdmobAdsManager* self = Instance.Get();
    if (!self || !self->sdkReady_) return;
    // One chain at a time: a test for an advert while a load is out must not start another.
    if (self->interstitialLoading_) return;
    self->RequestInterstitialTier(0);
}

// Walks the tiers through its own callback: if high (0) and medium (1) fail, "all" (2) is tried,
// and a further failure calls this with 3, which is past the end and finishes the chain. Each way
// out must clear interstitialLoading_, or RequestInterstitialHigh would refuse every later chain.
// The review switch is tested per tier, so turning it on stops a chain midway.
void AdmobAdsManager::RequestInterstitialTier(size_t tier) {
    const std::vector<std::string> tiers = InterstitialTiers();
    if (tier >= tiers.size() || !IsValidSDK() || Reviewbool) {
        interstitialLoading_ = false;
        return;
    }
    interstitialLoading_ = true;
    AdEvent("request", "interstitial");
    Handle<AdmobAdsManager> self = this;
    Admob().Load(AdFormat::Interstitial, tiers[tier], AdPlacement,
                 [self, tier](bool loaded, const std::string&) {
                     AdmobAdsManager* me = self.Get();
                     if (!me) return;
                     if (loaded) {
                         me->interstitialLoading_ = false;
                         AdEvent("loaded", "interstitial");
                         return;
                     }
                     me->RequestInterstitialTier(tier + 1);
                 });
}

bool AdmobAdsManager::HasInterstitialAvailable() {
    if (!Ready()) return false;
    if (Admob().ReadyTier(AdFormat::Interstitial)) return true;
    RequestInterstitialHigh();
    return false;
}

// The analytics events go out only after the network accepted the show, and they carry
// AdPlacement: with "Pause" they include "interstitial_Pause". The "Admob_FailOver_" and
// GameAnalytics events belong to this path; ShowInterstitialVideoAd does not send them.
bool AdmobAdsManager::ShowInterstitial() {
    AdmobAdsManager* self = Instance.Get();
    if (!self || !self->sdkReady_ || !IsValidSDK() || Reviewbool) return false;
    const std::string* tier = Admob().ReadyTier(AdFormat::Interstitial);
    if (!tier) {
        RequestInterstitialHigh();
        return false;
    }
    if (!self->ShowInterstitialTier(*tier)) return false;
    FirebaseEvent("Admob_FailOver_" + AdPlacement);
    FirebaseEvent("interstitial");
    FirebaseEvent("interstitial_" + AdPlacement);
    GameAnalytics::NewDesignEvent("Interstitial");
    return true;
}

// If high is not loaded but both mediation and medium are, mediation is asked and AdMob's medium
// stays loaded for a later show. That branch returns the mediation result directly, so the
// Firebase events at the end are sent for AdMob shows only.
bool AdmobAdsManager::ShowInterstitialVideoAd() {
    AdmobAdsManager* self = Instance.Get();
    if (!self || !self->sdkReady_ || !IsValidSDK() || Reviewbool) return false;
    AdNetwork& admob = Admob();
    std::string tier;
    if (admob.IsLoaded(AdFormat::Interstitial, "high")) {
        tier = "high";
    } else if (MediationInterstitial::IsInterstitialAvailable()) {
        // Between AdMob's best and its others: the mediation layer's own show.
        return MediationInterstitial::ShowAd();
    } else if (const std::string* ready = admob.ReadyTier(AdFormat::Interstitial)) {
        tier = *ready;
    } else {
        RequestInterstitialHigh();
        return false;
    }
    if (!self->ShowInterstitialTier(tier)) return false;
    FirebaseEvent("interstitial");
    FirebaseEvent("interstitial_" + AdPlacement);
    return true;
}

// The app-open block is raised in `opened`, not before Show, so an advert that never opens leaves
// no block behind. Closing tells the listeners even if the manager is gone, then starts the chain
// for the next advert. A failed show only sends its event; the next availability test or show
// request that finds nothing loaded starts the chain.
bool AdmobAdsManager::ShowInterstitialTier(const std::string& tier) {
    Handle<AdmobAdsManager> handle = this;
    AdShowEvents events;
    events.opened = [] {
        OnInterstitialAdShow.Call();
        blockAppOpen = true;
        AdEvent("show", "interstitial");
    };
    events.closed = [handle] {
        OnInterstitialAdClose.Call();
        if (AdmobAdsManager* me = handle.Get()) me->Invoke("unblockAppOpen", kUnblockDelay);
        RequestInterstitialHigh();
    };
    events.failed = [](const std::string&) { AdEvent("failedshow", "interstitial"); };
    events.paid = [handle](double value, const std::string& currency) {
        if (AdmobAdsManager* me = handle.Get()) me->InterstitialPaid(value, currency);
    };
    return Admob().Show(AdFormat::Interstitial, tier, AdPlacement, events);
}

// ---------------------------------------------------------------- app-open advert

void AdmobAdsManager::LoadOpenApp() {
    if (Reviewbool || !UseAppOpen || !sdkReady_ || appOpenLoading_) return;
    // Set before the load goes out and cleared in the callback whatever the result, so there is
    // one app-open load at a time.
    appOpenLoading_ = true;
    AdEvent("request", "appopen");
    Handle<AdmobAdsManager> self = this;
    Admob().Load(AdFormat::AppOpen, "all", AdPlacement, [self](bool loaded, const std::string& e) {
        AdmobAdsManager* me = self.Get();
        if (!me) return;
        me->appOpenLoading_ = false;
        if (!loaded) {
            Log::Info(Str("AdmobAdsManager: the app-open advert did not load (", e, ")"));
            return;
        }
        me->appOpenLoaded = true;
        // TIMEOUT is 14400 seconds: an advert loaded at clock time 1000 expires at 15400, and
        // ShowAppOpenAdIfAvailable already treats that exact second as too old.
        me->expiretime = me->Object().GetEngine().System<WallClock>().Now() + TIMEOUT;
        AdEvent("loaded", "appopen");
        if (me->isAppOpenShowOnStart) me->showAppOpenOnStart();
    });
}

void AdmobAdsManager::showAppOpenOnStart() {
    if (firstAppopen) return;
    // Set before the attempt, so a first show that is blocked still uses up the one at start.
    // Without the flag, each advert loaded after a close would show itself as soon as it arrived,
    // and closing that one would load the next.
    firstAppopen = true;
    ShowAppOpenAdIfAvailable();
}

void AdmobAdsManager::ShowAppOpenAdIfAvailable() {
    if (Reviewbool || blockAppOpen || !UseAppOpen || !appOpenLoaded || isShowingAd) return;
    Engine& engine = Object().GetEngine();
    if (engine.System<WallClock>().Now() >= expiretime) {
        // Four hours old: the network would not show it any more. A fresh one is loaded.
        appOpenLoaded = false;
        LoadOpenApp();
        return;
    }
    Handle<AdmobAdsManager> self = this;
    AdShowEvents events;
    events.opened = [self] {
        if (AdmobAdsManager* me = self.Get()) me->isShowingAd = true;
        OnAppOpenShow.Call();
    };
    events.closed = [self] {
        if (AdmobAdsManager* me = self.Get()) {
            // The showing flag is cleared before the reload and before OnAppOpenHide, so listeners
            // see a manager that is no longer showing. They are called even when the manager is
            // gone.
            me->isShowingAd = false;
            me->LoadOpenApp();
            me->Invoke("unblockAppOpen", kUnblockDelay);
        }
        OnAppOpenHide.Call();
    };
    events.failed = [self](const std::string& error) {
        Log::Info(Str("Failed to present the ad (reason: ", error, ")"));
        // Dropped, and a fresh one loaded, so the next return to the game can show it.
        if (AdmobAdsManager* me = self.Get()) {
            me->isShowingAd = false;
            me->LoadOpenApp();
        }
    };
    events.paid = [self](double value, const std::string& currency) {
        if (AdmobAdsManager* me = self.Get()) me->AppOpenPaid(value, currency);
    };
    appOpenLoaded = false;  // shown or failed, this advert is used up
    Admob().Show(AdFormat::AppOpen, "all", AdPlacement, events);
}

void AdmobAdsManager::OnFocus(bool hasFocus) {
    // Losing the focus is ignored, and while another full-screen advert holds the block, getting
    // it back does nothing.
    if (Instance.Get() != this || !hasFocus || blockAppOpen) return;
    ShowAppOpenAdIfAvailable();
}

// This and the two wrappers below give Operations member functions to point at, since the requests
// they call are static.
void AdmobAdsManager::RequestChains() {
    RequestInterstitialHigh();
}

void AdmobAdsManager::RequestRewardedChain() {
    RequestRewardedInterstitialHigh();
}

void AdmobAdsManager::RequestRewardedVideoChain() {
    RequestRewardedVideoHigh();
}

// blockAppOpen is a plain flag and not a count: one call lifts it however many adverts raised it.
void AdmobAdsManager::unblockAppOpen() {
    blockAppOpen = false;
}

// ---------------------------------------------------------------- banners

void AdmobAdsManager::LoadBanner() {
    // Slots whose banner handle is empty are skipped, here and in the other banner loops.
    for (MyBanner& slot : Banners)
        if (AdmobBanner* banner = slot.Banner.Get()) banner->RequestHighBanner();
}
void AdmobAdsManager::LoadBigBanner() {
    for (MyBanner& slot : BigBanners)
        if (AdmobBanner* banner = slot.Banner.Get()) banner->RequestHighBanner();
}
void AdmobAdsManager::ShowBigBanner() {
    for (MyBanner& slot : BigBanners)
        if (AdmobBanner* banner = slot.Banner.Get()) banner->ShowBanner();
}
void AdmobAdsManager::HideBigBanner() {
    for (MyBanner& slot : BigBanners)
        if (AdmobBanner* banner = slot.Banner.Get()) banner->HideBanner();
}
// Acts on position 0 only, as DestoryBannerBottom does on position 1. Slots in the corner
// positions and everything in BigBanners are left alone by both.
void AdmobAdsManager::DestoryBannerTop() {
    if (!UseAdmobBanner) return;
    for (MyBanner& slot : Banners)
        if (AdmobBanner* banner = slot.Banner.Get(); banner && slot.BannerPosition == 0)
            banner->DestoryBanner();
}
void AdmobAdsManager::DestoryBannerBottom() {
    if (!UseAdmobBanner) return;
    for (MyBanner& slot : Banners)
        if (AdmobBanner* banner = slot.Banner.Get(); banner && slot.BannerPosition == 1)
            banner->DestoryBanner();
}

// ---------------------------------------------------------------- revenue

void AdmobAdsManager::ReportRevenue(const char* format, double value, const std::string& currency) {
    Log::Info(Str("AdmobAdsManager: paid impression worth ", value));
    AnalyticsLog& analytics = Object().GetEngine().System<AnalyticsLog>();
    FirebaseInitialize* firebase = FirebaseInitialize::instance.Get();
    if (UsePaidEvent && firebase && firebase->firebaseInitialized)
        analytics.Record(FirebaseInitialize::kChannel, "ad_impression",
                         {{"ad_platform", "Admob"},
                          {"ad_source", "Simple Admob"},
                          {"ad_format", format},
                          {"value", Number(value)},
                          {"currency", currency}});
}

void AdmobAdsManager::InterstitialPaid(double value, const std::string& currency) {
    ReportRevenue("Admob_Interstitial", value, currency);
    if (!UsePaidEvent) return;
    Object().GetEngine().System<AnalyticsLog>().Record(
        "adjust", "ad_revenue",
        {{"source", "admob_sdk"}, {"amount", Number(value)}, {"currency", "USD"}});
    // The log line gives the value in millionths of the currency unit, so 0.0025 becomes 2500.
    Log::Info(Str("Received paid event. (currency: ", currency, ", value: ", value * 1e6));
}

// UsePaidEvent controls only the ad_impression record inside ReportRevenue; the adjust record here
// and in AppOpenPaid goes out regardless.
void AdmobAdsManager::RewardedPaid(double value, const std::string& currency) {
    ReportRevenue("Admob_RewardedVideo", value, currency);
    Object().GetEngine().System<AnalyticsLog>().Record(
        "adjust", "ad_revenue",
        {{"source", "admob_sdk"}, {"amount", Number(value)}, {"currency", "USD"}});
}

void AdmobAdsManager::AppOpenPaid(double value, const std::string& currency) {
    ReportRevenue("Admob_AppOpen", value, currency);
    Engine& engine = Object().GetEngine();
    engine.System<AnalyticsLog>().Record(
        "adjust", "ad_revenue",
        {{"source", "admob_sdk"}, {"amount", Number(value)}, {"currency", "USD"}});
    // Names the scene active when the payment is reported, not the one in which the advert was
    // loaded: in a scene "Menu" the event is "AppOpen_Menu".
    FirebaseEvent("AppOpen_" + engine.Scenes().ActiveName());
}

const OperationTable* AdmobAdsManager::Operations() const {
    // Built on the first call and shared by all managers. A method called through Invoke needs an
    // entry here.
    static const OperationTable table =
        OperationTable::Of<AdmobAdsManager>()
            .Add("unblockAppOpen", &AdmobAdsManager::unblockAppOpen)
            .Add("LoadBigBanner", &AdmobAdsManager::LoadBigBanner)
            .Add("RequestInterstitialHigh", &AdmobAdsManager::RequestChains)
            .Add("RequestRewardedInterstitialHigh", &AdmobAdsManager::RequestRewardedChain)
            .Add("RequestRewardedVideoHigh", &AdmobAdsManager::RequestRewardedVideoChain);
    return &table;
}

// ---------------------------------------------------------------- the game's manager

AdmobAdsManager& MakeAdmobAdsManager(Engine& engine) {
    SceneObject& holder = engine.CreateObject("AdmobAdsManager");
    engine.KeepAcrossScenes(holder);
    AdmobAdsManager& manager = holder.Add<AdmobAdsManager>();
    // The remote review switch is read under the name of the switch it sets.
    manager.ReviewBool = "Reviewbool";
    struct Slot {
        const char* name;
        int position, type;
    };
    // Type 3 sends a slot to BigBanners and the others go to Banners, which decides whether
    // LoadBigBanner or LoadBanner requests it. Positions 0 and 1 are the values the two Destory
    // functions look for.
    for (const Slot& s :
         {Slot{"BannerTop", 0, 0}, Slot{"BannerBottom", 1, 0}, Slot{"BigBanner", 4, 3}}) {
        SceneObject& child = engine.CreateObject(s.name, &holder.GetTransform());
        AdmobBanner& banner = child.Add<AdmobBanner>();
        banner.BannerPosition = s.position;
        banner.BannerType = s.type;
        (s.type == 3 ? manager.BigBanners : manager.Banners).push_back({s.position, &banner});
    }
    return manager;
}

}  // namespace cs
