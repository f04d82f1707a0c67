// The bottle under the finger: a press sprays and the bottle follows, a release sends it
// home; the input gate and the one-second lock of "WorkingBottle"; the upward swipe that
// takes a bottle out of its panel.
#include <gtest/gtest.h>

#include "ads/VideoPanals.h"
#include "platform/core/Camera.h"
#include "testworld/ToolScenes.h"

namespace cs {
namespace {

using spray_paint::Scene;

constexpr float kNear = 1e-3f;  // world units

float PixelsToWorld(float pixels) {
    return pixels * Camera::Main().UnitsPerPixel();
}

void ExpectAt(const SceneObject& o, Vec3 p, const char* what) {
    Vec3 at = o.GetTransform().Position();
    EXPECT_NEAR(at.x, p.x, kNear) << what;
    EXPECT_NEAR(at.y, p.y, kNear) << what;
}

TEST(SprayBottle, PressSpraysAndFollowsTheFingerReleaseFliesHome) {
    LevelWorld w;
    Scene f(w);
    std::vector<std::string> events;
    Subscription down = f.drag->AddActionDownEvent([&] { events.push_back("down"); });
    Subscription moved = f.drag->AddActionMoveEvent([&] {
        if (events.back() != "move") events.push_back("move");
    });
    Subscription up = f.drag->AddActionUpEvent([&] { events.push_back("up"); });

    f.Press();
    EXPECT_TRUE(f.Spraying());
    EXPECT_TRUE(f.particles->IsEmitting());
    EXPECT_TRUE(f.mist->Object().ActiveSelf());
    EXPECT_TRUE(f.drag->Grabbed());

    const Vec3 finger{1.0f, 0.5f, 0};
    w.MoveTo(finger, 30);  // half a second: the mist is in
    // The grab point was taken 3 pixels under the finger, so the bottle rides that much higher.
    ExpectAt(*f.bottle, finger + Vec3{0, PixelsToWorld(3), 0}, "following");
    EXPECT_NEAR(f.mist->color.a, 1, 1e-4f);

    w.Release();
    EXPECT_FALSE(f.Spraying());
    EXPECT_FALSE(f.particles->IsEmitting());
    w.Seconds(0.5);
    ExpectAt(*f.bottle, spray_paint::kRest, "home");
    EXPECT_NEAR(f.mist->color.a, 0, 1e-4f);
    EXPECT_EQ(events, (std::vector<std::string>{"down", "move", "up"}));

    down.Reset();
    f.Press();
    w.Release();
    EXPECT_EQ(events.back(), "up") << "a removed listener is not raised";
    EXPECT_EQ(std::count(events.begin(), events.end(), "down"), 1);
}

TEST(SprayBottle, APressDuringTheFlightHomeTakesTheBottleBack) {
    LevelWorld w;
    Scene f(w);
    f.Press();
    w.MoveTo({1.5f, 1.0f, 0}, 10);
    w.Release();
    w.Frames(5);  // on its way home
    Vec3 caught = f.bottle->GetTransform().Position();
    w.PressAt(caught);
    const Vec3 finger{-1.0f, 1.0f, 0};
    w.MoveTo(finger, 8);  // well inside the half second the flight home would still take
    ExpectAt(*f.bottle, finger + Vec3{0, PixelsToWorld(3), 0}, "follows, not the old tween");
}

TEST(SprayBottle, WhileTheGateIsClosedPressesAndDragsAreIgnoredButAReleaseSendsItHome) {
    LevelWorld w;
    Scene f(w);

    VideoPanals::touch = false;
    f.Press();
    w.MoveTo({1.0f, 0, 0}, 10);
    EXPECT_FALSE(f.Spraying());
    EXPECT_FALSE(f.drag->Grabbed());
    ExpectAt(*f.bottle, spray_paint::kRest, "a gated press does not grab");
    w.Release();

    VideoPanals::touch = true;
    f.Press();
    const Vec3 held{1.0f, 0, 0};
    w.MoveTo(held, 10);
    VideoPanals::touch = false;  // a panel opens under the finger
    w.MoveTo({-1.0f, 1.0f, 0}, 10);
    ExpectAt(*f.bottle, held + Vec3{0, PixelsToWorld(3), 0}, "gated drags do not move it");
    EXPECT_TRUE(f.Spraying());
    w.Release();
    EXPECT_FALSE(f.Spraying());
    w.Seconds(0.5);
    ExpectAt(*f.bottle, spray_paint::kRest, "the release is not gated");
}

TEST(SprayBottle, TheWorkingBottleIgnoresInputForItsFirstSecond) {
    struct Case {
        const char* name;
        double pressAfter;  // seconds after the bottle started
        bool sprays;
    };
    const Case cases[] = {
        {"WorkingBottle", 0.1, false},
        {"WorkingBottle", 0.9, false},
        {"WorkingBottle", 1.05, true},
        {"SprayBottle", 0.1, true},
    };
    for (const Case& c : cases) {
        LevelWorld w;
        Scene f(w, c.name);
        w.Seconds(c.pressAfter);
        f.Press();
        w.MoveTo({1.0f, 0, 0}, 3);
        EXPECT_EQ(f.Spraying(), c.sprays) << c.name << " at " << c.pressAfter;
        EXPECT_EQ(f.drag->Grabbed(), c.sprays) << c.name << " at " << c.pressAfter;
        w.Release();
    }
}

TEST(SprayBottle, WhileLockedEvenTheReleaseIsIgnored) {
    LevelWorld w;
    Scene f(w);
    f.Press();
    w.MoveTo({1.0f, 0, 0}, 3);
    f.drag->RurnWhileAnimPlayed = true;
    w.Release();
    w.Seconds(0.6);
    EXPECT_TRUE(f.Spraying());
    EXPECT_GT(f.bottle->GetTransform().Position().x, 0.9f);
}

TEST(SprayBottle, AnUpwardSwipeGrowsOnlyABottleInAPanel) {
    struct Case {
        bool inpanal;
        bool onlyAfterRelease;
        float dyPixels;
        bool grows;
    };
    const Case cases[] = {
        {true, false, 60, true},    // up
        {true, false, -60, false},  // down
        {true, false, 15, false},   // under the threshold
        {false, false, 60, false},  // not in a panel
        {true, true, 60, false},    // swipes are only looked at after the release
    };
    const Vec3 kOut{1.5f, 1.5f, 1};
    for (const Case& c : cases) {
        LevelWorld w;
        Scene f(w);
        f.drag->inpanal = c.inpanal;
        f.drag->ScaleTo = kOut;
        f.drag->detectSwipeOnlyAfterRelease = c.onlyAfterRelease;
        const Vec3 start = f.bottle->GetTransform().LocalScale();
        f.Press();
        Vec3 from = f.bottle->GetTransform().Position();
        w.MoveTo(from + Vec3{0, PixelsToWorld(c.dyPixels), 0}, 6);
        w.Seconds(0.6);
        Vec3 scale = f.bottle->GetTransform().LocalScale();
        EXPECT_NEAR(scale.x, c.grows ? kOut.x : start.x, 1e-4f)
            << "inpanal " << c.inpanal << " dy " << c.dyPixels;
        w.Release();
        w.Seconds(0.6);
        EXPECT_NEAR(f.bottle->GetTransform().LocalScale().x, start.x, 1e-4f) << "back in";
    }
}

}  // namespace
}  // namespace cs
