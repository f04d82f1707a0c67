#include "state/GameManager.h"

#include <sstream>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/ResetList.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Singleton.h"
#include "platform/store/SettingsStore.h"

namespace cs {

Handle<GameManager> GameManager::Instance;
int GameManager::abLevelToModeTest_ = 0;

namespace {
ResetEntry resetGameManager{[] {
    GameManager::Instance = nullptr;
    GameManager::SetABLvlToModTest(0);
}};

constexpr float kFileNumberLow = 100.0f;
constexpr float kFileNumberHigh = 500.0f;

// The default text form of a real number (six significant digits, no trailing zeros).
std::string RealText(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
}  // namespace

void GameManager::OnCreated() {
    if (!ClaimSingleton(Instance, *this)) return;

    Log::SetOutputEnabled(false);

    auto& store = Object().GetEngine().System<SettingsStore>();
    coins_ = store.GetInt("coins");
    if (store.GetInt("FirstTime") == 0) {
        std::string name = "phone" + RealText(Random::Range(kFileNumberLow, kFileNumberHigh));
        store.SetString("FileName", name);
        store.SetInt("FirstTime", 1);
        Log::Info(Str("FileName: ", name));
    }
}

void GameManager::OnDestroyed() {
    if (Instance.Get() == this) Instance = nullptr;
}

void GameManager::AddCoins(int amount) {
    coins_ += amount;
    Object().GetEngine().System<SettingsStore>().SetInt("coins", coins_);
}

void GameManager::RemoveCoins(int amount) {
    coins_ -= amount;
    Object().GetEngine().System<SettingsStore>().SetInt("coins", coins_);
}

}  // namespace cs
