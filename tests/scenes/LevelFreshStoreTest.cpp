// "LevelScene" opened on a store where no level was ever chosen plays level 1.
#include <gtest/gtest.h>

#include "level/LevelScene.h"
#include "platform/base/Log.h"
#include "scenes/LevelSceneBuilder.h"
#include "testworld/LevelWorld.h"

namespace cs {
namespace {

// The store starts without a level number, so the scene has to choose one itself while it loads.
// The log is captured over that load, then the chosen level is checked in the controller, the
// store and the scene's objects.
TEST(LevelSceneFreshStore, PlaysLevelOneAndSaysWhy) {
    LevelWorld world;
    std::vector<std::string> warnings;
    const int listener = Log::AddListener([&](LogLevel level, const std::string& message) {
        if (level == LogLevel::Warning) warnings.push_back(message);
    });
    RegisterLevelScene(world.engine());
    ASSERT_FALSE(world.store().HasKey("LevelNumber"));
    world.engine().Scenes().Load("LevelScene");
    world.Frames(2);
    // The listener writes into a local vector by reference, so it has to be off the log before the
    // test returns.
    Log::RemoveListener(listener);

    ASSERT_TRUE(LevelScene::instance);
    LevelScene& controller = *LevelScene::instance;
    EXPECT_EQ(controller.LvlNumber, 1);
    EXPECT_EQ(world.store().GetInt("LevelNumber"), 1);
    EXPECT_EQ(world.store().GetInt("Level1"), 1);
    // A missing number taken as 0 would have left this key behind.
    EXPECT_FALSE(world.store().HasKey("Level0"));
    EXPECT_EQ(controller.mobile.Get(), controller.PhoneCase[0].Get());  // level 1's case
    EXPECT_TRUE(controller.panalObjs[1]->ActiveSelf());                 // its spray bottle
    // Stops the test here on a wrong count, since the next line reads the first entry.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"LevelNumber\""), std::string::npos) << warnings[0];
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

}  // namespace
}  // namespace cs
