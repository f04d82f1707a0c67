// The level advance of the reward panel: from a store state and the run flags of
// GameManager to the keys written and the scene reached through "Loading".
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "economy/KeysScript.h"
#include "menus/CutScene.h"
#include "menus/loadingScene.h"
#include "state/GameManager.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

using Keys = std::map<std::string, int>;

// One table row: the store and the two GameManager flags before the call, and what must hold after
// the call and one frame. `special` is copied to IsSpecialvlOrRewardedLvl and `rewarded` to
// RewardedLvl. A key missing from `after` is simply not checked, so a row that says nothing about
// a key makes no promise about it.
struct Advance {
    const char* name;
    bool claim;  // ClaimReward, else Next
    Keys before;
    bool special, rewarded;
    Keys after;  // keys checked afterwards (0 = absent or 0)
    const char* destination;
    bool loopAfter;  // CutScene.Loop, which starts true
    bool specialReturn;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Advance. Without it a failing case would print the struct as raw bytes instead of its name.
void PrintTo(const Advance& testCase, std::ostream* os) {
    *os << testCase.name;
}

// clang-format off
const Advance kAdvances[] = {
    {"OrdinaryLevelMovesOn", false, {{"LevelNumber", 5}, {"UserFlowCanged", 2}}, false, false,
     {{"LevelNumber", 6}, {"Level5", 1}, {"FirstTime", 1}, {"oneTimeCaller", 0}, {"UserFlowCanged", 2}},
     "LevelCut", false, false},
    {"Level15MovesOnEvenIfLevel16IsLocked", false, {{"LevelNumber", 15}, {"UserFlowCanged", 2}}, false, false,
     {{"LevelNumber", 16}, {"Level15", 1}, {"oneTimeCaller", 0}}, "LevelCut", false, false},
    {"Level16WithLevel17LockedStays", false, {{"LevelNumber", 16}, {"UserFlowCanged", 2}}, false, false,
     {{"LevelNumber", 16}, {"Level16", 1}, {"oneTimeCaller", 1}}, "LevelCut", false, false},
    {"Level16WithLevel17OpenMovesOnWithoutReturnFlag", false,
     {{"LevelNumber", 16}, {"Level17", 1}, {"UserFlowCanged", 2}}, false, false,
     {{"LevelNumber", 17}, {"oneTimeCaller", 0}}, "LevelCut", false, false},
    {"Level23GoesToFreeStyle", false, {{"LevelNumber", 23}, {"UserFlowCanged", 2}}, false, false,
     {{"LevelNumber", 23}, {"Level23", 1}, {"FirstTime", 1}, {"oneTimeCaller", 0}},
     "FreeStyleSelection", true, false},
    {"SpecialLevelLockedNextStaysWithoutReturnFlag", false, {{"LevelNumber", 5}, {"UserFlowCanged", 2}}, true, false,
     {{"LevelNumber", 5}, {"oneTimeCaller", 0}}, "LevelSelection", false, false},
    {"SpecialLevelOpenNextMovesOn", false, {{"LevelNumber", 5}, {"Level6", 1}, {"UserFlowCanged", 2}}, true, false,
     {{"LevelNumber", 6}}, "LevelSelection", false, false},
    {"RewardedLevelLockedNextStaysAndReturns", false, {{"LevelNumber", 7}, {"UserFlowCanged", 2}}, false, true,
     {{"LevelNumber", 7}, {"oneTimeCaller", 1}}, "LevelCut", false, true},
    {"NewPlayerWithABTwoGoesToTheLevelList", false, {{"LevelNumber", 1}, {"ABLvlToModTest", 2}}, false, false,
     {{"LevelNumber", 2}, {"Level1", 1}, {"Level2", 1}, {"UserFlowCanged", 2}, {"FirstTime", 1}},
     "LevelSelection", false, false},
    {"NewPlayerWithABZeroGoesToModeSelection", false, {{"LevelNumber", 1}, {"ABLvlToModTest", 0}}, false, false,
     {{"LevelNumber", 2}, {"Level2", 1}, {"UserFlowCanged", 2}}, "ModeSelection", false, false},
    {"NewPlayerOnASpecialLevelGoesToTheLevelList", false, {{"LevelNumber", 5}, {"Level6", 1}}, true, false,
     {{"LevelNumber", 6}, {"UserFlowCanged", 0}}, "LevelSelection", false, false},

    {"ClaimOrdinaryLevel", true, {{"LevelNumber", 5}, {"TotalKeys", 3}}, false, false,
     {{"LevelNumber", 6}, {"TotalKeys", 1}, {"Level5", 0}, {"FirstTime", 0}}, "LevelCut", false, false},
    {"ClaimLevel23", true, {{"LevelNumber", 23}, {"TotalKeys", 3}}, false, false,
     {{"LevelNumber", 23}, {"Level23", 1}, {"TotalKeys", 1}}, "FreeStyleSelection", true, false},
    {"ClaimLevel16Locked", true, {{"LevelNumber", 16}}, false, false,
     {{"LevelNumber", 16}, {"oneTimeCaller", 0}}, "LevelCut", false, false},
    {"ClaimLevel20Open", true, {{"LevelNumber", 20}, {"Level21", 1}}, false, false,
     {{"LevelNumber", 21}}, "LevelCut", false, false},
    {"ClaimSpecialLocked", true, {{"LevelNumber", 9}}, true, false,
     {{"LevelNumber", 9}}, "LevelSelection", false, false},
    {"ClaimRewardedOpen", true, {{"LevelNumber", 9}, {"Level10", 1}}, false, true,
     {{"LevelNumber", 10}}, "LevelCut", false, false},
};
// clang-format on

class LevelAdvance : public ::testing::TestWithParam<Advance> {};

// Seeds the store and flags, runs the operation, then compares keys, destination and flags. For
// OrdinaryLevelMovesOn, LevelNumber 5 with UserFlowCanged 2 must end as LevelNumber 6 with Level5
// set to 1, "LevelCut" as destination and "Loading" as the active scene.
TEST_P(LevelAdvance, WritesTheKeysAndLeavesThroughLoading) {
    const Advance& testCase = GetParam();
    TestWorld world;
    world.RegisterEmptyScenes(
        {"Loading", "LevelCut", "LevelSelection", "ModeSelection", "FreeStyleSelection"});
    GameManager& game = world.Create("GameManager").Add<GameManager>();
    // The wipe has to stand between making GameManager and seeding the row. Earlier, the keys of
    // the first start would stay in the store; later, the row's own keys would be lost.
    world.store().DeleteAll();  // the device's first start is not what is tested here
    for (auto& [key, value] : testCase.before) world.store().SetInt(key, value);
    game.IsSpecialvlOrRewardedLvl = testCase.special;
    game.RewardedLvl = testCase.rewarded;
    // Loop is a static and outlives a single case, so each case sets it again. Starting from true
    // is what gives the check meaning: the two level 23 rows expect it untouched, the others
    // expect it cleared.
    CutScene::Loop = true;
    KeysScript& keys = world.Create("RewardPanal").Add<KeysScript>();

    // The operation is called by its name, so these two strings must match the names KeysScript
    // answers to.
    keys.CallOperation(testCase.claim ? "ClaimReward" : "Next");
    // The frame runs before the checks because the active scene is among the things compared.
    world.Frames(1);

    // GetInt without a default gives 0 for a missing key, so an expected 0 covers both cases.
    // ClaimOrdinaryLevel uses this to show that claiming does not mark Level5.
    for (auto& [key, value] : testCase.after) EXPECT_EQ(world.store().GetInt(key), value) << key;
    // The destination and the active scene are two separate facts: the advance names where to go
    // in this static, while the scene actually entered is "Loading".
    EXPECT_EQ(loadingScene::sceneToBeLoad, testCase.destination);
    EXPECT_EQ(world.engine().Scenes().ActiveName(), "Loading");
    EXPECT_EQ(CutScene::Loop, testCase.loopAfter);
    EXPECT_EQ(game.SpecialRetrun, testCase.specialReturn);
}

// The row names become part of the test names, so they must be unique and contain no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Table, LevelAdvance, ::testing::ValuesIn(kAdvances),
                         [](const auto& info) { return std::string(info.param.name); });

// No GameManager is made here, so there are no special or rewarded flags to read, and level 9 must
// still move on to 10. UserFlowCanged is 2 to stay off the new-player routes of the table. The
// table's cases run under the prefix "Table/", so this plain test can share their suite name.
TEST(LevelAdvance, WithoutGameManagerEveryLevelCountsAsOrdinary) {
    TestWorld world;
    world.RegisterEmptyScenes({"Loading"});
    world.store().SetInt("LevelNumber", 9);
    world.store().SetInt("UserFlowCanged", 2);
    // No frame follows, so the key and the destination must already be written when Next returns.
    world.Create("RewardPanal").Add<KeysScript>().Next();
    EXPECT_EQ(world.store().GetInt("LevelNumber"), 10);
    EXPECT_EQ(loadingScene::sceneToBeLoad, "LevelCut");
}

}  // namespace
}  // namespace cs
