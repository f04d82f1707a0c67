/*
 * Drives the reward panel from saved numbers: the SettingsStore holds the progress, and the scene
 * objects are switched to match it. Opening the panel first offers a chest, then lights the keys
 * and raises the stored key count, then has the level's coins paid. A chest claim puts the count
 * back to 1 and writes the reward's own key. The two continue actions share Advance, which alone
 * writes "LevelNumber" here, and Leave, which starts the scene change. GameManager's flags help
 * decide whether the next level must already be unlocked and which scene follows.
 */
#include "economy/KeysScript.h"

#include "economy/ClaimReward.h"
#include "economy/Coinscripts.h"
#include "effects/HelperFunctions.h"
#include "level/LevelTable.h"
#include "menus/CutScene.h"
#include "menus/loadingScene.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/store/SettingsStore.h"
#include "state/GameManager.h"
#include "state/Levels.h"
#include "state/SoundManager.h"

namespace cs {
namespace {
// Above this level the next level is not unlocked by finishing this one.
constexpr int kLastChainedLevel = 15;
constexpr int kABLevelList = 2;          // "ABLvlToModTest": 0 mode selection, 2 the level list
constexpr int kFullKeys = 3;             // keys that open the chest
constexpr float kLevelMoveDelay = 1.5f;  // seconds

SettingsStore& Store() {
    return SettingsStore::Current();
}

}  // namespace

void KeysScript::OnStarted() {
    if (!Store().HasKey("TotalKeys")) Store().SetInt("TotalKeys", 1);
    // Must run before SetKeys, which raises the stored count. On the second opening SetKeys lights
    // two keys and stores 3; a chest check after that would make the chest claimable with only two
    // keys lit.
    NextReward();
    SetKeys(Store().GetInt("TotalKeys", 1));
    Coinscripts* coins = Coinscripts::Instance.Get();
    // Checked last, so the keys and the chest are already up to date when there is no Coinscripts.
    CS_FAIL_IF(!coins, "KeysScript '", Name(), "': no Coinscripts; the level's coins are not paid");
    coins->CoinsOnWin();
}

void KeysScript::SetKeys(int total) {
    // Slots are 1-based, so three keys need four entries in Keys. On this early return nothing is
    // lit and the stored count does not rise.
    if (total < 1 || static_cast<int>(Keys.size()) <= total) return;
    for (int i = 1; i <= total; ++i) {
        if (SceneObject* slot = Keys[static_cast<size_t>(i)].Get())
            if (SceneObject* key = slot->Child(0)) key->SetActive(true);
        if (i == total) {
            Log::Info("total keys " + std::to_string(total));
            // Stores the count for the next opening, not this one: with 1 stored, slot 1 lights
            // and 2 is saved; with 3 stored, three slots light and the count stays.
            if (Store().GetInt("TotalKeys", 1) <= kFullKeys - 1)
                Store().SetInt("TotalKeys", total + 1);
        }
    }
}

void KeysScript::NextReward() {
    // 0 can mean "none found" because the scan starts at entry 1.
    size_t next = 0;
    for (size_t p = 1; p < Rewarded.size(); ++p) {
        if (Store().GetInt("Reward" + std::to_string(p)) == 0) {
            next = p;
            break;
        }
    }
    if (next == 0) return;
    Button* chest = Rewarded[next].Get();
    if (!chest) return;
    chest->Object().SetActive(true);
    SceneObject* open = chest->Object().Child(0);
    if (open) open->SetActive(true);
    // The chest stays visible with fewer keys, but everything that makes it claimable lies below
    // this check.
    if (Store().GetInt("TotalKeys", 1) != kFullKeys) return;
    ShowIfThere(particle, true);
    ShowIfThere(claimBtn, true);
    chest->SetInteractable(true);
    if (!open) return;
    if (auto* animator = open->Get<Animator>()) animator->SetEnabled(true);
    if (auto* button = open->Get<Button>()) button->SetInteractable(true);
}

void KeysScript::ClaimRewardCallBack() {
    ShowIfThere(particle, false);
    ShowIfThere(claimBtn, false);
    SoundManager::PlayTabSoundIfAny();
    // A count left at 3 would make the next chest claimable on the very next opening.
    Store().SetInt("TotalKeys", 1);
    ShowIfThere(ParticeloBJECT, true);

    // The reward is picked by the current "LevelNumber", so this has to run before Advance moves
    // that number on.
    const int level = Store().GetInt("LevelNumber");
    if (level >= 0 && level < static_cast<int>(RewardBtn.size())) {
        if (Button* claimed = RewardBtn[static_cast<size_t>(level)].Get()) {
            // The cs:: prefix is needed: inside this class plain ClaimReward names the member
            // function, not the component type.
            if (auto* reward = claimed->Object().Get<cs::ClaimReward>())
                ShowIfThere(reward->RewardObejct, true);
            // The object's name is the store key. A button named "Reward2" writes the key
            // NextReward tests for p = 2, so that chest is then passed over; renaming the object
            // breaks that link.
            Store().SetInt(claimed->Object().Name(), 1);
        }
    }

    for (auto& object : ObjectOf) ShowIfThere(object, false);
    for (auto& button : RewardBtn)
        if (Button* shown = button.Get()) shown->Object().SetActive(false);
    if (UiImage* image = ImageDisable.Get()) image->SetEnabled(false);
}

void KeysScript::NoThanksOnReward() {
    ShowIfThere(RewardPanal, false);
}

void KeysScript::LevelMove() {
    HelperFunctions::Invoke(
        *this, [this] { Next(); }, kLevelMoveDelay);
}

// Changes `level` and the stored number together, or neither. From 15 an ordinary level moves to
// 16 unconditionally; from 16 it moves only if level 17's key is already 1. It never unlocks a
// level itself.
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
    SoundManager::PlayTabSoundIfAny();
    // Written before the last-level exit below, so finishing the last level is recorded as well.
    Store().SetInt(LevelKey(level), 1);

