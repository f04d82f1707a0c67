/*
 * Settles two test arms and writes them to the settings store. Each decision walks a chain that
 * stops at the first answer: the remote value, then an arm stored earlier, then the game-analytics
 * service. The interval decision also passes its seconds to AdsManager, which therefore has to
 * exist by then; the scene decision only leaves its number in the store.
 */
#include "ads/ABTest_Script.h"

#include "ads/AdsManager.h"
#include "ads/GameAnalytics.h"
#include "platform/base/Log.h"
#include "platform/core/ResetList.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Singleton.h"
#include "platform/store/SettingsStore.h"
#include "state/GameManager.h"

namespace cs {

Handle<ABTest_Script> ABTest_Script::instance;

namespace {
ResetEntry resetABTest{[] { ABTest_Script::instance = nullptr; }};

// UseIntervalArm indexes this without a range check, so callers may pass only 0, 1 or 2.
constexpr int kIntervalSeconds[] = {20, 30, 45};  // by stored arm
constexpr int kModeSelectionArm = 0;
constexpr int kLevelListArm = 2;

SettingsStore& Store() {
    return SettingsStore::Current();
}
}  // namespace

void ABTest_Script::OnCreated() {
    ClaimSingleton(instance, *this);
}

// A second copy being destroyed must not clear the handle of the one that holds it.
void ABTest_Script::OnDestroyed() {
    if (instance.Get() == this) instance = nullptr;
}

// The arm is stored before the manager is looked up, so the choice survives even when there is no
// manager to take it.
void ABTest_Script::UseIntervalArm(int arm) {
    Store().SetInt(kIntervalKey, arm);
    AdsManager* ads = AdsManager::Instance.Get();
    CS_FAIL_IF(!ads, "ABTest_Script '", Name(), "': no AdsManager; the interval arm ", arm,
               " is stored but not used");
    ads->AdsTimerThreshold = kIntervalSeconds[arm];
}

void ABTest_Script::GetRemoteConfig_IsBGmusic() {
    // Remote values and arms are numbered differently: remote 2 is arm 1, which gives 30 s. Remote
    // 1 has no case and falls through to the stored arm.
    switch (AdsManager::AdsTimerAB) {
        case 0:
            return UseIntervalArm(0);
        case 2:
            return UseIntervalArm(1);
        case 3:
            return UseIntervalArm(2);
        default:
            break;
    }
    const int stored = Store().GetInt(kIntervalKey);
    // A stored 0 does not count as a decision, so the analytics service is asked again.
    if (stored == 1 || stored == 2) return UseIntervalArm(stored);
    GameAnalytics::RemoteConfigsUpdated();
    if (!GameAnalytics::IsRemoteConfigsReady()) return UseIntervalArm(0);
    const std::string arm = GameAnalytics::GetRemoteConfigsValueAsString(kIntervalKey, "Twenty");
    if (arm.empty() || arm == "Twenty") return UseIntervalArm(0);
    if (arm == "Thirty") return UseIntervalArm(1);
    if (arm == "Forty") return UseIntervalArm(2);
    Log::Info(Str("ABTest_Script: the game analytics' interval arm '", arm,
                  "' is none of Twenty, Thirty, Forty; the interval stays"));
}

void ABTest_Script::GetRemoteConfig_LvlToModSelection() {
    const int value = GameManager::ABLvlToModTest();
    if (value == kModeSelectionArm) return Store().SetInt(kSceneKey, kModeSelectionArm);
    // Remote 0 was handled above and so beats a stored 2, while a stored 2 beats the analytics
    // service: remote 1 with 2 stored stores 2 again.
    if (value == kLevelListArm || Store().GetInt(kSceneKey) == kLevelListArm)
        return Store().SetInt(kSceneKey, kLevelListArm);
    GameAnalytics::RemoteConfigsUpdated();
    if (!GameAnalytics::IsRemoteConfigsReady()) {
        Log::Info("RemoteConfig not ready");
        return Store().SetInt(kSceneKey, kModeSelectionArm);
    }
    const std::string arm =
        GameAnalytics::GetRemoteConfigsValueAsString(kSceneKey, "ModeSelection");
    if (arm.empty() || arm == "ModeSelection") return Store().SetInt(kSceneKey, kModeSelectionArm);
    if (arm == "levelsection") return Store().SetInt(kSceneKey, kLevelListArm);
    Log::Info(Str("ABTest_Script: the game analytics' scene arm '", arm,
                  "' is neither ModeSelection nor levelsection; nothing is stored"));
}

}  // namespace cs
