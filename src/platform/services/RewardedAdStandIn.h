// The rewarded-advert network as the game sees it, simulated: whether a rewarded advert is
// ready, and showing one. What it does is what a tester set with `ads rewarded VALUE`
// (SimulationSettings), read at each question:
//   "grant" (also when nothing is set): an advert is ready; a show plays for kAdvertSeconds
//           of simulated time, then the reward is earned (OnRewardEarned) and the advert
//           closes (OnClosed);
//   "fail":  an advert is ready, but the show fails at once: the advert log records "fail",
//           nothing is earned, and the advert reports closed (OnClosed);
//   "none":  nothing is ready; a show is refused (logged as an error: the caller should
//           have asked first) and nothing is raised.
// Every show is recorded in the AdLog ("show" or "fail", kind "rewarded"); requests are
// recorded by whoever asks. Events are raised on the main thread, from the delayed calls of
// the frame. A value other than the three is a logged error and counts as "none".
#pragma once

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Listeners.h"

namespace cs {

class RewardedAdStandIn : public EngineSystem {
public:
    static constexpr double kAdvertSeconds = 0.5;  // simulated seconds an advert plays
    static constexpr const char* kKind = "rewarded";

    explicit RewardedAdStandIn(Engine& engine) : engine_(engine) {}
    ~RewardedAdStandIn() override;

    bool IsRewardedAvailable() const;
    // Shows a ready advert for `placement` (see above).
    void Show(const std::string& placement);
    // True between a show and its close.
    bool Showing() const { return showing_; }

    Listeners<> OnRewardEarned;
    Listeners<> OnClosed;

private:
    enum class Mode { Grant, Fail, None };
    Mode CurrentMode() const;
    void Finish();

    Engine& engine_;
    bool showing_ = false;
};

}  // namespace cs
