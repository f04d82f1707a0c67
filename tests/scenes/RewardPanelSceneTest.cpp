// The reward panel of the real "LevelScene": opened by the level's end, wired to its
// behaviours, pressed as a player would.
#include <gtest/gtest.h>

#include "ads/VideoPanals.h"
#include "ads/WatchVideo.h"
#include "economy/Coinscripts.h"
#include "economy/KeysScript.h"
#include "level/LevelScene.h"
#include "menus/loadingScene.h"
#include "platform/services/AdLog.h"
#include "platform/services/DeviceQueries.h"
#include "scenes/PersistentSingletons.h"
#include "state/GameManager.h"
#include "testworld/LevelWorld.h"

namespace cs {
namespace {

// Opens `level` and ends it at once; the panel is open and has started.
LevelScene& EndLevel(LevelWorld& world, int level) {
    EnsurePersistentSingletons(world.engine());
    world.RegisterEmptyScenes({"Loading"});
    world.store().SetInt("UserFlowCanged", 2);
    LevelScene& controller = *world.OpenLevel(level);
    controller.playPartical();
    world.Seconds(1.6);
    return controller;
}

TEST(RewardPanelScene, ThreeKeysClaimTheChestAndThePanelPaysItsCoins) {
    LevelWorld world;
    world.store().SetInt("TotalKeys", 3);
    LevelScene& controller = EndLevel(world, 3);
    ASSERT_TRUE(controller.RewardPanal->ActiveSelf());
    ASSERT_TRUE(Coinscripts::Instance);
    EXPECT_EQ(&Coinscripts::Instance->Object(), controller.RewardPanal.Get());
    ASSERT_TRUE(WatchVideo::instance);
    ASSERT_TRUE(VideoPanals::instance);
    ASSERT_TRUE(world.Select("name:ClaimButton"));

    ASSERT_TRUE(world.Tap("name:ClaimButton"));
    world.Seconds(1.5);
    EXPECT_EQ(world.store().GetInt("Reward1"), 1);
    EXPECT_EQ(world.store().GetInt("TotalKeys"), 1);
    EXPECT_EQ(GameManager::Instance->Coins(), 50);
    // Only the chest's own continue is left, and it leaves through ClaimReward.
    EXPECT_FALSE(world.Select("op:GetCoinsOnReward"));
    EXPECT_FALSE(world.Select("op:Next"));
    ASSERT_TRUE(world.Tap("op:ClaimReward"));
    world.Frames(1);
    EXPECT_EQ(world.store().GetInt("LevelNumber"), 4);
    EXPECT_EQ(loadingScene::sceneToBeLoad, "LevelCut");
    EXPECT_TRUE(GameManager::Instance->PackaAdd);
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

TEST(RewardPanelScene, DoubleCoinsPaysTwiceAndWithoutInternetShowsTheNotice) {
    LevelWorld world;
    EndLevel(world, 2);
    world.Seconds(1);
    world.engine().System<DeviceQueries>().SetInternetReachable(false);
    ASSERT_TRUE(world.Tap("op:GetCoinsOnReward"));
    EXPECT_TRUE(VideoPanals::instance->no_internet->ActiveSelf());
    EXPECT_TRUE(world.engine().System<AdLog>().Records().empty());
    ASSERT_TRUE(world.Tap("name:NoInternetOk"));
    world.Seconds(0.3);
    EXPECT_FALSE(VideoPanals::instance->no_internet->ActiveSelf());

    world.engine().System<DeviceQueries>().SetInternetReachable(true);
    ASSERT_TRUE(world.Tap("op:GetCoinsOnReward"));
    world.Seconds(2.4);
    EXPECT_EQ(GameManager::Instance->Coins(), 100);
    world.Seconds(0.5);
    EXPECT_EQ(world.store().GetInt("LevelNumber"), 3);
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

}  // namespace
}  // namespace cs
