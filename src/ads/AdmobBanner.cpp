/*
 * Takes one banner slot from a request to the screen. Request walks down the tiers through its own
 * load callback, and Loaded marks the tier that came in and may show it at once. ShowBanner later
 * reads the same tier flags, while HideBanner leaves them alone and DestoryBanner clears them.
 * Hide calls name a place, not a slot, so a slot clears its place before it shows there.
 */
#include "ads/AdmobBanner.h"

#include "ads/AdmobAdsManager.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/services/AdNetworks.h"

namespace cs {
namespace {
constexpr const char* kTiers[] = {"high", "medium", "all"};
constexpr int kLowTier = 2;

AdFormat FormatOf(const AdmobBanner& slot) {
    return slot.IsBig() ? AdFormat::BigBanner : AdFormat::Banner;
}
}  // namespace

// The type outranks the position. Codes outside the bottom list fall to the top: 4 gives Bottom, 2
// gives Top, and so would 7.
BannerPlace AdmobBanner::Place() const {
    if (IsBig()) return BannerPlace::BigRectangle;
    const bool bottom = BannerPosition == 1 || BannerPosition == 4 || BannerPosition == 5;
    return bottom ? BannerPlace::Bottom : BannerPlace::Top;
}

bool* AdmobBanner::LoadedFlag(int tier) {
    return tier == 0 ? &HighBannerLoaded : tier == 1 ? &MediumBannerLoaded : &LowBannerLoaded;
}

void AdmobBanner::RequestHighBanner() {
    // Without Use3Ids the request starts at tier 2, so one failed load ends it.
    Request(Use3Ids ? 0 : kLowTier);
}
void AdmobBanner::RequestBannerMedium() {
    Request(1);
}
void AdmobBanner::RequestLowBanner() {
    Request(kLowTier);
}

void AdmobBanner::Request(int tier) {
    AdmobAdsManager* manager = AdmobAdsManager::Instance.Get();
    if (!manager || !AdmobAdsManager::Ready()) return;
    if (!manager->UseAdmobBanner && !IsBig()) return;
    if (AdmobAdsManager::Reviewbool || !IsValidSDK()) return;
    if (BannerType < 0 || BannerType > 3) {
        Log::Error(Str("AdmobBanner '", Object().Name(), "': BannerType ", BannerType,
                       " is not 0 to 3; no banner loaded"));
        return;
    }
    // Tiers 1 and 2 pass while loading_ is set, because the fallback below comes back through here
    // with it still true.
    if (tier == 0 && loading_) return;  // a request for this slot is out already
    loading_ = true;
    Handle<AdmobBanner> self = this;
    AdNetwork& admob = Object().GetEngine().System<AdNetworks>().Admob();
    admob.Load(FormatOf(*this), kTiers[tier], AdmobAdsManager::AdPlacement,
               [self, tier](bool loaded, const std::string&) {
                   AdmobBanner* me = self.Get();
                   if (!me) return;
                   if (loaded) {
                       me->loading_ = false;
                       me->Loaded(tier);
                   } else if (tier < kLowTier) {
                       // When high and medium both fail, the calls run Request(0), Request(1),
                       // Request(2).
                       me->Request(tier + 1);
                   } else {
                       me->loading_ = false;
                   }
               });
}

void AdmobBanner::Loaded(int tier) {
    *LoadedFlag(tier) = true;
    // The flag is already set, so an advert kept hidden here can still go up through ShowBanner.
    if (IsBig() || AdmobAdsManager::Reviewbool) return;
    if (!ShowBannerOnLoad) {
        ShowBannerOnLoad = true;  // the first load stays hidden; later ones show themselves
        return;
    }
    AdNetwork& admob = Object().GetEngine().System<AdNetworks>().Admob();
    admob.HideBanner(Place());
    admob.ShowBanner(FormatOf(*this), kTiers[tier], AdmobAdsManager::AdPlacement, Place());
    AdmobAdsManager::OnBannerShow.Call();
    isShowing = true;
    AdmobAdsManager::OnBannerLoaded.Call(BannerPosition);
}

void AdmobBanner::ShowBanner() {
    AdmobAdsManager* manager = AdmobAdsManager::Instance.Get();
    if (!manager || (!manager->UseAdmobBanner && !IsBig())) return;
    if (!IsValidSDK() || AdmobAdsManager::Reviewbool) return;
    AdNetwork& admob = Object().GetEngine().System<AdNetworks>().Admob();
    admob.HideBanner(Place());
    // With only MediumBannerLoaded set, tier 0 is skipped and tier 1 goes up. A tier that fails to
    // show keeps its flag, and the next one is tried.
    for (int tier = Use3Ids ? 0 : kLowTier; tier <= kLowTier; ++tier) {
        if (!*LoadedFlag(tier)) continue;
        if (!admob.ShowBanner(FormatOf(*this), kTiers[tier], AdmobAdsManager::AdPlacement,
                              Place())) {
            Log::Error(Str("AdmobBanner '", Object().Name(), "': tier ", kTiers[tier],
                           " was loaded but did not show"));
            continue;
        }
        if (!IsBig()) AdmobAdsManager::OnBannerShow.Call();
        isShowing = true;
        return;
    }
}

// The loaded flags stay set, so ShowBanner can bring the banner back without a new load.
void AdmobBanner::HideBanner() {
    Object().GetEngine().System<AdNetworks>().Admob().HideBanner(Place());
    if (!IsBig()) AdmobAdsManager::OnBannerHide.Call();
    isShowing = false;
}

void AdmobBanner::DestoryBanner() {
    Object().GetEngine().System<AdNetworks>().Admob().HideBanner(Place());
    // With the flags cleared, ShowBanner finds no tier until another load succeeds.
    HighBannerLoaded = MediumBannerLoaded = LowBannerLoaded = false;
    isShowing = false;
}

}  // namespace cs
