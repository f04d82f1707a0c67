// The rewarded adverts as today's game asks for them, on the simulated networks: whether a
// rewarded advert can be had, and showing one. A show tries the mediation network first and
// then AdMob's tiers (high, medium, all), loading each in turn until one loads, and shows it
// on the advert card; the reward is earned once its watch time has passed (OnRewardEarned),
// then the advert closes (OnClosed). What the networks answer is what a tester set
// (SimulationSettings): `ads rewarded VALUE` for every network, or per unit.
//   "grant" (also when nothing is set): an advert is to be had and pays;
//   "fail":  an advert loads, but the show fails at once: the advert log records "fail",
//            nothing is earned, and the advert reports closed (OnClosed);
//   "none":  nothing is to be had; a show is refused (logged as an error: the caller should
//            have asked first) and nothing is raised.
// When every unit fails to load the show ends closed without a reward. The loads and shows are
// recorded in the AdLog by the networks; requests are recorded by whoever asks. Events are
// raised on the main thread. A value of `ads rewarded` other than the three is a logged error
// and counts as "none".
#pragma once

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Listeners.h"

namespace cs {

class RewardedAdStandIn : public EngineSystem {
public:
    static constexpr const char* kKind = "rewarded";

    explicit RewardedAdStandIn(Engine& engine) : engine_(engine) {}
    ~RewardedAdStandIn() override;

    bool IsRewardedAvailable() const;
    // Whether the unit `tier` of `network` (AdNetworks::kMediation with "", or kAdmob with
    // "high", "medium", "all") would give a show an advert: the load is not set to fail.
    bool UnitAvailable(const std::string& network, const std::string& tier) const;
    // Shows an advert for `placement` (see above).
    void Show(const std::string& placement);
    // True between a show and its close.
    bool Showing() const { return showing_; }

    Listeners<> OnRewardEarned;
    Listeners<> OnClosed;

private:
    // Loads and shows the unit `next` of the order (mediation, then AdMob's tiers).
    void Try(size_t next, const std::string& placement);
    void Closed();

    Engine& engine_;
    bool showing_ = false;
    // Answers that arrive after this stand-in is gone must not reach it.
    std::shared_ptr<RewardedAdStandIn*> self_ = std::make_shared<RewardedAdStandIn*>(this);
};

}  // namespace cs
