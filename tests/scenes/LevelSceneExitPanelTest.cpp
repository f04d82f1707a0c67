// The back key in a level opens the same exit panel as on every other screen; while it is
// open the tools ignore presses and drags, and staying closes it again without quitting.
#include <gtest/gtest.h>

#include "ads/VideoPanals.h"
#include "scenes/LevelSceneBuilder.h"
#include "testworld/LevelWorld.h"

namespace cs {
namespace {

TEST(LevelSceneExitPanel, TheBackKeyOpensItAndStayClosesIt) {
    LevelWorld world;
    world.store().SetInt("LevelNumber", 1);
    RegisterLevelScene(world.engine());
    world.engine().Scenes().Load("LevelScene");
    world.Frames(2);
    ASSERT_EQ(world.Select("op:ExitGame"), nullptr);

    world.input().PressBack();
    world.Frames(3);
    ASSERT_NE(world.Select("op:ExitGame"), nullptr);
    EXPECT_FALSE(VideoPanals::touch) << "the tools ignore presses while the panel is open";

    ASSERT_TRUE(world.Tap("name:ExitNo"));
    world.Frames(30);
    EXPECT_EQ(world.Select("op:ExitGame"), nullptr);
    EXPECT_TRUE(VideoPanals::touch);
    EXPECT_FALSE(world.engine().QuitRequested());
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

}  // namespace
}  // namespace cs
