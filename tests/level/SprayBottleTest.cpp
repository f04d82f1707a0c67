// The bottle under the finger: a press sprays and the bottle follows, a release sends it
// home; the input gate and the one-second lock of "WorkingBottle"; the upward swipe that
// takes a bottle out of its panel.
#include <gtest/gtest.h>

#include "ads/VideoPanals.h"
#include "testworld/Expect.h"
#include "testworld/ToolScenes.h"

namespace cs {
namespace {

using spray_paint::Scene;

// The listeners write what the drag script raises into one list, so a single press, drag and
// release checks both the bottle's state and the order of its events. A second press then shows
// that a dropped subscription goes quiet.
TEST(SprayBottle, PressSpraysAndFollowsTheFingerReleaseFliesHome) {
    LevelWorld world;
    Scene scene(world);
    std::vector<std::string> events;
    Subscription down = scene.drag->AddActionDownEvent([&] { events.push_back("down"); });
    // A drag can raise this many times over, so a run of moves is kept as one entry. Reading
    // back() needs a list that is already filled, which holds because the down event comes first.
    Subscription moved = scene.drag->AddActionMoveEvent([&] {
        if (events.back() != "move") events.push_back("move");
    });
    Subscription up = scene.drag->AddActionUpEvent([&] { events.push_back("up"); });

    scene.Press();
    EXPECT_TRUE(scene.Spraying());
    EXPECT_TRUE(scene.particles->IsEmitting());
    EXPECT_TRUE(scene.mist->Object().ActiveSelf());
    EXPECT_TRUE(scene.drag->Grabbed());

    const Vec3 finger{1.0f, 0.5f, 0};
    world.MoveTo(finger, 30);  // half a second: the mist is in
    // The grab point was taken 3 pixels under the finger, so the bottle rides that much higher.
    ExpectNear(scene.BottleAt(), finger + Vec3{0, PixelsToWorld(3), 0}, "following");
    EXPECT_NEAR(scene.mist->GetColor().a, 1, 1e-4f);

    world.Release();
    EXPECT_FALSE(scene.Spraying());
    EXPECT_FALSE(scene.particles->IsEmitting());
    world.Seconds(0.5);
    ExpectNear(scene.BottleAt(), spray_paint::kRest, "home");
    EXPECT_NEAR(scene.mist->GetColor().a, 0, 1e-4f);
    EXPECT_EQ(events, (std::vector<std::string>{"down", "move", "up"}));

    down.Reset();
    // This press would add another "down" if its subscription were still held, so the count of one
    // below is what shows the reset worked. "up" is still subscribed and is appended again.
    scene.Press();
    world.Release();
    EXPECT_EQ(events.back(), "up") << "a removed listener is not raised";
    EXPECT_EQ(std::count(events.begin(), events.end(), "down"), 1);
}

TEST(SprayBottle, APressDuringTheFlightHomeTakesTheBottleBack) {
    LevelWorld world;
    Scene scene(world);
    scene.Press();
    world.MoveTo({1.5f, 1.0f, 0}, 10);
    world.Release();
    world.Frames(5);  // on its way home
    Vec3 caught = scene.bottle->GetTransform().Position();
    world.PressAt(caught);
    const Vec3 finger{-1.0f, 1.0f, 0};
    world.MoveTo(finger, 8);  // well inside the half second the flight home would still take
    // Only 5 + 8 = 13 of the flight's 30 frames have passed, so a tween left running would still
    // be pulling the bottle towards its rest place.
    ExpectNear(scene.BottleAt(), finger + Vec3{0, PixelsToWorld(3), 0},
               "follows, not the old tween");
}

TEST(SprayBottle, WhileTheGateIsClosedPressesAndDragsAreIgnoredButAReleaseSendsItHome) {
    LevelWorld world;
    Scene scene(world);

    VideoPanals::touch = false;
    scene.Press();
    world.MoveTo({1.0f, 0, 0}, 10);
    EXPECT_FALSE(scene.Spraying());
    EXPECT_FALSE(scene.drag->Grabbed());
    ExpectNear(scene.BottleAt(), spray_paint::kRest, "a gated press does not grab");
    world.Release();

    VideoPanals::touch = true;
    scene.Press();
    const Vec3 held{1.0f, 0, 0};
    world.MoveTo(held, 10);
    VideoPanals::touch = false;  // a panel opens under the finger
    world.MoveTo({-1.0f, 1.0f, 0}, 10);
    // The bottle is compared with the place it had when the gate closed, not with the finger,
    // which has gone on to (-1, 1).
    ExpectNear(scene.BottleAt(), held + Vec3{0, PixelsToWorld(3), 0}, "gated drags do not move it");
    EXPECT_TRUE(scene.Spraying());
    world.Release();
    EXPECT_FALSE(scene.Spraying());
    world.Seconds(0.5);
    ExpectNear(scene.BottleAt(), spray_paint::kRest, "the release is not gated");
}

// The lock depends on the object's name. 0.9 and 1.05 seconds lie on either side of its end, and
// the "SprayBottle" row shows another name taking input at once.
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
    for (const Case& testCase : cases) {
        LevelWorld world;
        Scene scene(world, testCase.name);
        world.Seconds(testCase.pressAfter);
        scene.Press();
        world.MoveTo({1.0f, 0, 0}, 3);
        EXPECT_EQ(scene.Spraying(), testCase.sprays)
            << testCase.name << " at " << testCase.pressAfter;
        EXPECT_EQ(scene.drag->Grabbed(), testCase.sprays)
            << testCase.name << " at " << testCase.pressAfter;
        world.Release();
    }
}

TEST(SprayBottle, WhileLockedEvenTheReleaseIsIgnored) {
    LevelWorld world;
    Scene scene(world);
    scene.Press();
    world.MoveTo({1.0f, 0, 0}, 3);
    // Set by hand once the bottle is held, so the press and the drag go through and only the
    // release meets the lock. The closed VideoPanals gate lets a release pass; this flag does not.
    scene.drag->RurnWhileAnimPlayed = true;
    world.Release();
    world.Seconds(0.6);
    EXPECT_TRUE(scene.Spraying());
    // 0.6 seconds outlast the half-second flight home, so a bottle still near x = 1, where the
    // finger left it, has not set off.
    EXPECT_GT(scene.bottle->GetTransform().Position().x, 0.9f);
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
    for (const Case& testCase : cases) {
        LevelWorld world;
        Scene scene(world);
        scene.drag->inpanal = testCase.inpanal;
        scene.drag->ScaleTo = kOut;
        scene.drag->detectSwipeOnlyAfterRelease = testCase.onlyAfterRelease;
        const Vec3 start = scene.bottle->GetTransform().LocalScale();
        scene.Press();
        Vec3 from = scene.bottle->GetTransform().Position();
        // The swipe is given in pixels and measured from the bottle's own position: 60 pixels over
        // 6 frames is 10 a frame.
        world.MoveTo(from + Vec3{0, PixelsToWorld(testCase.dyPixels), 0}, 6);
        world.Seconds(0.6);
        Vec3 scale = scene.bottle->GetTransform().LocalScale();
        EXPECT_NEAR(scale.x, testCase.grows ? kOut.x : start.x, 1e-4f)
            << "inpanal " << testCase.inpanal << " dy " << testCase.dyPixels;
        world.Release();
        world.Seconds(0.6);
        // The release brings a grown bottle from 1.5 back to its first scale. For the other cases,
        // including the one that looks at swipes only after the release, it checks that the scale
        // ends where it began.
        EXPECT_NEAR(scene.bottle->GetTransform().LocalScale().x, start.x, 1e-4f) << "back in";
    }
}

}  // namespace
}  // namespace cs
