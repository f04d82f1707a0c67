// The real "LevelScene" scene: every level opens without a logged error, and a level can be
// played through its step operations to the reward panel and on to the cut scene.
#include <gtest/gtest.h>

#include "level/KeysScript.h"
#include "level/LevelScene.h"
#include "scenes/LevelSceneBuilder.h"
#include "state/loadingScene.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

TEST(LevelSceneBuilder, EveryLevelOpensCleanly) {
    for (int level = 1; level <= 23; ++level) {
        TestWorld w;
        RegisterLevelScene(w.engine());
        w.store().SetInt("LevelNumber", level);
        w.engine().Scenes().Load("LevelScene");
        w.Frames(2);
        ASSERT_TRUE(LevelScene::instance) << "level " << level;
        EXPECT_NE(LevelScene::instance->mobile, nullptr) << "level " << level;
        EXPECT_TRUE(w.Errors().empty()) << "level " << level << ": " << w.Errors().front();
    }
}

TEST(LevelSceneBuilder, Level2PlaysThroughToTheCutScene) {
    TestWorld w;
    RegisterLevelScene(w.engine());
    w.engine().Scenes().Register("Loading", [](Engine&) {});
    w.store().SetInt("LevelNumber", 2);
    w.store().SetInt("UserFlowCanged", 2);
    w.engine().Scenes().Load("LevelScene");
    w.Frames(2);
    LevelScene& s = *LevelScene::instance;

    s.LevelFun2(2);
    EXPECT_TRUE(s.panalObjs[2]->ActiveSelf());
    s.LevelFun3();
    s.LevelStiker();
    s.playPartical();
    w.Seconds(1.6);
    ASSERT_TRUE(s.RewardPanal->ActiveSelf());
    s.RewardPanal->Get<KeysScript>()->Next();
    w.Frames(1);

    EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
    EXPECT_EQ(w.store().GetInt("LevelNumber"), 3);
    EXPECT_EQ(loadingScene::sceneToBeLoad, "LevelCut");
    EXPECT_EQ(w.engine().Scenes().ActiveName(), "Loading");
}

}  // namespace
}  // namespace cs
