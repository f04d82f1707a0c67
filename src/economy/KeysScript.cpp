#include "economy/KeysScript.h"

#include "level/LevelTable.h"
#include "menus/CutScene.h"
#include "menus/loadingScene.h"
#include "platform/core/Engine.h"
#include "platform/store/SettingsStore.h"
#include "state/GameManager.h"
#include "state/SoundManager.h"

namespace cs {
namespace {
// Above this level the next level is not unlocked by finishing this one.
constexpr int kLastChainedLevel = 15;
constexpr int kABLevelList = 2;  // "ABLvlToModTest": 0 mode selection, 2 the level list

SettingsStore& Store() {
    return SettingsStore::Current();
}
std::string LevelKey(int level) {
    return "Level" + std::to_string(level);
}

void TapSound() {
    if (auto* sounds = SoundManager::instance.Get()) sounds->PlayTabSound();
}
}  // namespace

bool KeysScript::Advance(int& level, bool special, bool rewarded) {
    if (level > kLastChainedLevel || special || rewarded) {
        if (Store().GetInt(LevelKey(level + 1)) != 1) return false;
    }
    ++level;
    Store().SetInt("LevelNumber", level);
    return true;
}

void KeysScript::Leave(const std::string& target) {
    loadingScene::GoVia(Object().GetEngine(), target);
}

void KeysScript::Next() {
    GameManager* game = GameManager::Instance.Get();
    const bool special = game && game->IsSpecialvlOrRewardedLvl;
    const bool rewarded = game && game->RewardedLvl;
    int level = Store().GetInt("LevelNumber");

    Store().SetInt("FirstTime", 1);
    TapSound();
    Store().SetInt(LevelKey(level), 1);

    if (level == kLastLevel) {
        Leave("FreeStyleSelection");
        return;
    }

    const bool gated = level > kLastChainedLevel || special || rewarded;
    const bool moved = Advance(level, special, rewarded);
    // The next cut scene then counts the finished level as one higher and returns the player
    // to mode selection. Only when the level did not move on: had it moved, the cut scene
    // would add one to a number that already points past the finished level.
    if (gated && !moved && !special) Store().SetInt("oneTimeCaller", 1);

    CutScene::Loop = false;
    if (rewarded) game->SpecialRetrun = true;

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
    GameManager* game = GameManager::Instance.Get();
    const bool special = game && game->IsSpecialvlOrRewardedLvl;
    const bool rewarded = game && game->RewardedLvl;

    TapSound();
    Store().SetInt("TotalKeys", 1);
    int level = Store().GetInt("LevelNumber");
    if (level == kLastLevel) {
        Store().SetInt(LevelKey(kLastLevel), 1);
        Leave("FreeStyleSelection");
        return;
    }
    Advance(level, special, rewarded);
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
