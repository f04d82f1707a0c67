/*
 * Decides when a full-screen advert may run and which source is tried first, and takes the banners
 * down and back up around it. A request notes its placement, may mark and hide the banners, and in
 * most cases leaves the show itself to a delayed Invoke. Events of AdmobAdsManager, heard from
 * OnStarted on, bring the marked banners back and pay rewards. Timed interstitials also wait for
 * ShowAd, which a timer of one-second steps raises. On the rewarded path CanAddShow refuses
 * overlapping requests, and awaitingReward_ limits one show to one payment.
 */
#include "ads/AdsManager.h"

#include "ads/AdmobAdsManager.h"
#include "ads/AdmobBanner.h"
#include "ads/MediationInitialization.h"
#include "ads/MediationInterstitial.h"
#include "ads/MediationRewardedVideo.h"
#include "ads/RewardedCoinsTarget.h"
#include "ads/RewardedVideoAdCaller.h"
#include "ads/WatchVideo.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/ResetList.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Singleton.h"
#include "platform/services/AdLog.h"
#include "state/GameManager.h"

namespace cs {

Handle<AdsManager> AdsManager::Instance;
bool AdsManager::ShowAd = false;
bool AdsManager::UseInterstitialToUnlock = false;
bool AdsManager::UseVideoInterstitialToUnlock = false;
bool AdsManager::IsMediationBottomBanner = false;
bool AdsManager::hideBigBannerBool = false;
bool AdsManager::RewardOnInterstitial = false;
int AdsManager::AdsTimerAB = 0;

namespace {
// Puts each static defined above back to its starting value; a static added there needs a line
// here too.
ResetEntry resetAdsManager{[] {
    AdsManager::Instance = nullptr;
    AdsManager::ShowAd = false;
    AdsManager::UseInterstitialToUnlock = false;
    AdsManager::UseVideoInterstitialToUnlock = false;
    AdsManager::IsMediationBottomBanner = false;
    AdsManager::hideBigBannerBool = false;
    AdsManager::RewardOnInterstitial = false;
    AdsManager::AdsTimerAB = 0;
}};

constexpr float kRewardedShowDelay = 0.5f;    // seconds from the request to the show
constexpr float kRewardHandOverDelay = 0.2f;  // seconds from the reward to the payment
constexpr float kBannerReturnDelay = 1.0f;    // seconds from an advert's close to the banners
constexpr float kInterstitialDelay = 1.0f;    // seconds from the request to the show
constexpr float kInGameFixedDelay = 0.1f;     // ... for a fixed one in the middle of play
constexpr float kTimerStep = 1.0f;            // the interval timer counts whole seconds

// Without an AdmobAdsManager the mediation banner counts as switched off.
bool UseMediationBanner() {
    AdmobAdsManager* admob = AdmobAdsManager::Instance.Get();
    return admob && admob->UseMediationBanner;
}
bool IsTop(int code) {
    return code == 0 || code == 2 || code == 3;
}
bool IsBottom(int code) {
    return code == 1 || code == 4 || code == 5;
}
// The first slot of `slots` whose position code `inGroup` accepts; null when none.
AdmobBanner* FirstIn(std::vector<MyBanner>& slots, bool (*inGroup)(int)) {
    // The search ends at the first matching position even if that slot's Banner handle is empty;
    // the result is then null and later slots are not tried.
    for (MyBanner& slot : slots)
        if (inGroup(slot.BannerPosition)) return slot.Banner.Get();
    return nullptr;
}
}  // namespace

void AdsManager::OnCreated() {
    ClaimSingleton(Instance, *this);
}

void AdsManager::OnStarted() {
    // A duplicate that does not hold Instance starts no timer and adds no listeners, so one event
    // is not handled, or paid, twice.
    if (Instance.Get() != this) return;
    StartTimer();
    Handle<AdsManager> self = this;
    // Wraps a method so that the handle is resolved when the event fires; an event that comes
    // after this object is gone does nothing.
    auto on = [self](void (AdsManager::*fn)()) {
        return [self, fn] {
            if (AdsManager* me = self.Get()) (me->*fn)();
        };
    };
    using A = AdmobAdsManager;
    listeners_.push_back(A::OnAppOpenShow.Add(on(&AdsManager::HideAllBanners)));
    listeners_.push_back(A::OnAppOpenHide.Add([self] {
        if (AdsManager* me = self.Get()) {
            // The interval starts over, so a timed interstitial cannot follow straight after an
            // app-open advert.
            me->StartTimer();
            me->Invoke("ShowAllLastActiveBanner", kBannerReturnDelay);
        }
    }));
    listeners_.push_back(A::OnBannerShow.Add([] { Log::Info("AdsManager: a banner is up"); }));
    listeners_.push_back(A::OnInterstitialAdClose.Add([self] {
        AdsManager* me = self.Get();
        if (!me) return;
        me->Invoke("ShowAllLastActiveBanner", kBannerReturnDelay);
        // The interstitial that stood in for a rewarded advert has closed: it pays, and the
        // rewarded offers are open again.
        if (RewardOnInterstitial) {
            // Cleared before paying, so the next ordinary interstitial to close pays nothing.
            RewardOnInterstitial = false;
            me->CanAddShow = false;
            me->RewardEarned();
        }
    }));
    listeners_.push_back(A::OnRewardedVideoCompleted.Add([self] {
        if (AdsManager* me = self.Get()) {
            me->CanAddShow = false;
            // A rewarded advert also restarts the interval, which puts off the next timed
            // interstitial.
            me->StartTimer();
            me->RewardEarned();
        }
    }));
    listeners_.push_back(A::OnRewardedInterstitialCompleted.Add([self] {
        if (AdsManager* me = self.Get()) {
            me->CanAddShow = false;
            me->StartTimer();
            me->RewardEarned();
        }
    }));
    listeners_.push_back(A::OnRewardedAdShow.Add([self] {
        if (AdsManager* me = self.Get()) me->CanAddShow = false;
    }));
    listeners_.push_back(A::OnRewardedAdClose.Add([self] {
        if (AdsManager* me = self.Get()) {
            me->CanAddShow = false;
            me->awaitingReward_ = false;  // closed: a late reward of this show pays nothing
            me->Invoke("ShowAllLastActiveBanner", kBannerReturnDelay);
        }
    }));
}

void AdsManager::OnDestroyed() {
    listeners_.clear();
    // A duplicate being destroyed must not clear the Instance that another object holds.
    if (Instance.Get() == this) Instance = nullptr;
}

// ---------------------------------------------------------------- the interval timer

void AdsManager::StartTimer() {
    timer = 0;
    ShowAd = false;
    // Drops the step still pending from an earlier start. Without this two chains would run side
    // by side, and the timer would count two steps a second.
    CancelInvoke("TimerStep");
    Invoke("TimerStep", kTimerStep);
}

void AdsManager::TimerStep() {
    ++timer;
    // With AdsTimerThreshold at 30, steps 1 to 29 each invoke the next, and the 30th sets ShowAd
    // about 30 seconds after StartTimer. The chain then stops, and ShowAd stays true until
    // StartTimer runs again. A threshold of 1 or less is met by the first step.
    if (timer < AdsTimerThreshold) {
        Invoke("TimerStep", kTimerStep);
        return;
    }
    ShowAd = true;
    timer = 0;
}

// ---------------------------------------------------------------- banners

void AdsManager::TopBanner(bool show) {
    // There is one mediation banner, and IsMediationBottomBanner says which place it takes. When
    // it has the top, the AdMob slots there are left alone; BottomBanner makes the opposite test.
    if (UseMediationBanner() && !IsMediationBottomBanner) {
        show ? MediationInitialization::ShowBanner() : MediationInitialization::HideBanner();
        return;
    }
    AdmobAdsManager* admob = AdmobAdsManager::Instance.Get();
    if (!admob) return;
    if (AdmobBanner* banner = FirstIn(admob->Banners, IsTop))
        show ? banner->ShowBanner() : banner->HideBanner();
}

void AdsManager::BottomBanner(bool show) {
    if (UseMediationBanner() && IsMediationBottomBanner) {
        show ? MediationInitialization::ShowBanner() : MediationInitialization::HideBanner();
        return;
    }
    AdmobAdsManager* admob = AdmobAdsManager::Instance.Get();
    if (!admob) return;
    if (AdmobBanner* banner = FirstIn(admob->Banners, IsBottom))
        show ? banner->ShowBanner() : banner->HideBanner();
}

// Showing picks a source, while hiding covers both sources and every AdMob slot, not just the
// first of each place. With both sources on and IsMediationBottomBanner set, a show puts AdMob at
// the top and mediation at the bottom.
void AdsManager::AllBanners(bool show) {
    AdmobAdsManager* admob = AdmobAdsManager::Instance.Get();
    if (show) {
        if (admob && admob->UseAdmobBanner) {
            TopBanner(true);
            BottomBanner(true);
        } else if (UseMediationBanner()) {
            MediationInitialization::ShowBanner();
        }
        return;
    }
    if (admob && admob->UseAdmobBanner)
        for (MyBanner& slot : admob->Banners)
            if (AdmobBanner* banner = slot.Banner.Get()) banner->HideBanner();
    if (UseMediationBanner()) MediationInitialization::HideBanner();
}

void AdsManager::BigBanners(bool show) {
    AdmobAdsManager* admob = AdmobAdsManager::Instance.Get();
    // hideBigBannerBool holds back shows alone; a hide still goes through, so big banners already
    // up can be taken down.
    if (!admob || !admob->UseBigBanner || (show && hideBigBannerBool)) return;
    for (MyBanner& slot : admob->BigBanners)
        if (AdmobBanner* banner = slot.Banner.Get())
            show ? banner->ShowBanner() : banner->HideBanner();
}

void AdsManager::ShowBannerTop() {
    calls.push_back("ShowBannerTop");
    TopBanner(true);
}
void AdsManager::HideBannerTop() {
    calls.push_back("HideBannerTop");
    TopBanner(false);
}
void AdsManager::ShowBannerBottom() {
    calls.push_back("ShowBannerBottom");
    BottomBanner(true);
}
void AdsManager::HideBannerBottom() {
    calls.push_back("HideBannerBottom");
    BottomBanner(false);
}
void AdsManager::ShowBannerAll() {
    // The entry points note their own names in calls and the private helpers do not, so this
    // leaves one entry although both places are shown.
    calls.push_back("ShowBannerAll");
    AllBanners(true);
}
void AdsManager::HideBannerAll() {
    calls.push_back("HideBannerAll");
    AllBanners(false);
}
void AdsManager::ShowBigBannnerAll() {
    calls.push_back("ShowBigBannnerAll");
    BigBanners(true);
}
void AdsManager::HideBigBannnerAll() {
    calls.push_back("HideBigBannnerAll");
    BigBanners(false);
}
void AdsManager::HideAllBanners() {
    calls.push_back("HideAllBanners");
    AllBanners(false);
    BigBanners(false);
}
void AdsManager::ShowMediationBanner() {
    calls.push_back("ShowMediationBanner");
    if (UseMediationBanner()) MediationInitialization::ShowBanner();
}

// Marks what is up now so that ShowAllLastActiveBanner can restore it. It has to run before
// HideAllBanners, because hiding clears isShowing. Marks are added and not removed, so a second
// call while the banners are down keeps the earlier ones.
void AdsManager::SetBannerState() {
    calls.push_back("SetBannerState");
    if (AdmobAdsManager* admob = AdmobAdsManager::Instance.Get()) {
        for (auto* list : {&admob->Banners, &admob->BigBanners})
            for (MyBanner& slot : *list)
                if (AdmobBanner* banner = slot.Banner.Get(); banner && banner->isShowing)
                    banner->LastTimeActive = true;
    }
    if (UseMediationBanner() && MediationInitialization::isShowing)
        MediationInitialization::LastTimeActive = true;
}

void AdsManager::ShowLastActiveBanners() {
    calls.push_back("ShowLastActiveBanners");
    AdmobAdsManager* admob = AdmobAdsManager::Instance.Get();
    if (!admob) return;
    for (auto* list : {&admob->Banners, &admob->BigBanners})
        for (MyBanner& slot : *list)
            if (AdmobBanner* banner = slot.Banner.Get(); banner && banner->LastTimeActive) {
                banner->ShowBanner();
                // The mark is spent whether or not the banner went up, so one hide is followed by
                // one restore at most.
                banner->LastTimeActive = false;
            }
}

void AdsManager::ShowAllLastActiveBanner() {
    calls.push_back("ShowAllLastActiveBanner");
    ShowLastActiveBanners();
    // The mediation banner keeps its mark outside the slot lists, so it is restored separately,
    // and only while mediation banners are in use.
    if (UseMediationBanner() && MediationInitialization::LastTimeActive) {
        MediationInitialization::ShowBanner();
        MediationInitialization::LastTimeActive = false;
    }
}

void AdsManager::DisableLastActive() {
    calls.push_back("DisableLastActive");
    AdmobAdsManager* admob = AdmobAdsManager::Instance.Get();
    if (!admob) return;
    for (MyBanner& slot : admob->Banners)
        if (AdmobBanner* banner = slot.Banner.Get(); banner && slot.BannerPosition == 1)
            banner->LastTimeActive = false;
}

// ---------------------------------------------------------------- interstitials

bool AdsManager::AnyInterstitial() {
    // Both are asked, so that each source starts its load when it has nothing.
    const bool admob = AdmobAdsManager::HasInterstitialAvailable();
    const bool mediation = MediationInterstitial::IsInterstitialAvailable();
    return admob || mediation;
}

// The shared opening of the delayed interstitials. The call, the placement and the log entry are
// kept even when the condition fails, but the banners then stay up and nothing is invoked. The
// result tells whether a show was scheduled, not whether an advert appeared.
bool AdsManager::Request(const std::string& call, const std::string& placement, bool condition,
                         const char* dispatch, float delay) {
    calls.push_back(call + " " + placement);
    // The delayed show reads this static when it runs, so a second request within the delay
    // changes the placement that the first one shows under.
    AdmobAdsManager::AdPlacement = placement;
    Object().GetEngine().System<AdLog>().Record("request", placement, "interstitial");
    if (!condition) return false;
    SetBannerState();
    HideAllBanners();
    Invoke(dispatch, delay);
    return true;
}

void AdsManager::ShowVideoAdOnTimer(const std::string& placement) {
    // While ShowAd is false the && stops there, so the sources are not asked and start no load
    // from this call.
    Request("ShowVideoAdOnTimer", placement, ShowAd && AnyInterstitial(), "ShowInterAds",
            kInterstitialDelay);
}
void AdsManager::ShowVideoAdOnTimerOnLoading(const std::string& placement) {
    // Goes ahead without asking the timer or the sources. ShowInterAds still tests ShowAd a second
    // later, and if that fails the banners hidden here come back through NothingShown.
    Request("ShowVideoAdOnTimerOnLoading", placement, true, "ShowInterAds", kInterstitialDelay);
}
void AdsManager::ShowVideoAdOnTimerOnLoadingFixed(const std::string& placement) {
    // The Fixed dispatch leaves the interval timer out at the show as well.
    Request("ShowVideoAdOnTimerOnLoadingFixed", placement, true, "ShowInterAdsFixed",
            kInterstitialDelay);
}
void AdsManager::ShowInterstitialWithTimerIGameads(const std::string& placement) {
    Request("ShowInterstitialWithTimerIGameads", placement, ShowAd && AnyInterstitial(),
            "ShowInterAdsInGames", kInterstitialDelay);
}
void AdsManager::ShowInterstitialFixedInGame(const std::string& placement) {
    Request("ShowInterstitialFixedInGame", placement, AnyInterstitial(), "ShowInterFixed",
            kInGameFixedDelay);
}
void AdsManager::ShowAdmobAdOnTimer(const std::string& placement) {
    calls.push_back("ShowAdmobAdOnTimer " + placement);
    AdmobAdsManager::AdPlacement = placement;
    Object().GetEngine().System<AdLog>().Record("request", placement, "interstitial");
    // Shown at once rather than by Invoke. The banners were not touched, so a false result needs
    // no restore and is dropped.
    showAdmobOnTimer();
}
void AdsManager::ShowInterstitial(const std::string& placement) {
    calls.push_back("ShowInterstitial " + placement);
    AdmobAdsManager::AdPlacement = placement;
    Object().GetEngine().System<AdLog>().Record("request", placement, "interstitial");
    // The banners go down unmarked: they do not come back after this one.
    if (AnyInterstitial()) HideAllBanners();
    // Scheduled even when no source had an advert; one may have loaded by the time the second is
    // over.
    Invoke("showInterstitial", kInterstitialDelay);
}

// No advert went up, so no close event will come to restore the banners that Request marked and
// hid.
void AdsManager::NothingShown() {
    ShowAllLastActiveBanner();
}

void AdsManager::ShowInterAds() {
    // AdmobFirst picks the source for these two dispatches and AdmobFirstInGame for the two
    // in-game ones. In each pair the plain method obeys the timer and the Fixed one does not.
    if (!(AdmobFirst ? showAdmobOnTimer() : showVideoAdOnTimer())) NothingShown();
}
void AdsManager::ShowInterAdsFixed() {
    if (!(AdmobFirst ? ShowAdmobFixd() : showVideoAdFixed())) NothingShown();
}
void AdsManager::ShowInterAdsInGames() {
    if (!(AdmobFirstInGame ? showAdmobOnTimer() : showVideoAdOnTimer())) NothingShown();
}
void AdsManager::ShowInterFixed() {
    if (!(AdmobFirstInGame ? ShowAdmobFixd() : showVideoAdFixed())) NothingShown();
}

bool AdsManager::showAdmobOnTimer() {
    // Tested again at show time, because another advert may have restarted the timer during the
    // delay.
    if (!ShowAd) return false;
    return ShowAdmobFixd();
}

// Mediation is the fallback when AdMob holds nothing. An AdMob advert that is held but fails to
// show returns false without trying mediation. The interval restarts here for an AdMob advert
// alone.
bool AdsManager::ShowAdmobFixd() {
    if (AdmobAdsManager::Reviewbool) return false;
    if (AdmobAdsManager::HasInterstitialAvailable()) {
        if (!AdmobAdsManager::ShowInterstitial()) return false;
        StartTimer();
        return true;
    }
    return MediationInterstitial::ShowAd();
}

bool AdsManager::showVideoAdOnTimer() {
    if (!ShowAd) return false;
    return showVideoAdFixed();
}

bool AdsManager::showVideoAdFixed() {
    if (AdmobAdsManager::Reviewbool) return false;
    return MediationInterstitial::ShowInterstitial(AdmobAdsManager::AdPlacement);
}

// Nothing is restored when no advert shows, since ShowInterstitial hid the banners without marks.
void AdsManager::showInterstitial() {
    if (AdmobAdsManager::Reviewbool) return;
    if (AdmobFirst)
        ShowAdmobInterstitial(AdmobAdsManager::AdPlacement);
    else
        ShowMediationInterstitial(AdmobAdsManager::AdPlacement);
}

void AdsManager::ShowAdmobInterstitial(const std::string& placement) {
    AdmobAdsManager::AdPlacement = placement;
    if (AdmobAdsManager::Reviewbool || !AdmobAdsManager::Instance) return;
    // Unlike ShowAdmobFixd, this does not restart the interval timer itself.
    if (AdmobAdsManager::HasInterstitialAvailable())
        AdmobAdsManager::ShowInterstitial();
    else
        MediationInterstitial::ShowInterstitial(placement);
}

void AdsManager::ShowMediationInterstitial(const std::string& placement) {
    if (AdmobAdsManager::Reviewbool) return;
    MediationInterstitial::ShowInterstitial(placement);
}

// ---------------------------------------------------------------- rewarded adverts

bool AdsManager::AnyRewarded() {
    AdmobAdsManager* admob = AdmobAdsManager::Instance.Get();
    const bool interstitialTier =
        admob && (admob->isRewardedInterHighLoaded || admob->isRewardedInterMediumLoaded ||
                  admob->isRewardedInterDefaultLoaded);
    return interstitialTier || AdmobAdsManager::IsRewardedVideoAvaialable() ||
           MediationRewardedVideo::IsRewardedAvailable();
}

void AdsManager::ShowRewardedVideo(const std::string& placement) {
    calls.push_back("ShowRewardedVideo " + placement);
    AdmobAdsManager::AdPlacement = placement;
    Object().GetEngine().System<AdLog>().Record("request", placement, "rewarded");
    // Despite its name, CanAddShow is true while a rewarded show is pending, so a second tap
    // within the 0.5 s delay stops here.
    if (CanAddShow) return;
    if (!AnyRewarded()) return;
    // Set only after an advert was found, so a request that finds none leaves the offer open.
    CanAddShow = true;
    SetBannerState();
    HideAllBanners();
    Invoke("showRewardedVideo", kRewardedShowDelay);
}

void AdsManager::showRewardedVideo() {
    // Set at the show and not at the request, so a reward that arrives during the delay is not
    // taken for this show.
    awaitingReward_ = true;
    if (!UseInterstitialToUnlock) {
        MediationRewardedVideo::ShowRewardedVideoButtonClicked();
        return;
    }
    // The unlocking interstitial. The flag is set only once one is on screen: a stale flag
    // would pay the pending reward to whatever interstitial closes next. When none shows the
    // offer is open again.
    bool shown = false;
    if (UseVideoInterstitialToUnlock)
        shown = MediationInterstitial::ShowInterstitial("RewardOnInterstitial");
    else
        shown = AdmobAdsManager::ShowInterstitial();
    if (shown) {
        RewardOnInterstitial = true;
        return;
    }
    // With no advert up there will be no close event, so the pending state is undone and the
    // marked banners return at once.
    awaitingReward_ = false;
    CanAddShow = false;
    ShowAllLastActiveBanner();
}

void AdsManager::ShowAdmobRewardedVideo(const std::string& placement) {
    calls.push_back("ShowAdmobRewardedVideo " + placement);
    AdmobAdsManager::AdPlacement = placement;
    Object().GetEngine().System<AdLog>().Record("request", placement, "rewarded");
    // The banners go down without marks of their own, and stay up when no advert is held. The show
    // is scheduled either way, and ShowRewardedInterstitialVideo reports a lack of adverts itself.
    if (AnyRewarded()) HideAllBanners();
    Invoke("showAdmobRewarded", kInterstitialDelay);
}

void AdsManager::showAdmobRewarded() {
    awaitingReward_ = true;
    AdmobAdsManager::ShowRewardedInterstitialVideo();
}

// One show pays one reward: a second reward callback of the same show finds nothing awaited.
// The offer is taken now, while it exists, and paid 0.2 s later only if it still does.
void AdsManager::RewardEarned() {
    if (!awaitingReward_) {
        Log::Info("AdsManager: a reward came without a rewarded show waiting for it; not paid");
        return;
    }
    awaitingReward_ = false;
    // A handle is kept, so an offer destroyed before the hand-over reads as null there. If a
    // reward is earned at 0 s and callBackObject moves to another offer at 0.1 s, the payment at
    // 0.2 s still goes to the first.
    rewardTarget_ = WatchVideo::callBackObject;
    // The kind of reward is read once, with the offer: another offer taken in the 0.2 s
    // before the hand-over must not change what this one pays.
    GameManager* game = GameManager::Instance.Get();
    rewardIndux_ = game ? game->RewardIndux : 0;
    rewardDue_ = true;
    Invoke("ClaiRewardCaller", kRewardHandOverDelay);
}

void AdsManager::ClaiRewardCaller() {
    // After a reward: the offer taken when it was earned. Called on its own: the offer now.
    const bool earned = rewardDue_;
    SceneObject* target = earned ? rewardTarget_.Get() : WatchVideo::callBackObject.Get();
    // Both are cleared before anything is paid, so a further call cannot pay this earned reward
    // again.
    rewardDue_ = false;
    rewardTarget_ = nullptr;
    if (!target) {
        if (earned) Log::Info("AdsManager: the rewarded offer is gone; the reward is not paid");
        return;
    }
    // An offer may carry either component or both. The item is told first, and without a coin
    // target the payment ends there.
    if (auto* item = target->Get<RewardedVideoAdCaller>()) item->VideoWatches();
    auto* coins = target->Get<RewardedCoinsTarget>();
    if (!coins) return;
    GameManager* game = GameManager::Instance.Get();
    // The manager is needed even for an earned reward whose kind is already stored. It is tested
    // before the last line, which reads RewardIndux from it when this is called on its own.
    CS_FAIL_IF(!game, "AdsManager: no GameManager; the coin reward of '", target->Name(),
               "' is not paid");
    coins->PayRewardedCoins(earned ? rewardIndux_ : game->RewardIndux);
}

// Maps the names to methods in a table built on the first call and shared by all instances. Each
// name this class gives to Invoke has an entry, so renaming a delayed method means changing its
// string here and at the Invoke call.
const OperationTable* AdsManager::Operations() const {
    static const OperationTable table =
        OperationTable::Of<AdsManager>()
            .Add("ShowBannerTop", &AdsManager::ShowBannerTop)
            .Add("HideBannerTop", &AdsManager::HideBannerTop)
            .Add("ShowBannerBottom", &AdsManager::ShowBannerBottom)
            .Add("HideBannerBottom", &AdsManager::HideBannerBottom)
            .Add("ShowBannerAll", &AdsManager::ShowBannerAll)
            .Add("HideBannerAll", &AdsManager::HideBannerAll)
            .Add("HideAllBanners", &AdsManager::HideAllBanners)
            .Add("DisableLastActive", &AdsManager::DisableLastActive)
            .Add("ShowBigBannnerAll", &AdsManager::ShowBigBannnerAll)
            .Add("HideBigBannnerAll", &AdsManager::HideBigBannnerAll)
            .Add("ShowAllLastActiveBanner", &AdsManager::ShowAllLastActiveBanner)
            .Add("StartTimer", &AdsManager::StartTimer)
            .Add("TimerStep", &AdsManager::TimerStep)
            .Add("showRewardedVideo", &AdsManager::showRewardedVideo)
            .Add("showAdmobRewarded", &AdsManager::showAdmobRewarded)
            .Add("ShowInterAds", &AdsManager::ShowInterAds)
            .Add("ShowInterAdsFixed", &AdsManager::ShowInterAdsFixed)
            .Add("ShowInterAdsInGames", &AdsManager::ShowInterAdsInGames)
            .Add("ShowInterFixed", &AdsManager::ShowInterFixed)
            .Add("showInterstitial", &AdsManager::showInterstitial)
            .Add("ClaiRewardCaller", &AdsManager::ClaiRewardCaller);
    return &table;
}

}  // namespace cs
