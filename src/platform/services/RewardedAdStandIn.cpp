/*
 * Judges whether a rewarded advert can be had and shows one, walking a fixed order of network
 * units until one loads. Availability is read from the settings without touching the networks;
 * Show then drives Try, which calls itself for the next unit after each failed load. Closed is
 * where an accepted show ends, and it clears showing_, the flag that refuses a second show
 * meanwhile. Callbacks given to the networks hold a weak pointer to a shared cell pointing back
 * here.
 */
#include "platform/services/RewardedAdStandIn.h"

#include "platform/base/Log.h"
#include "platform/services/AdNetworks.h"
#include "platform/services/SimulationSettings.h"

namespace cs {

namespace {
struct Unit {
    const char* network;
    const char* tier;
};
// Mediation first, AdMob's tiers as the fallback.
constexpr Unit kOrder[] = {{AdNetworks::kMediation, ""},
                           {AdNetworks::kAdmob, "high"},
                           {AdNetworks::kAdmob, "medium"},
                           {AdNetworks::kAdmob, "all"}};
}  // namespace

// Emptying the cell as well as releasing it covers a callback that has locked the cell at that
// moment: it then reads null.
RewardedAdStandIn::~RewardedAdStandIn() {
    *self_ = nullptr;
}

bool RewardedAdStandIn::IsRewardedAvailable() const {
    auto& settings = engine_.System<SimulationSettings>();
    const std::string value = settings.AdsValue(kKind, "grant");
    if (value != "grant" && value != "fail" && value != "none") {
        Log::Error(Str("rewarded advert: ads setting 'rewarded' is '", value,
                       "' (grant, fail or none); nothing is ready"));
        return false;
    }
    for (const Unit& u : kOrder)
        if (UnitAvailable(u.network, u.tier)) return true;
    return false;
}

bool RewardedAdStandIn::UnitAvailable(const std::string& network, const std::string& tier) const {
    const UnitOutcome outcome = engine_.System<SimulationSettings>().Outcome(network, kKind, tier);
    // ShowFails counts as available because the load itself succeeds; only the show fails later.
    return outcome != UnitOutcome::None && outcome != UnitOutcome::Fail;
}

void RewardedAdStandIn::Show(const std::string& placement) {
    if (!IsRewardedAvailable()) {
        Log::Error(
            Str("rewarded advert: show for '", placement, "' with no advert ready; dropped"));
        return;
    }
    if (showing_) {
        Log::Error(
            Str("rewarded advert: show for '", placement, "' while another is on screen; dropped"));
        return;
    }
    // Set before Try, so that a close raised inside Try is not overwritten afterwards.
    showing_ = true;
    Try(0, placement);
}

void RewardedAdStandIn::Try(size_t next, const std::string& placement) {
    if (next >= std::size(kOrder)) {
        Closed();  // nothing loaded anywhere: the offer hears a close without a reward
        return;
    }
    AdNetwork& network = *engine_.System<AdNetworks>().Find(kOrder[next].network);
    const std::string tier = kOrder[next].tier;
    std::weak_ptr<RewardedAdStandIn*> self = self_;
    auto show = [self, next, placement, tier, &network](bool loaded, const std::string&) {
        RewardedAdStandIn* me = self.lock() ? *self.lock() : nullptr;
        if (!me) return;
        // Only a failed load moves on: mediation at 0 fails, then AdMob "high" at 1, up to index
        // 4, which closes. A failed show does not try another unit.
        if (!loaded) return me->Try(next + 1, placement);
        AdShowEvents events;
        events.rewarded = [self] {
            if (auto me = self.lock(); me && *me) (*me)->OnRewardEarned.Call();
        };
        events.closed = [self] {
            if (auto me = self.lock(); me && *me) (*me)->Closed();
        };
        // A show that fails (set to fail, or another advert on screen) ends the offer's wait.
        events.failed = [closed = events.closed](const std::string&) { closed(); };
        network.Show(AdFormat::Rewarded, tier, placement, events);
    };
    if (network.IsLoaded(AdFormat::Rewarded, tier))
        show(true, "");
    else
        network.Load(AdFormat::Rewarded, tier, placement, show);
}

void RewardedAdStandIn::Closed() {
    // Cleared before the listeners run, so a listener may call Show again from OnClosed.
    showing_ = false;
    OnClosed.Call();
}

}  // namespace cs
