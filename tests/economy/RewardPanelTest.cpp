// The keys and the reward chest of the reward panel: how many keys a finished level lights,
// when the chest can be claimed, what a claim grants, and the reward buttons' collected state.
#include <gtest/gtest.h>

#include "RewardPanelRig.h"

namespace cs {
namespace {

// One opening of the panel. The stored count runs one ahead of the finished level: the panel
// lights as many keys as are stored, then stores one more, up to 3. An absent key lights one and
// leaves 2.
struct KeyCase {
    const char* name;
    int storedKeys;  // "TotalKeys" before the panel opens; 0: absent
    int level;
    int lit;          // keys shown
    int storedAfter;  // "TotalKeys" once it opened
    bool claimable;
};

void PrintTo(const KeyCase& testCase, std::ostream* os) {
    *os << testCase.name;
}

// Follow the rows as a story: nothing stored lights 1 and stores 2, then 2 lights 2 and stores 3,
// then 3 lights 3 and stays 3 while the chest is left closed. A claim puts the count back to 1, so
// the next level lights 1 and stores 2 again.
const KeyCase kKeyCases[] = {
    {"FirstFinishedLevel", 0, 1, 1, 2, false}, {"SecondFinishedLevel", 2, 2, 2, 3, false},
    {"ThirdFinishedLevel", 3, 3, 3, 3, true},  {"FourthWithTheChestLeftClosed", 3, 4, 3, 3, true},
    {"FirstAfterAClaim", 1, 4, 1, 2, false},
};

class Keys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(Keys, LightOneMorePerLevelAndThreeOpenTheChest) {
    const KeyCase& testCase = GetParam();
    TestWorld world;
    RewardPanelRig rig(world);
    // Seeded after the rig is built, because its constructor wipes the store. A 0 is not written,
    // which keeps the key absent as on a new device.
    if (testCase.storedKeys) world.store().SetInt("TotalKeys", testCase.storedKeys);
    world.store().SetInt("LevelNumber", testCase.level);
    rig.Open();

