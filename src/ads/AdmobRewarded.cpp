// AdMob's rewarded adverts and rewarded interstitials: their load chains, the show orders
// that mix the two formats, the rewards and the full-screen handlers (the rest of the manager
// is in AdmobAdsManager.cpp).
#include <exception>
#include <string>

#include "ads/AdmobAdsManager.h"
#include "ads/AdmobParts.h"
#include "ads/FirebaseInitialize.h"
#include "ads/GameAnalytics.h"
#include "ads/MediationRewardedVideo.h"
#include "platform/base/Log.h"
#include "platform/services/AdNetworks.h"

namespace cs {

using namespace admob_parts;

// ---------------------------------------------------------------- rewarded adverts

bool AdmobAdsManager::IsRewardedVideoAvaialable() {
    // Looks at the three rewarded adverts alone; rewarded interstitials are asked about through
    // HasRewardedInterstitialAd or their loaded flags.
    AdmobAdsManager* self = Instance.Get();
    if (!self || !AdvertsAllowed()) return false;
    for (int tier = 0; tier < kRewardedTiers; ++tier)
        if (self->RewardedTier(tier).advert->has_value()) return true;
    return false;
}

namespace {
// The placement is read when the event is recorded: with AdPlacement "shop" the first name is
// "rewarded_video_shop".
void RewardedVideoEvents() {
    FirebaseEvent("rewarded_video_" + AdmobAdsManager::AdPlacement);
    FirebaseEvent("rewarded_video");
    GameAnalytics::NewDesignEvent("RewardedVideo");
}

// The mediation video, when the mediation layer has one. True when it went to the network.
bool ShowMediationVideo() {
    if (!MediationRewardedVideo::IsRewardedAvailable()) return false;
    MediationRewardedVideo::ShowRewardedVideo();
    return true;
}

// kDefault and kLow share index 2: the last tier is called low for rewarded adverts and default
// for rewarded interstitials.
enum : int { kHigh = 0, kMedium = 1, kDefault = 2, kLow = 2 };
}  // namespace

void AdmobAdsManager::ShowRewardedVideo() {
    if (!IsValidSDK()) return;
    // This return comes before blockAppOpen is set, so there is nothing to undo.
    if (!AdvertsAllowed()) {
        NoVideoAvailble.Call();
        return;
    }
    blockAppOpen = true;
    AdmobAdsManager* self = Instance.Get();
    auto video = [self](int tier) { return self && self->ShowRewardedTier(tier, true); };
    auto interstitial = [self](int tier) {
        return self && self->ShowRewardedInterstitialTier(tier, true);
    };
    // The first step that returns true ends the chain, so one advert at most goes out. With a
    // medium interstitial and a low video held, the first three steps return false, the medium
    // interstitial goes up and the low video is kept.
    const bool shown = video(kHigh) || video(kMedium) || interstitial(kHigh) ||
                       interstitial(kMedium) || video(kLow) || interstitial(kDefault);
    // With nothing sent out, no close event will come to start the delayed unblock, so the block
    // is lifted here.
    if (!shown) {
        NoVideoAvailble.Call();
        blockAppOpen = false;
    }
    // Both formats load again whatever the outcome, so that a later request can find an advert
    // held.
    RequestRewardedVideoHigh();
    RequestRewardedInterstitialHigh();
}

void AdmobAdsManager::ShowRewardedInterstitialVideo() {
    if (!IsValidSDK()) return;
    if (!AdvertsAllowed()) {
        NoVideoAvailble.Call();
        return;
    }
    blockAppOpen = true;
    AdmobAdsManager* self = Instance.Get();
    // The videos shown from here raise their reward alone, without the analytics events.
    auto video = [self](int tier) { return self && self->ShowRewardedTier(tier, false); };
    auto interstitial = [self](int tier) {
        return self && self->ShowRewardedInterstitialTier(tier, false);
    };
    // The same first-true rule with another order: the mediation video comes after the two better
    // interstitials and before AdMob's own videos, and the default interstitial stays last.
    const bool shown = interstitial(kHigh) || interstitial(kMedium) || ShowMediationVideo() ||
                       video(kHigh) || video(kMedium) || video(kLow) || interstitial(kDefault);
    if (!shown) {
        NoVideoAvailble.Call();
        blockAppOpen = false;
    }
    RequestRewardedVideoHigh();
    RequestRewardedInterstitialHigh();
}

// Walks the interstitial tiers alone. When none goes up it lifts the block and starts a load but
// raises no NoVideoAvailble, unlike the two shows above. A missing manager skips the loop and
// counts as nothing shown.
void AdmobAdsManager::ShowRewardedInterstitialAd() {
    blockAppOpen = true;
    AdmobAdsManager* self = Instance.Get();
    bool shown = false;
    for (int tier = kHigh; self && !shown && tier < kRewardedInterstitialTiers; ++tier)
        shown = self->ShowRewardedInterstitialTier(tier, false);
    if (!shown) blockAppOpen = false;
    RequestRewardedInterstitialHigh();
}

bool AdmobAdsManager::HasRewardedInterstitialAd() {
    AdmobAdsManager* self = Instance.Get();
    if (!self) return false;
    for (int tier = kHigh; tier < kRewardedInterstitialTiers; ++tier) {
        const RewardedInterstitialSlot slot = self->RewardedInterstitialTier(tier);
        // Both are needed: a shown tier, or one that is loading again, still holds its old advert,
        // and only the flag tells that it is used up.
        if (*slot.loaded && slot.advert->has_value()) return true;
    }
    return false;
}

void AdmobAdsManager::ShowrewardedInterstitial() {
    // With nothing held the call just starts a load for a later try; it does not wait for the
    // answer and show it.
    if (!HasRewardedInterstitialAd()) {
        RequestRewardedInterstitialHigh();
        return;
    }
    ShowRewardedInterstitialAd();
}

void AdmobAdsManager::ShowRewardedVideoAPI() {
    if (!IsValidSDK()) return;
    blockAppOpen = true;
    AdmobAdsManager* self = Instance.Get();
    bool shown = false;
    // AdvertsAllowed sits in the loop condition, so a refusal ends like an empty stock:
    // NoVideoAvailble is raised, the block is lifted and a load is started.
    for (int tier = kHigh; self && AdvertsAllowed() && !shown && tier < kRewardedTiers; ++tier)
        shown = self->ShowRewardedTier(tier, true);
    if (!shown) {
        NoVideoAvailble.Call();
        blockAppOpen = false;
    }
    RequestRewardedVideoHigh();
}

// The slot holds pointers to the tier's own fields, so writing through it changes the manager
// itself. Callbacks therefore look the slot up again through the handle instead of keeping it.
AdmobAdsManager::RewardedSlot AdmobAdsManager::RewardedTier(int tier) {
    CS_ASSERT(tier >= kHigh && tier < kRewardedTiers, "no rewarded tier ", tier);
    if (tier == kHigh) return {&RewardedAdIDHigh, &rewardedAdHigh};
    if (tier == kMedium) return {&RewardedAdIDMedium, &rewardedAdMedium};
    return {&RewardedAdIDLow, &rewardedAd};
}

void AdmobAdsManager::RequestRewardedVideoHigh() {
    AdmobAdsManager* self = Instance.Get();
    if (!self || !self->sdkReady_ || !self->UseRewardedVideo) return;
    // With UseRewarded3Ids the chain can run through tiers 0, 1 and 2; without it the chain starts
    // at 2 and has one load.
    self->LoadRewardedTier(self->UseRewarded3Ids ? kHigh : kLow);
}

void AdmobAdsManager::LoadRewardedVideo() {
    RequestRewardedVideoHigh();
}

// Every call loads afresh, whatever is out already. The medium and low tiers drop what they
// hold as the load starts; the high tier's advert stays until a new one takes its place.
void AdmobAdsManager::LoadRewardedTier(int tier) {
    // The failure branch below always asks for tier + 1, so a failed low tier calls this with 3
    // and the chain ends here.
    if (tier >= kRewardedTiers || !IsValidSDK() || Reviewbool) return;
    RewardedSlot slot = RewardedTier(tier);
    if (tier != kHigh) slot.advert->reset();
    // Copied so that the stored advert keeps the unit it was loaded for, even if the id field
    // changes before the answer or the show.
    const std::string unit = *slot.unit;
    AdEvent("request", kRewardedType);
    Handle<AdmobAdsManager> self = this;
    Admob().Load(
        AdFormat::Rewarded, unit, AdPlacement,
        [self, tier, unit](bool loaded, const std::string& error) {
            AdmobAdsManager* me = self.Get();
            if (!me) return;
            if (!loaded) {
                if (tier + 1 == kRewardedTiers)
                    Log::Info(Str("AdmobAdsManager: no rewarded advert loaded (", error, ")"));
                me->LoadRewardedTier(tier + 1);
                return;
            }
            *me->RewardedTier(tier).advert = LoadedAd{unit};
            AdEvent("loaded", kRewardedType);
        });
}

// True means that an advert was held and handed to the network, not that it reached the screen. A
// show that fails later reports through events.failed, and by then the caller has stopped trying
// other tiers.
bool AdmobAdsManager::ShowRewardedTier(int tier, bool rewardedVideoEvents) {
    RewardedSlot slot = RewardedTier(tier);
    if (!slot.advert->has_value()) return false;
    // The unit has to be copied out first, because the reset destroys the advert that holds it.
    const std::string unit = (*slot.advert)->unit;
    slot.advert->reset();  // shown or not, this advert is used up
    Handle<AdmobAdsManager> self = this;
    // The close, and a show that cannot go up: the offer waiting for it is open again.
    auto ended = [self] {
        // Invoke needs a living manager, but the close event is static and is raised even when the
        // manager is gone.
        if (AdmobAdsManager* me = self.Get()) me->Invoke("unblockAppOpen", kUnblockDelay);
        OnRewardedAdClose.Call();
    };
    AdShowEvents events;
    events.opened = [] {
        blockAppOpen = true;
        OnRewardedAdShow.Call();
        AdEvent("show", kRewardedType);
    };
    // The reward has to come before the close: the AdsManager listener of OnRewardedAdClose stops
    // waiting for it, and a later one is not paid.
    events.rewarded = [rewardedVideoEvents] {
        if (rewardedVideoEvents) RewardedVideoEvents();
        OnRewardedVideoCompleted.Call();
    };
    // The next load starts before the listeners hear of the close.
    events.closed = [ended] {
        RequestRewardedVideoHigh();
        ended();
    };
    events.failed = [ended](const std::string& error) {
        Log::Info(Str("AdmobAdsManager: a rewarded advert could not show (", error, ")"));
        AdEvent("failedshow", kRewardedType);
        ended();
    };
    events.paid = [self](double value, const std::string& currency) {
        if (AdmobAdsManager* me = self.Get()) me->RewardedPaid(value, currency);
    };
    Admob().Show(AdFormat::Rewarded, unit, AdPlacement, events);
    return true;
}

// Gathers the four fields of a tier so that loading and showing are written once for all three.
// AdsManager::AnyRewarded reads the loaded flags directly, so they must stay true to what can be
// shown.
AdmobAdsManager::RewardedInterstitialSlot AdmobAdsManager::RewardedInterstitialTier(int tier) {
    CS_ASSERT(tier >= kHigh && tier < kRewardedInterstitialTiers, "no rewarded interstitial tier ",
              tier);
    if (tier == kHigh)
        return {&Rewarded_Interstitial_High, &requestHigh, &rewardedInterstitialAdHigh,
                &isRewardedInterHighLoaded};
    if (tier == kMedium)
        return {&Rewarded_Interstitial_Medium, &requestMedium, &rewardedInterstitialAdMedium,
                &isRewardedInterMediumLoaded};
    return {&Rewarded_Interstitial_Default, &requestdefault, &rewardedInterstitialAddefault,
            &isRewardedInterDefaultLoaded};
}

AdRequest AdmobAdsManager::BuildRequest() const {
    AdRequest request;
    // An "npa" extra of 1 is Google's mark for non-personalised adverts; without FamilyAds the
    // request has no extras.
    if (FamilyAds) request.extras["npa"] = "1";
    return request;
}

void AdmobAdsManager::RequestRewardedInterstitialHigh() {
    AdmobAdsManager* self = Instance.Get();
    // UseRewardedVideo switches both rewarded formats, while each has its own setting for the tier
    // where its chain starts.
    if (!self || !self->sdkReady_ || !self->UseRewardedVideo) return;
    self->LoadRewardedInterstitialTier(self->UseRewardedInterstitial3Ids ? kHigh : kDefault);
}

void AdmobAdsManager::LaodRewardedInterstitial() {
    RequestRewardedInterstitialHigh();
}

// Every call loads afresh, whatever is out already; the tier's advert stops counting as
// loaded the moment its next load starts.
void AdmobAdsManager::LoadRewardedInterstitialTier(int tier) {
    // Ends the chain: a failed default tier asks for tier 3.
    if (tier >= kRewardedInterstitialTiers) return;
    RewardedInterstitialSlot slot = RewardedInterstitialTier(tier);
    *slot.loaded = false;
    *slot.request = BuildRequest();
    const std::string unit = *slot.unit;
    AdEvent("request", kRewardedType);
    Handle<AdmobAdsManager> self = this;
    Admob().Load(AdFormat::RewardedInterstitial, unit, AdPlacement,
                 [self, tier, unit](bool loaded, const std::string& error) {
                     AdmobAdsManager* me = self.Get();
                     if (!me) return;
                     if (!loaded) {
                         if (tier + 1 == kRewardedInterstitialTiers)
                             Log::Info(Str("AdmobAdsManager: no rewarded interstitial loaded (",
                                           error, ")"));
                         me->LoadRewardedInterstitialTier(tier + 1);
                         return;
                     }
                     // Looked up again for this tier, since pointers kept from the start of the
                     // load could outlive the manager.
                     RewardedInterstitialSlot done = me->RewardedInterstitialTier(tier);
                     *done.advert = LoadedAd{unit};
                     *done.loaded = true;
                     AdEvent("loaded", kRewardedType);
                 });
}

bool AdmobAdsManager::ShowRewardedInterstitialTier(int tier, bool rewardedVideoEvents) {
    RewardedInterstitialSlot slot = RewardedInterstitialTier(tier);
    // Clearing the flag is what uses the advert up, and it happens before the show so that a
    // second call finds this tier empty. The advert itself stays, because its unit is still read
    // for the Show call below.
    if (!*slot.loaded || !slot.advert->has_value()) return false;
    *slot.loaded = false;
    Handle<AdmobAdsManager> self = this;
    // The flag of the tier, looked up again when the answer comes: the manager may be gone.
    auto clearFlag = [self, tier] {
        if (AdmobAdsManager* me = self.Get()) *me->RewardedInterstitialTier(tier).loaded = false;
    };
    AdShowEvents events;
    events.opened = [] {
        OnRewardedAdShow.Call();
        AdEvent("show", kRewardedType);
    };
    // The reward goes through the manager, so unlike that of a rewarded advert it is not raised
    // once the manager is gone.
    events.rewarded = [self] {
        if (AdmobAdsManager* me = self.Get()) me->userEarnedRewardCallback();
    };
    events.closed = [self, clearFlag] {
        clearFlag();
        if (AdmobAdsManager* me = self.Get()) me->Invoke("unblockAppOpen", kUnblockDelay);
        OnRewardedAdClose.Call();
    };
    events.failed = [clearFlag](const std::string& error) {
        Log::Info(Str("AdmobAdsManager: a rewarded interstitial could not show (", error, ")"));
        clearFlag();
        AdEvent("failedshow", kRewardedType);
    };
    events.paid = [self](double value, const std::string& currency) {
        if (AdmobAdsManager* me = self.Get()) me->RewardedPaid(value, currency);
    };
    // These events are recorded as the show goes out; ShowRewardedTier records them when the
    // reward arrives.
    if (rewardedVideoEvents) RewardedVideoEvents();
    Admob().Show(AdFormat::RewardedInterstitial, (*slot.advert)->unit, AdPlacement, events);
    return true;
}

// Keeps a throwing listener from unwinding into the network's reward callback. The first handler
// can log the message; the second takes thrown values that do not derive from std::exception.
void AdmobAdsManager::userEarnedRewardCallback() {
    try {
        OnRewardedInterstitialCompleted.Call();
    } catch (const std::exception& failure) {
        Log::Error(Str("AdmobAdsManager: a listener of OnRewardedInterstitialCompleted failed (",
                       failure.what(), "); the rest of that call is dropped"));
    } catch (...) {
        Log::Error(
            "AdmobAdsManager: a listener of OnRewardedInterstitialCompleted failed; the "
            "rest of that call is dropped");
    }
}

}  // namespace cs
