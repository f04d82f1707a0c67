// The real "LevelScene" scene: every level opens without a logged error, and a level can be
// played through its step operations to the reward panel and on to the cut scene.
#include <gtest/gtest.h>

#include "level/KeysScript.h"
#include "level/LevelScene.h"
#include "state/loadingScene.h"
#include "testworld/LevelWorld.h"

namespace cs {
namespace {

TEST(LevelSceneBuilder, EveryLevelOpensCleanly) {
    for (int level = 1; level <= 23; ++level) {
        LevelWorld w;
        ASSERT_TRUE(w.OpenLevel(level)) << "level " << level;
        EXPECT_NE(LevelScene::instance->mobile, nullptr) << "level " << level;
        EXPECT_TRUE(w.Errors().empty()) << "level " << level << ": " << w.Errors().front();
    }
}

TEST(LevelSceneBuilder, Level2PlaysThroughToTheCutScene) {
    LevelWorld w;
    w.RegisterEmptyScenes({"Loading"});
    w.store().SetInt("UserFlowCanged", 2);
    LevelScene& s = *w.OpenLevel(2);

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
