// The tools' drag model: the offset from the finger, the zero depth, the 3-pixel lift.
#include <gtest/gtest.h>

#include "platform/core/Camera.h"
#include "platform/input/Input.h"
#include "platform/input/ToolDrag.h"
#include "testworld/TestWorld.h"

using namespace cs;

namespace {
Vec2 Screen(Vec3 world) {
    return Camera::Main().WorldToScreen(world).xy();
}
}  // namespace

TEST(ToolDrag, FollowsTheFingerWithItsOffsetOnZeroDepthAndLiftsThreePixels) {
    TestWorld w;
    for (Vec2 size : {Vec2{1080, 1920}, Vec2{2000, 1000}}) {  // reference, then letterboxed
        Camera::Main().SetScreenSize(size.x, size.y);
        auto& tool = w.Create("tool");
        tool.GetTransform().SetPosition({1.0f, -2.0f, 4.0f});
        ToolDrag drag;
        Vec2 grab = Screen({0.5f, -2.5f, 0});  // half a unit left of and below the tool
        drag.Press(tool.GetTransform(), grab);
        float lift = ToolDrag::kPressLowering * Camera::Main().UnitsPerPixel();

        drag.Drag(tool.GetTransform(), grab);  // not moved: only the lift
        Vec3 p = tool.GetTransform().Position();
        EXPECT_NEAR(p.x, 1.0f, 1e-4);
        EXPECT_NEAR(p.y, -2.0f + lift, 1e-4);
        EXPECT_EQ(p.z, 0) << "z is forced to 0";

        drag.Drag(tool.GetTransform(), Screen({2.5f, 1.5f, 0}));
        p = tool.GetTransform().Position();
        EXPECT_NEAR(p.x, 3.0f, 1e-4);
        EXPECT_NEAR(p.y, 2.0f + lift, 1e-4);
    }
}

TEST(ToolDrag, ReadsThePointerAndReleaseShowsIt) {
    TestWorld w;
    auto& tool = w.Create("tool");
    w.input().SetPointerVisible(false);
    w.PressAt({0, 0, 0});
    ToolDrag drag;
    drag.Press(tool.GetTransform());
    w.MoveTo({1, 1, 0});
    drag.Drag(tool.GetTransform());
    EXPECT_NEAR(tool.GetTransform().Position().x, 1.0f, 1e-4);
    drag.Release();
    EXPECT_TRUE(w.input().PointerVisible());
}