    if (level == kLastLevel) {
        Leave("FreeStyleSelection");
        return;
    }

    // Repeats the condition inside Advance, so the two must change together. At an ordinary level
    // 15 it is false; at 16 with 17 still locked it is true and the move is refused, which sets
    // "oneTimeCaller".
    const bool gated = level > kLastChainedLevel || special || rewarded;
    const bool moved = Advance(level, special, rewarded);
    // The next cut scene then counts the finished level as one higher and returns the player
    // to mode selection. Only when the level did not move on: had it moved, the cut scene
    // would add one to a number that already points past the finished level.
    if (gated && !moved && !special) Store().SetInt("oneTimeCaller", 1);

    // Static, so a true set by Shop::ChoseLevel could otherwise carry over into this departure.
    CutScene::Loop = false;
    // `rewarded` is true only when `game` exists, so the pointer needs no second check.
    if (rewarded) game->SpecialRetrun = true;

    std::string target;
    if (special) {
        target = "LevelSelection";
    } else if (Store().GetInt("UserFlowCanged") != 0) {
        target = "LevelCut";
    } else {
        // A new player's first level.
        Store().SetInt(LevelKey(Store().GetInt("LevelNumber")), 1);
        // The key is now nonzero, so later calls take the "LevelCut" branch unless something sets
        // it back to 0.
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

    SoundManager::PlayTabSoundIfAny();
    Store().SetInt("TotalKeys", 1);
    int level = Store().GetInt("LevelNumber");
    if (level == kLastLevel) {
        Store().SetInt(LevelKey(kLastLevel), 1);
        Leave("FreeStyleSelection");
        return;
    }
    // The result is not needed: when the move is refused, "LevelNumber" stays and the same scene
    // is chosen.
    Advance(level, special, rewarded);
    CutScene::Loop = false;
    Leave(special ? "LevelSelection" : "LevelCut");
}

const OperationTable* KeysScript::Operations() const {
    static const OperationTable table =
        OperationTable::Of<KeysScript>()
            .Add("Next", &KeysScript::Next)
            .Add("ClaimReward", &KeysScript::ClaimReward)
            .Add("LevelMove", &KeysScript::LevelMove)
            .Add("NoThanksOnReward", &KeysScript::NoThanksOnReward)
            .Add("ClaimRewardCallBack", &KeysScript::ClaimRewardCallBack);
    return &table;
}

}  // namespace cs
