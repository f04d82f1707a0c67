/*
 * Keeps the coin balance in memory in step with the settings store. OnCreated claims the single
 * instance, reads the saved balance and then listens for changes, while AddCoins and RemoveCoins
 * both go through StoreCoins, which updates the copy and the store together. OnDestroyed ends the
 * listening, and the reset entry clears the static state that no object owns.
 */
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

constexpr const char* kCoinsKey = "coins";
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
    coins_ = store.GetInt(kCoinsKey);
    // The store is an engine system: it outlives every scene object.
    listenedStore_ = &store;
    storeListener_ = store.AddChangeListener([this, &store](const std::string& key) {
        // An empty key means that no single key changed, as when the store is cleared, so the
        // balance is read again then too.
        if (key == kCoinsKey || key.empty()) coins_ = store.GetInt(kCoinsKey);
    });
    if (store.GetInt("FirstTime") == 0) {
        std::string name = "phone" + RealText(Random::Range(kFileNumberLow, kFileNumberHigh));
        store.SetString("FileName", name);
        store.SetInt("FirstTime", 1);
        Log::Info(Str("FileName: ", name));
    }
}

void GameManager::OnDestroyed() {
    // A duplicate left OnCreated before listening, so its pointer is still null and Instance is
    // not itself; the two checks keep its end from disturbing the first manager.
    if (listenedStore_) listenedStore_->RemoveChangeListener(storeListener_);
    listenedStore_ = nullptr;
    if (Instance.Get() == this) Instance = nullptr;
}

void GameManager::StoreCoins(int value) {
    coins_ = value;
    Object().GetEngine().System<SettingsStore>().SetInt(kCoinsKey, value);
}

void GameManager::AddCoins(int amount) {
    StoreCoins(coins_ + amount);
}

void GameManager::RemoveCoins(int amount) {
    StoreCoins(coins_ - amount);
}

}  // namespace cs
