// The special-level offer popup: every third start in a run opens it; its buttons close it or
// start a special level paid by a rewarded video.
#include <gtest/gtest.h>

#include "RewardPanelRig.h"
#include "platform/services/AdLog.h"

namespace cs {
namespace {

// Runs the offer through RewardPanelRig, with each start building a new rig in one shared
// TestWorld, so the count kept by GameManager carries over between starts. Seven starts cover two
// openings and one start beyond, and the final count of 7 shows that opening the popup does not
// reset it.
TEST(SpecialOffer, OpensOnEveryThirdStartInARun) {
    TestWorld world;
    std::vector<int> opened;
    for (int start = 1; start <= 7; ++start) {
        RewardPanelRig rig(world, start == 1);
        rig.Open();
        if (rig.offer->SpecialLvelPopUP->ActiveSelf()) {
            opened.push_back(start);
            EXPECT_EQ(rig.offerAnimator->CurrentState(), "SpecialLvlAnim");
            EXPECT_EQ(rig.offerAnimator->Speed(), 1.0f);
        }
        rig.panel->SetActive(false);
    }
    EXPECT_EQ(opened, (std::vector<int>{3, 6}));
    EXPECT_EQ(GameManager::Instance->SpecialLvlIndux, 7);
}

// The first start finds no key and stores 7; the second rig's 2 must not replace it.
TEST(SpecialOffer, StoresItsStartValueOnlyWhenTheKeyIsAbsent) {
    TestWorld world;
    RewardPanelRig rig(world);
    rig.offer->SpacialLvlOpenIndux = 7;
    rig.Open();
    EXPECT_EQ(world.store().GetInt("SpecialLvlOpenIndux", -1), 7);

    rig.panel->SetActive(false);
    RewardPanelRig again(world, false);
    again.offer->SpacialLvlOpenIndux = 2;
    again.Open();
    EXPECT_EQ(world.store().GetInt("SpecialLvlOpenIndux"), 7);
}

TEST(SpecialOffer, NoThanksPlaysTheWayBackAndHidesAfterItsAnimation) {
    TestWorld world;
    RewardPanelRig rig(world);
    world.store().SetInt("LevelNumber", 8);
    rig.Open();
    // Opens the popup directly, without waiting for a third start, and this way its animation runs
    // at 0.4 instead of 1.
    rig.offer->ShowSpacialLvel();
    SceneObject& popup = *rig.offer->SpecialLvelPopUP;
    ASSERT_TRUE(popup.ActiveSelf());
    EXPECT_FLOAT_EQ(rig.offerAnimator->Speed(), 0.4f);

    rig.offer->CallOperation("NothanksFun");
    EXPECT_EQ(rig.offerAnimator->CurrentState(), "specialvlBackAnim");
    EXPECT_FLOAT_EQ(rig.offerAnimator->Speed(), 0.5f);
    EXPECT_EQ(world.store().GetInt("SpecialLvlOpenIndux"), 11);
    // The popup must outlast the way-back animation: still visible after 1.1 seconds, hidden by
    // 1.3.
    world.Seconds(1.1);
    EXPECT_TRUE(popup.ActiveSelf());
    world.Seconds(0.2);
    EXPECT_FALSE(popup.ActiveSelf());
}

TEST(SpecialOffer, PlayAsksForTheVideoAndTheRewardStartsTheLevel) {
    TestWorld world;
    RewardPanelRig rig(world);
    world.store().SetInt("LevelNumber", 5);
    for (const char* played : {"13", "14", "15", "16"}) world.store().SetInt(played, 1);
    rig.Open();
    // Built before the press, because the active scene is "Loading" by the time the records are
    // read.
    const std::string placement = world.engine().Scenes().ActiveName() + "_reward_specialvl";
    rig.offer->CallOperation("PlaySpecialLvlWithReward");
    EXPECT_EQ(rig.game->RewardIndux, 2);
    world.Seconds(1.5);
    // With all of 13 to 16 already marked as played, the choice comes back to 13.
    EXPECT_EQ(world.store().GetInt("LevelNumber"), 13);
    EXPECT_TRUE(rig.game->IsSpecialvlOrRewardedLvl);
    EXPECT_EQ(world.engine().Scenes().ActiveName(), "Loading");
    // The game's request (the mediation video's start-up load comes before it).
    std::string requested = "(none)";
    // Stops at the first request, so a later one cannot replace it.
    for (const AdRecord& record : world.engine().System<AdLog>().Records())
        if (record.action == "request") {
            requested = record.placement;
            break;
        }
    EXPECT_EQ(requested, placement);
}

}  // namespace
}  // namespace cs
