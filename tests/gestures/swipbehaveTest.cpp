// The cutter's swipe input: the step thresholds and the cutter's speed, the bursts of a slow
// finger, the release, the input gate, the shared switch and multi-touch.
#include <gtest/gtest.h>

#include "ads/VideoPanals.h"
#include "gestures/swipbehave.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplinePath.h"
#include "testworld/TestWorld.h"

namespace cs::gestures_test {
namespace {

constexpr Vec2 kStart{300, 600};  // pixels: anywhere on screen will do

class SwipbehaveTest : public ::testing::Test {
protected:
    TestWorld w;
    SplineFollower* follower = nullptr;
    AudioSource* papercut = nullptr;
    swipbehave* swipe = nullptr;

    SwipbehaveTest() {
        SceneObject& path = w.Create("Path");
        auto& spline = path.Add<SplinePath>();
        spline.SetPoints({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}});
        SceneObject& cumb = w.Create("DragCumb");
        follower = &cumb.Add<SplineFollower>();
        follower->path = &spline;

        SceneObject& screen = w.Create("DragingScreen");
        papercut = &screen.Add<AudioSource>();
        papercut->clip = w.engine().GetSystem<AudioSystem>()->LoadClip("sounds/spray_hiss.wav");
        papercut->loop = true;
        swipe = &screen.Add<swipbehave>();
        swipe->cumb = &cumb;
        swipe->Papercut = papercut;
        w.Frames(1);
    }
};

struct SwipeCase {
    Vec2 move;  // pixels from the press, one frame
    float speed;
};

class SwipeStepTest : public SwipbehaveTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeStepTest, AStepInAnyDirectionRunsTheCutterAndNoStepStopsIt) {
    follower->speed = 3;  // whatever it was before
    w.PressPixels(kStart);
    w.MoveBy(GetParam().move);
    EXPECT_EQ(follower->speed, GetParam().speed);
    EXPECT_EQ(papercut->IsPlaying(), GetParam().speed > 0);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, SwipeStepTest,
    ::testing::Values(SwipeCase{{0, 21}, swipbehave::kCutterSpeed},
                      SwipeCase{{0, -21}, swipbehave::kCutterSpeed},
                      SwipeCase{{21, 0}, swipbehave::kCutterSpeed},
                      SwipeCase{{-21, 3}, swipbehave::kCutterSpeed},
                      SwipeCase{{0, 20.25f}, swipbehave::kCutterSpeed}, SwipeCase{{0, 20}, 0},
                      SwipeCase{{-20, 0}, 0}, SwipeCase{{5, 5}, 0},
                      SwipeCase{{25, 25}, 0},  // a diagonal tie stops the cutter
                      SwipeCase{{-40, 40}, 0}));

TEST_F(SwipbehaveTest, ASlowFingerDrivesTheCutterInBursts) {
    w.PressPixels(kStart);
    const float expected[] = {0, swipbehave::kCutterSpeed, 0, swipbehave::kCutterSpeed, 0};
    const Vec2 moves[] = {{0, 15}, {0, 10}, {0, 10}, {0, 15}, {0, 15}};
    for (int i = 0; i < 5; ++i) {
        w.MoveBy(moves[i]);
        EXPECT_EQ(follower->speed, expected[i]) << "move " << i;
    }
    EXPECT_EQ(swipe->fingerUp, kStart + Vec2(0, 50));  // where the last step was taken
    EXPECT_EQ(swipe->fingerDown, w.Finger());
}

TEST_F(SwipbehaveTest, TheCutterRidesThePathAtItsSpeedWhileTheFingerSwipes) {
    w.PressPixels(kStart);
    for (int i = 0; i < 30; ++i) w.MoveBy({0, 30});
    w.ReleaseFinger();
    // The follower moves before the input sets its speed within a frame, so the 30 frames it
    // rides are the last 29 swipe frames and the release frame.
    float ridden = follower->DistanceTravelled();
    EXPECT_NEAR(ridden, 30 * kTestStep * swipbehave::kCutterSpeed, 1e-3f);
    EXPECT_NEAR(follower->GetTransform().Position().x, ridden, 1e-3f);
    w.Frames(10);
    EXPECT_EQ(follower->DistanceTravelled(), ridden);
}

