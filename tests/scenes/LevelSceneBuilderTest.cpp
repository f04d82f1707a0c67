// The real "LevelScene" scene: every level opens without a logged error, and a level can be
// played through its step operations to the reward panel and on to the cut scene.
#include <gtest/gtest.h>

#include "economy/KeysScript.h"
#include "level/LevelScene.h"
#include "menus/loadingScene.h"
#include "testworld/LevelWorld.h"

namespace cs {
namespace {

TEST(LevelSceneBuilder, EveryLevelOpensCleanly) {
    for (int level = 1; level <= 23; ++level) {
        LevelWorld world;
        ASSERT_TRUE(world.OpenLevel(level)) << "level " << level;
        EXPECT_NE(LevelScene::instance->mobile, nullptr) << "level " << level;
        EXPECT_TRUE(world.Errors().empty()) << "level " << level << ": " << world.Errors().front();
    }
}

TEST(LevelSceneBuilder, Level2PlaysThroughToTheCutScene) {
    LevelWorld world;
    world.RegisterEmptyScenes({"Loading"});
    world.store().SetInt("UserFlowCanged", 2);
    LevelScene& controller = *world.OpenLevel(2);

    controller.LevelFun2(2);
    EXPECT_TRUE(controller.panalObjs[2]->ActiveSelf());
    controller.LevelFun3();
    controller.LevelStiker();
    controller.playPartical();
    world.Seconds(1.6);
    ASSERT_TRUE(controller.RewardPanal->ActiveSelf());
    controller.RewardPanal->Get<KeysScript>()->Next();
    world.Frames(1);

    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
    EXPECT_EQ(world.store().GetInt("LevelNumber"), 3);
    EXPECT_EQ(loadingScene::sceneToBeLoad, "LevelCut");
    EXPECT_EQ(world.engine().Scenes().ActiveName(), "Loading");
}

}  // namespace
}  // namespace cs
