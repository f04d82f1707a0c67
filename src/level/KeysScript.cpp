#include "level/KeysScript.h"

#include "platform/core/Engine.h"
#include "platform/store/SettingsStore.h"
#include "state/CutScene.h"
#include "state/GameManager.h"
#include "state/SoundManager.h"
#include "state/loadingScene.h"

namespace cs {
namespace {
constexpr int kLastLevel = 23;
// Above this level the next level is not unlocked by finishing this one.
constexpr int kLastChainedLevel = 15;
constexpr int kABLevelList = 2;  // "ABLvlToModTest": 0 mode selection, 2 the level list

SettingsStore& Store() {
    return SettingsStore::Current();
}
std::string LevelKey(int n) {
    return "Level" + std::to_string(n);
}

void TapSound() {
    if (auto* s = SoundManager::instance.Get()) s->PlayTabSound();
}
}  // namespace

bool KeysScript::Advance(int& n, bool special, bool rewarded) {
    if (n > kLastChainedLevel || special || rewarded) {
        if (Store().GetInt(LevelKey(n + 1)) != 1) return false;
    }
    ++n;
    Store().SetInt("LevelNumber", n);
    return true;
}

void KeysScript::Leave(const std::string& target) {
    loadingScene::GoVia(Object().GetEngine(), target);
}

void KeysScript::Next() {
    GameManager* gm = GameManager::Instance.Get();
    const bool special = gm && gm->IsSpecialvlOrRewardedLvl;
    const bool rewarded = gm && gm->RewardedLvl;
    int n = Store().GetInt("LevelNumber");

    Store().SetInt("FirstTime", 1);
    TapSound();
    Store().SetInt(LevelKey(n), 1);

    if (n == kLastLevel) {
        Leave("FreeStyleSelection");
        return;
    }

    const bool gated = n > kLastChainedLevel || special || rewarded;
    const bool moved = Advance(n, special, rewarded);
    // The next cut scene then counts the finished level as one higher and returns the player
    // to mode selection. Only when the level did not move on: had it moved, the cut scene
    // would add one to a number that already points past the finished level.
    if (gated && !moved && !special) Store().SetInt("oneTimeCaller", 1);

    CutScene::Loop = false;
    if (rewarded) gm->SpecialRetrun = true;

    std::string target;
    if (special) {
        target = "LevelSelection";
    } else if (Store().GetInt("UserFlowCanged") != 0) {
        target = "LevelCut";
    } else {
        // A new player's first level.
        Store().SetInt(LevelKey(Store().GetInt("LevelNumber")), 1);
        Store().SetInt("UserFlowCanged", 2);
        target =
            Store().GetInt("ABLvlToModTest") == kABLevelList ? "LevelSelection" : "ModeSelection";
    }
    Leave(target);
}

void KeysScript::ClaimReward() {
    GameManager* gm = GameManager::Instance.Get();
    const bool special = gm && gm->IsSpecialvlOrRewardedLvl;
    const bool rewarded = gm && gm->RewardedLvl;

    TapSound();
    Store().SetInt("TotalKeys", 1);
    int n = Store().GetInt("LevelNumber");
    if (n == kLastLevel) {
        Store().SetInt(LevelKey(kLastLevel), 1);
        Leave("FreeStyleSelection");
        return;
    }
    Advance(n, special, rewarded);
    CutScene::Loop = false;
    Leave(special ? "LevelSelection" : "LevelCut");
}

const OperationTable* KeysScript::Operations() const {
    static const OperationTable table = OperationTable::Of<KeysScript>()
                                            .Add("Next", &KeysScript::Next)
                                            .Add("ClaimReward", &KeysScript::ClaimReward);
    return &table;
}

}  // namespace cs
