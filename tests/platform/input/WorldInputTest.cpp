// Presses reach the world's colliders through the booted engine, under the interface.
#include <gtest/gtest.h>

#include "platform/core/Camera.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "testworld/TestWorld.h"

using namespace cs;

namespace {
// Taps world points and counts which objects hear the press, with the engine itself finding the
// colliders: the tests add no tester for them. One frame runs after the boxes are made and before
// the first tap. The last test goes the other way, from an object to its place on the screen.
struct PressCount : Behaviour {
    int began = 0, released = 0;
    void OnPressBegan() override { ++began; }
    void OnPressReleased() override { ++released; }
};

// The counter is not returned; tests fetch it with Get<PressCount>().
SceneObject& Boxed(TestWorld& w, const char* name, Vec3 at, Vec2 size) {
    auto& o = w.Create(name);
    o.GetTransform().SetPosition(at);
    o.Add<BoxCollider>().SetSize(size);
    o.Add<PressCount>();
    return o;
}
}  // namespace

TEST(WorldInput, PressGoesToTheTopmostColliderUnderTheFinger) {
    TestWorld w;
    auto& wide = Boxed(w, "wide", {0, 0, 0}, {4, 1});
    // The wide box spans x from -2 to 2 and this one from 1 to 2, so x = 1.6 lies in both and x =
    // -1.5 only in the wide one.
    auto& small = Boxed(w, "small", {1.5f, 0, 0}, {1, 1});  // later made: on top
    w.Frames(1);

    w.TapAt({-1.5f, 0.2f, 0});  // only the wide box here
    EXPECT_EQ(wide.Get<PressCount>()->began, 1);
    w.TapAt({1.6f, -0.3f, 0});  // both: the topmost takes it
    EXPECT_EQ(small.Get<PressCount>()->began, 1);
    EXPECT_EQ(wide.Get<PressCount>()->began, 1);
    w.TapAt({0, 2, 0});  // nothing there
    EXPECT_EQ(w.input().PressedObject(), nullptr);

    // A button over the world wins.
    auto& button = w.Create("button");
    button.Add<PressCount>();
    // Answers for every position, so it would swallow all later presses until removed by its id.
    int ui = w.input().AddHitTester(1000, [&](Vec2) { return &button; });
    w.TapAt({-1.5f, 0.2f, 0});
    EXPECT_EQ(button.Get<PressCount>()->began, 1);
    EXPECT_EQ(wide.Get<PressCount>()->began, 1);
    w.input().RemoveHitTester(ui);
}

TEST(WorldInput, ObjectWithCollidersIsLocatedByTheirOutline) {
    TestWorld w;
    Camera::Main().SetScreenSize(1080, 1920);
    auto& o = Boxed(w, "o", {1, 2, 0}, {2, 1});
    // The scale of 2 also doubles this offset: 0.5 becomes 1, which puts the box centre at x = 1 +
    // 1 = 2.
    o.Get<BoxCollider>()->SetOffset({0.5f, 0});
    o.GetTransform().SetLocalScale({2, 1, 1});
    ScreenPlace p = w.input().Locate(o);
    EXPECT_NEAR(p.bounds.Width(), 4 * 192, 1e-2) << "2 units wide, scaled by 2";
    EXPECT_NEAR(p.bounds.Height(), 192, 1e-2);
    EXPECT_NEAR(p.bounds.Center().x, Camera::Main().WorldToScreen({2, 2, 0}).x, 1e-2)
        << "the offset moves the box (scaled too)";
    EXPECT_NEAR(p.point.x, Camera::Main().WorldToScreen({1, 2, 0}).x, 1e-2)
        << "the aim point stays the object's position";
}
