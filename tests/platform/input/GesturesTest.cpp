// The tools' drag model and the swipe step check.
#include <gtest/gtest.h>

#include "platform/core/Camera.h"
#include "platform/input/Input.h"
#include "platform/input/SwipeStep.h"
#include "platform/input/ToolDrag.h"
#include "testworld/TestWorld.h"

using namespace cs;

namespace {
// Exercises dragging an object with a finger and turning finger movement into swipe steps. The
// drag tests convert world points to screen pixels through the main camera, press a ToolDrag on a
// transform, then drag and compare the new position with the finger's travel; the press comes
// first because it fixes the offset. The swipe tests need no world: Begin sets the reference, then
// Sample and Check alternate.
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
        // The lift is fixed in pixels, so its world size must be read after the screen size is
        // set. At 192 pixels a unit, three pixels are about 0.0156 units, far beyond the 1e-4
        // tolerance.
        float lift = ToolDrag::kPressLowering * Camera::Main().UnitsPerPixel();

        drag.Drag(tool.GetTransform(), grab);  // not moved: only the lift
        Vec3 p = tool.GetTransform().Position();
        EXPECT_NEAR(p.x, 1.0f, 1e-4);
        EXPECT_NEAR(p.y, -2.0f + lift, 1e-4);
        EXPECT_EQ(p.z, 0) << "z is forced to 0";

        // The finger goes from (0.5, -2.5) to (2.5, 1.5), so the tool moves by (2, 4) from (1, -2)
        // to (3, 2). The lift is still counted once, not once per drag.
        drag.Drag(tool.GetTransform(), Screen({2.5f, 1.5f, 0}));
        p = tool.GetTransform().Position();
        EXPECT_NEAR(p.x, 3.0f, 1e-4);
        EXPECT_NEAR(p.y, 2.0f + lift, 1e-4);
    }
}

TEST(ToolDrag, ReadsThePointerAndReleaseShowsIt) {
    TestWorld w;
    auto& tool = w.Create("tool");
    // Hidden first, so the check after Release proves a change.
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

TEST(SwipeStep, StepNeedsTheDominantAxisStrictlyAboveTheThreshold) {
    using D = SwipeDirection;
    struct Case {
        Vec2 move;
        D expected;
    };
    const Case cases[] = {
        {{0, 20}, D::None},   {{0, 20.01f}, D::Up}, {{0, -20}, D::None},   {{0, -21}, D::Down},
        {{20, 0}, D::None},   {{21, 0}, D::Right},  {{-21, 0}, D::Left},   {{30, 30}, D::None},
        {{21, 20}, D::Right}, {{20, 21}, D::Up},    {{-30, -29}, D::Left}, {{5, -40}, D::Down},
    };
    for (auto& c : cases) {
        SwipeStep s;
        s.Begin({100, 100});
        s.Sample(Vec2{100, 100} + c.move);
        EXPECT_EQ(s.Check(), c.expected) << c.move.x << "," << c.move.y;
        Vec2 ref = c.expected == D::None ? Vec2{100, 100} : Vec2{100, 100} + c.move;
        EXPECT_EQ(s.Reference(), ref) << "the reference moves only on a step";
    }
}

TEST(SwipeStep, SlowFingerStepsInBurstsMeasuredFromTheLastStep) {
    SwipeStep s;
    s.Begin({0, 0});
    int steps = 0;
    for (int y = 8; y <= 80; y += 8) {  // 8 pixels a sample
        s.Sample({0, static_cast<float>(y)});
        if (s.Check() == SwipeDirection::Up) ++steps;
    }
    // Steps at 24, 48 and 72: each needs more than 20 pixels from the previous one.
    EXPECT_EQ(steps, 3);
    // The last sample, 80, is only 8 past the step at 72.
    EXPECT_EQ(s.Reference(), Vec2(0, 72));

    SwipeStep custom;
    // A move of 6 would give None at the threshold of 20 seen above.
    custom.threshold = 5;
    custom.Begin({0, 0});
    custom.Sample({6, 0});
    EXPECT_EQ(custom.Check(), SwipeDirection::Right);
}
