// The customer: footsteps and the thought bubble on the way in, and where the game goes when
// a customer who took the cover has walked out.
#include <gtest/gtest.h>

#include "CutRig.h"
#include "menus/loadingScene.h"
#include "state/GameManager.h"

namespace cs::cut_rig {
namespace {

TEST(AfterCharacterAni, FootstepsRunFromTheFirstStepUntilTheCustomerStopsToThink) {
    LevelWorld world;
    CutRig rig(world);
    world.store().SetInt("FirstTime", 1);
    world.store().SetInt("LevelNumber", 6);
    CutScene::Loop = true;
    rig.Start();
    // For an arrival the customer's index is the stored level number itself, here 6. On a return
    // it is one lower, as the next test has to allow for.
    AfterCharacterAni& person = rig.PersonOf(6);

    person.CallOperation("AnimationStart");
    world.Frames(3);
    person.CallOperation("AnimationStart");  // a second walk cue does not restart them
    EXPECT_TRUE(rig.steps->IsPlaying());
    // The source loops, so IsPlaying alone could not tell a restart from one unbroken run. The
    // recorder's count of one can.
    EXPECT_EQ(rig.PlaysOf("Steps"), 1);

    // A single cue does all of this: it silences the steps, stops the animator, and shows the
    // bubble and the request, which the rig keeps hidden until then.
    person.CallOperation("Thought");
    EXPECT_FALSE(rig.steps->IsPlaying());
    EXPECT_FALSE(rig.AnimatorOf(6).Enabled()) << "the customer stands still to think";
    EXPECT_TRUE(rig.bubble->ActiveSelf());
    EXPECT_TRUE(rig.request->ActiveSelf());
}

// "" for the destination: the game stays and shows the Next button.
struct WalkedOutCase {
    const char* name;
    // Fills both RewardedLvl and SpecialRetrun, so a rewarded case also moves the scene on to the
    // next customer.
    bool rewarded;
    int stage;  // "UserFlowCanged"
    int oneTimeCaller;
    // Decides only where a new player at stage 0 goes: 0 leads to the modes, 2 to the levels. The
    // locked row also has 2 and still goes to the modes.
    int abTest;
    const char* destination;
    int stageAfter;
    int oneTimeCallerAfter;
};

class NextPerson : public ::testing::TestWithParam<WalkedOutCase> {};

TEST_P(NextPerson, SendsThePlayerOnByTheFirstRunStage) {
    const WalkedOutCase& c = GetParam();
    LevelWorld world;
    CutRig rig(world);
    // Without this the controller would take the device for a new one and force an arrival,
    // overriding the Loop value set below.
    world.store().SetInt("FirstTime", 1);
    world.store().SetInt("LevelNumber", 9);
    world.store().SetInt("UserFlowCanged", c.stage);
    world.store().SetInt("oneTimeCaller", c.oneTimeCaller);
    world.store().SetInt("ABLvlToModTest", c.abTest);
    GameManager::Instance->RewardedLvl = c.rewarded;
    GameManager::Instance->SpecialRetrun = c.rewarded;
    CutScene::Loop = false;
    rig.Start();
    // Asked of the controller instead of computed from 9, because a rewarded level or
    // oneTimeCaller raises the level by one: a plain run uses customer 8, a raised one customer 9.
    const int customer = rig.cut->LvlNumber - 1;
    // Starts the footsteps, so that the silence checked after the walk-out is a real change.
    rig.PersonOf(customer).CallOperation("AnimationStart");

    rig.PersonOf(customer).CallOperation("NextPerson");
    // What the scene shows is read before a scene change takes it away at the frame's end.
    const bool stays = std::string(c.destination).empty();
    EXPECT_EQ(rig.next->ActiveSelf(), stays);
    if (stays) {
        EXPECT_FALSE(rig.steps->IsPlaying());
    }
    world.Frames(1);

    if (stays) {
        EXPECT_EQ(world.engine().Scenes().ActiveName(), "");
        // None of the cases has "Selection" as its destination, so finding it here shows that no
        // branch wrote one.
        EXPECT_EQ(loadingScene::sceneToBeLoad, "Selection") << "no scene was asked for";
    } else {
        // Scene changes go through the loading screen, so the active scene is "Loading" and the
        // real destination is the name left for it.
        EXPECT_EQ(world.engine().Scenes().ActiveName(), "Loading");
        EXPECT_EQ(loadingScene::sceneToBeLoad, c.destination);
    }
    EXPECT_EQ(world.store().GetInt("UserFlowCanged"), c.stageAfter);
    // The flag is used up by the walk-out that acts on it: the locked row starts with 1 and ends
    // with 0.
    EXPECT_EQ(world.store().GetInt("oneTimeCaller"), c.oneTimeCallerAfter);
    EXPECT_FALSE(GameManager::Instance->RewardedLvl);
    if (c.rewarded) {
        EXPECT_FALSE(GameManager::Instance->SpecialRetrun);
    }
    EXPECT_TRUE(world.Errors().empty());
}

// At stages 0 and 1 a rewarded customer leads to the same place as a normal one; only stage 2
// differs, going to the modes instead of showing Next. The stage rises by one per walk-out and
// stops at 2.
INSTANTIATE_TEST_SUITE_P(
    Branches, NextPerson,
    ::testing::Values(
        WalkedOutCase{"RewardedFirstCutSceneSeenGoesToTheShop", true, 1, 0, 0, "Shop", 2, 0},
        WalkedOutCase{"RewardedInNormalPlayGoesToTheModes", true, 2, 0, 0, "ModeSelection", 2, 0},
        WalkedOutCase{"RewardedNewPlayerToTheModes", true, 0, 0, 0, "ModeSelection", 1, 0},
        WalkedOutCase{"RewardedNewPlayerToTheLevels", true, 0, 0, 2, "LevelSelection", 1, 0},
        WalkedOutCase{"NormalPlayShowsNext", false, 2, 0, 0, "", 2, 0},
        WalkedOutCase{"NormalPlayNextLevelLockedGoesToTheModes", false, 2, 1, 2, "ModeSelection", 2,
                      0},
        WalkedOutCase{"FirstCutSceneSeenGoesToTheShop", false, 1, 0, 0, "Shop", 2, 0},
        WalkedOutCase{"NewPlayerToTheModes", false, 0, 0, 0, "ModeSelection", 1, 0},
        WalkedOutCase{"NewPlayerToTheLevels", false, 0, 0, 2, "LevelSelection", 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cs::cut_rig
