#include "platform/services/RewardedAdStandIn.h"

#include "platform/base/Log.h"
#include "platform/services/AdLog.h"
#include "platform/services/SimulationSettings.h"

namespace cs {

namespace {
constexpr const char* kSetting = "rewarded";
constexpr const char* kFinishCall = "rewarded advert ends";
}  // namespace

RewardedAdStandIn::~RewardedAdStandIn() {
    engine_.Calls().CancelAll(this);
}

RewardedAdStandIn::Mode RewardedAdStandIn::CurrentMode() const {
    const std::string value = engine_.System<SimulationSettings>().AdsValue(kSetting, "grant");
    if (value == "grant") return Mode::Grant;
    if (value == "fail") return Mode::Fail;
    if (value != "none")
        Log::Error(Str("rewarded advert: ads setting 'rewarded' is '", value,
                       "' (grant, fail or none); nothing is ready"));
    return Mode::None;
}

bool RewardedAdStandIn::IsRewardedAvailable() const {
    return CurrentMode() != Mode::None;
}

void RewardedAdStandIn::Show(const std::string& placement) {
    AdLog& log = engine_.System<AdLog>();
    switch (CurrentMode()) {
        case Mode::None:
            Log::Error(
                Str("rewarded advert: show for '", placement, "' with no advert ready; dropped"));
            return;
        case Mode::Fail:
            log.Record("fail", placement, kKind);
            OnClosed.Call();
            return;
        case Mode::Grant:
            break;
    }
    if (showing_) {
        Log::Error(
            Str("rewarded advert: show for '", placement, "' while another is on screen; dropped"));
        return;
    }
    log.Record("show", placement, kKind);
    showing_ = true;
    engine_.Calls().Schedule(
        this, kFinishCall, [this] { Finish(); }, engine_.Now(), kAdvertSeconds);
}

void RewardedAdStandIn::Finish() {
    showing_ = false;
    OnRewardEarned.Call();
    OnClosed.Call();
}

}  // namespace cs
