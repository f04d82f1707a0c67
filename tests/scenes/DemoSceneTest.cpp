// The "Demo" scene's camera: it dilates every frame from the start, and its button turns the
// dilation off and on again, saying which it is.
#include <gtest/gtest.h>

#include "level/AlphaDilate.h"
#include "platform/render/SceneCamera.h"
#include "platform/ui/UiText.h"
#include "scenes/Scenes.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

TEST(DemoScene, ButtonTurnsTheCameraDilationOffAndOn) {
    TestWorld w;
    RegisterAllScenes(w.engine());
    w.engine().Scenes().Load("Demo");
    w.Frames(2);
    SceneObject* camera = w.Select("name:Main Camera");
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->Get<SceneCamera>(), nullptr);
    AlphaDilate* dilate = camera->Get<AlphaDilate>();
    ASSERT_NE(dilate, nullptr);
    SceneObject* label = w.Select("name:DilateLabel");
    ASSERT_NE(label, nullptr);

    for (bool on : {true, false, true}) {
        EXPECT_EQ(dilate->IsActiveAndEnabled(), on);
        EXPECT_EQ(label->Get<UiText>()->Text(), on ? "Dilate: on" : "Dilate: off");
        ASSERT_TRUE(w.Tap("op:ToggleDilate"));
        w.Frames(1);
    }
    EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
}

}  // namespace
}  // namespace cs