TEST_F(SwipbehaveTest, ReleaseStopsTheCutterAndItsSound) {
    w.PressPixels(kStart);
    w.MoveBy({0, 40});
    ASSERT_EQ(follower->speed, swipbehave::kCutterSpeed);
    ASSERT_TRUE(papercut->IsPlaying());
    w.ReleaseFinger();
    EXPECT_EQ(follower->speed, 0);
    EXPECT_FALSE(papercut->IsPlaying());
}

TEST_F(SwipbehaveTest, WhenOnlyReleasesCountTheStepOfTheReleaseIsStoppedAtOnce) {
    swipe->detectSwipeOnlyAfterRelease = true;
    w.PressPixels(kStart);
    w.MoveBy({0, 100});
    EXPECT_EQ(follower->speed, 0);
    EXPECT_EQ(swipe->fingerDown, kStart);  // moves are not even sampled
    w.ReleaseFinger();
    EXPECT_EQ(follower->speed, 0);
    EXPECT_EQ(swipe->fingerUp, kStart + Vec2(0, 100));  // the release made a step
    EXPECT_FALSE(papercut->IsPlaying());
}

TEST_F(SwipbehaveTest, WhileTheGateIsClosedTheCutterKeepsItsSpeed) {
    w.PressPixels(kStart);
    w.MoveBy({0, 40});
    VideoPanals::touch = false;
    w.MoveBy({0, 5});  // would stop it with the gate open
    EXPECT_EQ(follower->speed, swipbehave::kCutterSpeed);
    w.ReleaseFinger();
    EXPECT_EQ(follower->speed, swipbehave::kCutterSpeed);
    EXPECT_TRUE(papercut->IsPlaying());
}

TEST_F(SwipbehaveTest, ACancelledTouchLeavesTheSpeedAsItWas) {
    w.PressPixels(kStart);
    w.MoveBy({0, 40});
    w.input().CancelFinger(0);
    w.Frames(1);
    EXPECT_EQ(follower->speed, swipbehave::kCutterSpeed);
}

TEST_F(SwipbehaveTest, TheFirstCutterInputsSwitchGovernsEveryOneButEndsStillSilence) {
    // A second input in the scene, found after the first one.
    SceneObject& other = w.Create("OtherScreen");
    auto& second = other.Add<swipbehave>();
    SceneObject& cumb2 = w.Create("OtherCumb");
    auto& follower2 = cumb2.Add<SplineFollower>();
    second.cumb = &cumb2;
    second.Papercut = papercut;
    w.Frames(1);

    second.isSwipeActive = false;  // the second's own switch does not matter
    w.PressPixels(kStart);
    w.MoveBy({0, 40});
    EXPECT_EQ(follower2.speed, swipbehave::kCutterSpeed);

    swipe->isSwipeActive = false;  // the first's switch stops both
    follower2.speed = 0;
    w.MoveBy({0, 40});
    EXPECT_EQ(follower->speed, swipbehave::kCutterSpeed);
    EXPECT_EQ(follower2.speed, 0);
    ASSERT_TRUE(papercut->IsPlaying());
    w.ReleaseFinger();
    EXPECT_FALSE(papercut->IsPlaying());  // an end stops the sound whatever the switch
    EXPECT_EQ(follower->speed, swipbehave::kCutterSpeed);
}

TEST_F(SwipbehaveTest, StartingSwitchesMultiTouchOffAndDisablingSilences) {
    EXPECT_FALSE(w.input().MultiTouch());
    w.PressPixels(kStart);
    w.MoveBy({0, 40});
    ASSERT_TRUE(papercut->IsPlaying());
    swipe->SetEnabled(false);
    EXPECT_FALSE(papercut->IsPlaying());
}

TEST_F(SwipbehaveTest, ASecondFingerIsNotReadOnceMultiTouchIsOff) {
    w.PressPixels(kStart);
    w.PressPixels(kStart + Vec2(400, 0), 1);
    w.MoveBoth({0, 10}, {0, 40});  // only the first finger counts: 10 pixels is no step
    EXPECT_EQ(follower->speed, 0);
}

}  // namespace
}  // namespace cs::gestures_test
