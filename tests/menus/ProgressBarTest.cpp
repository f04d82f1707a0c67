// The progress bar switches its objects only when it is exactly full, and keeps them so.
#include <gtest/gtest.h>

#include "menus/ProgressBar.h"
#include "platform/ui/UiImage.h"
#include "testworld/LevelWorld.h"

namespace cs {
namespace {

TEST(ProgressBar, SwitchesItsObjectsOnlyAtExactlyFullAndKeepsThemSwitched) {
    LevelWorld world;
    SceneObject& barObject = world.Create("Bar");
    auto& fill = barObject.Add<UiImage>();
    fill.type = ImageType::Filled;
    SceneObject& done = world.Create("Done");
    done.SetActive(false);
    SceneObject& working = world.Create("Working");
    auto& bar = barObject.Add<ProgressBar>();
    bar.fill = &fill;
    bar.enables = {&done};
    bar.disables = {&working};

    fill.SetFillAmount(0.9999f);
    world.Frames(3);
    EXPECT_FALSE(done.ActiveSelf());
    EXPECT_TRUE(working.ActiveSelf());

    fill.SetFillAmount(1.0f);
    world.Frames(1);
    EXPECT_TRUE(done.ActiveSelf());
    EXPECT_FALSE(working.ActiveSelf());

    working.SetActive(true);  // something else shows it again while the bar stays full
    world.Frames(1);
    EXPECT_FALSE(working.ActiveSelf());
    EXPECT_TRUE(world.Errors().empty());
}

}  // namespace
}  // namespace cs