    EXPECT_EQ(rig.LitKeys(), testCase.lit);
    EXPECT_EQ(world.store().GetInt("TotalKeys"), testCase.storedAfter);
    // Chest 1 is expected in all rows, level 4 included: the chest on show follows from the
    // rewards not yet claimed, and no Reward key is set here.
    EXPECT_EQ(rig.ShownChest(), 1);
    EXPECT_EQ(rig.ChestClaimable(), testCase.claimable);
    EXPECT_EQ(rig.chests[1]->Interactable(), testCase.claimable);
    // The "Open" part shows in either case. What tells a claimable chest apart is that its shake
    // runs and both buttons react.
    SceneObject* open = rig.chests[1]->Object().Child(0);
    EXPECT_TRUE(open->ActiveSelf());
    EXPECT_EQ(open->Get<Animator>()->Enabled(), testCase.claimable);
    EXPECT_EQ(open->Get<Button>()->Interactable(), testCase.claimable);
}

INSTANTIATE_TEST_SUITE_P(Table, Keys, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Keys, FourLevelsInARowCountOneTwoThreeThree) {
    TestWorld world;
    const int expected[] = {1, 2, 3, 3};
    for (int level = 1; level <= 4; ++level) {
        // A new panel per level on the same store, as each level's end has its own.
        RewardPanelRig rig(world, level == 1);
        // Only the first rig wipes the store; the later ones must find the count the panel before
        // them left, as that is what is being tested.
        world.store().SetInt("LevelNumber", level);
        rig.Open();
        EXPECT_EQ(rig.LitKeys(), expected[level - 1]) << "level " << level;
        EXPECT_EQ(rig.ChestClaimable(), level >= 3) << "level " << level;
        // The old panel stays in the world when its rig goes out of scope, so it is hidden before
        // the next one opens.
        rig.panel->SetActive(false);
    }
}

TEST(Keys, TooFewSlotsShowNoKeyAndKeepTheCount) {
    TestWorld world;
    RewardPanelRig rig(world);
    // Three entries are the null one plus slots 1 and 2, so a count of 3 asks for a slot that is
    // not there. The panel must then light none instead of lighting two or reading past the end.
    rig.keys->Keys.resize(3);  // slots 1 and 2 only
    world.store().SetInt("TotalKeys", 3);
    rig.Open();
    EXPECT_EQ(rig.LitKeys(), 0);
    EXPECT_EQ(world.store().GetInt("TotalKeys"), 3);
    // Whether the chest opens depends on the stored count, not on how many slots could be lit.
    EXPECT_TRUE(rig.ChestClaimable());
}

// Level 3 picks reward button 3, named "Reward1", so the key Reward1 is set and prize 3 appears.
// The count restarts at 1, not 0, because the panel lights what is stored: the next level must
// show one key.
TEST(Chest, ClaimGrantsTheLevelsRewardAndStartsTheKeysOver) {
    TestWorld world;
    RewardPanelRig rig(world);
    world.store().SetInt("TotalKeys", 3);
    world.store().SetInt("LevelNumber", 3);
    rig.Open();
    ASSERT_TRUE(rig.ChestClaimable());

    rig.keys->ClaimRewardCallBack();

    EXPECT_EQ(world.store().GetInt("TotalKeys"), 1);
    EXPECT_EQ(world.store().GetInt("Reward1"), 1);  // the reward button of level 3
    EXPECT_EQ(world.store().GetInt("Reward2"), 0);
    EXPECT_TRUE(rig.prizes[3]->ActiveSelf());
    // Level 4 belongs to the next chest, so its prize must stay hidden.
    EXPECT_FALSE(rig.prizes[4]->ActiveSelf());
    EXPECT_FALSE(rig.ChestClaimable());
    // ChestClaimable() would already be false with just the particle off, so the button is checked
    // on its own.
    EXPECT_FALSE(rig.claimButton->ActiveSelf());
    EXPECT_TRUE(rig.claimedBurst->ActiveSelf());
    EXPECT_FALSE(rig.hiddenAfterClaim->ActiveSelf());
    EXPECT_FALSE(rig.disabledAfterClaim->Enabled());
    for (size_t level = 1; level < rig.rewardButtons.size(); ++level)
        EXPECT_FALSE(rig.rewardButtons[level]->Object().ActiveSelf()) << level;

    // The next panels offer the next chest, claimable again after two more levels.
    rig.panel->SetActive(false);
    // Built on the same store, where Reward1 is 1 and TotalKeys is 1. That makes chest 2 the first
    // unclaimed one and lights a single key.
    RewardPanelRig next(world, false);
    world.store().SetInt("LevelNumber", 4);
    next.Open();
    EXPECT_EQ(next.ShownChest(), 2);
    EXPECT_EQ(next.LitKeys(), 1);
    EXPECT_FALSE(next.ChestClaimable());
}

// All eight Reward keys are set, so no chest is left to show. The three keys still light, since
// they depend on the count alone.
TEST(Chest, WithEveryRewardClaimedNothingIsOfferedEvenWithThreeKeys) {
    TestWorld world;
    RewardPanelRig rig(world);
    for (int p = 1; p <= RewardPanelRig::kChests; ++p)
        world.store().SetInt("Reward" + std::to_string(p), 1);
    world.store().SetInt("TotalKeys", 3);
    world.store().SetInt("LevelNumber", 9);
    rig.Open();
    EXPECT_EQ(rig.ShownChest(), 0);
    EXPECT_FALSE(rig.claimButton->ActiveSelf());
    EXPECT_FALSE(rig.particle->ActiveSelf());
    EXPECT_EQ(rig.LitKeys(), 3);
}

// Level 30 is past the last reward button, 23. The claim must skip the button without an error or
// a Reward key, and still put the count back to 1.
TEST(Chest, ALevelBeyondTheRewardButtonsGrantsNoButtonButStillResets) {
    TestWorld world;
    RewardPanelRig rig(world);
    world.store().SetInt("TotalKeys", 3);
    world.store().SetInt("LevelNumber", 30);
    rig.Open();
    rig.keys->ClaimRewardCallBack();
    EXPECT_EQ(world.store().GetInt("TotalKeys"), 1);
    for (int p = 1; p <= RewardPanelRig::kChests; ++p)
        EXPECT_EQ(world.store().GetInt("Reward" + std::to_string(p)), 0) << p;
    EXPECT_TRUE(world.Errors().empty());
}

TEST(Chest, NoThanksHidesTheChestPanelOnly) {
    TestWorld world;
    RewardPanelRig rig(world);
    world.store().SetInt("TotalKeys", 3);
    rig.Open();
    rig.coins->NoThanksOnRewardClaimFun();
    EXPECT_FALSE(rig.chestPanel->ActiveSelf());
    EXPECT_TRUE(rig.panel->ActiveSelf());
    EXPECT_EQ(world.store().GetInt("TotalKeys"), 3);
}

TEST(Chest, LevelMoveLeavesOneAndAHalfSecondsLater) {
    TestWorld world;
    RewardPanelRig rig(world);
    world.store().SetInt("LevelNumber", 4);
    world.store().SetInt("UserFlowCanged", 2);
    rig.Open();
    rig.keys->LevelMove();
    // 1.4 seconds and then 1.6 in total enclose the 1.5-second wait, leaving room for whole frames
    // on either side. LevelNumber must still be 4 at the first look and 5 at the second.
    world.Seconds(1.4);
    EXPECT_EQ(world.store().GetInt("LevelNumber"), 4);
    world.Seconds(0.2);
    EXPECT_EQ(world.store().GetInt("LevelNumber"), 5);
    EXPECT_EQ(world.engine().Scenes().ActiveName(), "Loading");
}

TEST(ClaimReward, ACollectedRewardShowsItsPictureAndHides) {
    TestWorld world;
    // The object's name is its store key, so this makes the second button a collected one. It is
    // set before the frame in which the buttons start.
    world.store().SetInt("Reward2", 1);
    auto collected = std::make_shared<Sprite>();
    std::vector<SceneObject*> buttons;
    for (const char* name : {"Reward1", "Reward2"}) {
        SceneObject& button = world.Create(name);
        button.Add<UiImage>();
        button.Add<ClaimReward>().Collected = collected;
        buttons.push_back(&button);
    }
    world.Frames(1);
    EXPECT_TRUE(buttons[0]->ActiveSelf());
    EXPECT_NE(buttons[0]->Get<UiImage>()->GetSprite(), collected);
    EXPECT_FALSE(buttons[1]->ActiveSelf());
    EXPECT_EQ(buttons[1]->Get<UiImage>()->GetSprite(), collected);
}

// The two operations differ in the panel: OpenPanalAlreadyOpend shows the reward and leaves the
// panel closed, while OpenPanal opens the panel as well. Both act at once, without a frame.
TEST(ClaimReward, OpeningShowsTheRewardAndItsPanel) {
    TestWorld world;
    SceneObject& prize = world.Create("Prize");
    SceneObject& panel = world.Create("Panal");
    prize.SetActive(false);
    panel.SetActive(false);
    auto& reward = world.Create("Reward1").Add<ClaimReward>();
    reward.RewardObejct = &prize;
    reward.Panal = &panel;
    reward.OpenPanalAlreadyOpend();
    EXPECT_TRUE(prize.ActiveSelf());
    EXPECT_FALSE(panel.ActiveSelf());
    reward.OpenPanal();
    EXPECT_TRUE(panel.ActiveSelf());
}

}  // namespace
}  // namespace cs
