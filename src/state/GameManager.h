// GameManager: the persistent game state beside the settings store — the coin balance (kept
// in the key "coins") and the run flags that carry information from one scene to the next. One per
// run: a duplicate made by a later scene destroys its own scene object and leaves `Instance` and
// the balance of the first. The first one switches the engine's log printing off and, on a device's
// first start, names the picture files ("FileName").
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

class SettingsStore;

class GameManager : public Behaviour {
public:
    static Handle<GameManager> Instance;

    // Remote A/B value: where a new player goes after the first level (0 mode, 2 level list).
    static int ABLvlToModTest() { return abLevelToModeTest_; }
    static void SetABLvlToModTest(int value) { abLevelToModeTest_ = value; }

    int RewardIndux = 0;  // pending rewarded video: 1 double coins, 2 special level, 3 chest
    bool IsSpecialvlOrRewardedLvl = false;
    bool PackaAdd = false;  // next loading screen may show an interstitial
    bool RewardedLvl = false;
    int SpecialLvlIndux = 0;
    bool SpecialRetrun = false;

    bool IsInGameAdsOn() const { return isInGameAdsOn_; }
    void SetIsInGameAdsOn(bool on) { isInGameAdsOn_ = on; }

    // The balance follows the store's "coins": every write of that key (another scene, a
    // script, a cleared store) is the balance from then on, shown and spent. AddCoins and
    // RemoveCoins write the new balance to the store at once. SetCoins changes the balance
    // for this run only: the store keeps its own (the next start restores it) until the key is
    // written again.
    int Coins() const { return coins_; }
    void SetCoins(int value) { coins_ = value; }
    void AddCoins(int amount);
    // No lower bound: callers check the balance first.
    void RemoveCoins(int amount);

    void OnCreated() override;
    void OnDestroyed() override;

private:
    static int abLevelToModeTest_;
    void StoreCoins(int value);

    int coins_ = 0;
    // The store the first manager listens to for changes of "coins", and its listener's id.
    SettingsStore* listenedStore_ = nullptr;
    int storeListener_ = 0;
    bool isInGameAdsOn_ = false;
};

}  // namespace cs
