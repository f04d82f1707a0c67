// The sticker handles: the swipe step thresholds, the 0.7 / 0.2 resize bounds, the amounts of
// each step, the turn toward the finger, the frame kept open, and what two fingers do.
#include <gtest/gtest.h>

#include <cmath>

#include "gestures/StickerHandles.h"
#include "testworld/LevelWorld.h"

namespace cs::gestures_test {
namespace {

constexpr Vec3 kHandleAt{1.5f, 1.5f, 0};  // world, clear of the sticker's collider

class HandleTest : public ::testing::Test {
protected:
    LevelWorld w;
    LevelWorld::PlacedSticker sticker = w.PlaceSticker(w.CasePanel(), "Sticker", {0, 0, 0});

    void SetScale(float s) { sticker.object->GetTransform().SetLocalScale({s, s, 1}); }
    Vec3 Scale() const { return sticker.object->GetTransform().LocalScale(); }
    void PressHandle() { w.PressPixels(w.Pixels(kHandleAt)); }
};

// ---------------------------------------------------------------- ScaleonTab

struct StepCase {
    Vec2 move;     // pixels, one frame
    float change;  // in scale x and y, in frame times
};

class ScaleonTabStepTest : public HandleTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(ScaleonTabStepTest, OneStepResizesByOneFrameTime) {
    auto& h = w.StickerHandle<ScaleonTab>("Scale", kHandleAt, sticker.object);
    h.dragobj = sticker.drag;
    SetScale(0.5f);
    PressHandle();
    w.MoveBy(GetParam().move);
    EXPECT_NEAR(Scale().x, 0.5f + GetParam().change * kTestStep, 1e-6f);
    EXPECT_NEAR(Scale().y, 0.5f + GetParam().change * kTestStep, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Thresholds, ScaleonTabStepTest,
    ::testing::Values(StepCase{{0, 21}, 1},       // up grows
                      StepCase{{-21, 0}, 1},      // left grows
                      StepCase{{0, -21}, -1},     // down shrinks
                      StepCase{{21, 0}, -1},      // right shrinks
                      StepCase{{0, 20}, 0},       // exactly the threshold is no step
                      StepCase{{-20, 5}, 0},      //
                      StepCase{{0, 20.5f}, 1},    // just above it is
                      StepCase{{25, 25}, 0},      // a tie between the axes is no step
                      StepCase{{-30, 30}, 0},     //
                      StepCase{{22, -21}, -1}));  // the larger axis decides

TEST_F(HandleTest, ScaleonTabZScaleBecomesZeroAndTheReferenceStaysUntilAStep) {
    auto& h = w.StickerHandle<ScaleonTab>("Scale", kHandleAt, sticker.object);
    h.dragobj = sticker.drag;
    SetScale(0.5f);
    PressHandle();
    w.MoveBy({0, 12});
    w.MoveBy({0, 12});  // 24 pixels from the press: one step
    EXPECT_NEAR(Scale().x, 0.5f + kTestStep, 1e-6f);
    EXPECT_EQ(Scale().z, 0);
    w.MoveBy({0, 12});  // 12 from the new reference
    EXPECT_NEAR(Scale().x, 0.5f + kTestStep, 1e-6f);
    EXPECT_EQ(h.fingerUp, w.Finger() - Vec2(0, 12));
    EXPECT_FLOAT_EQ(h.verticalMove(), 12);
}

struct BoundCase {
    float scale;
    Vec2 move;
    float expected;
};

class ScaleonTabBoundTest : public HandleTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(ScaleonTabBoundTest, BoundsAreTestedBeforeTheStep) {
    auto& h = w.StickerHandle<ScaleonTab>("Scale", kHandleAt, sticker.object);
    h.dragobj = sticker.drag;
    SetScale(GetParam().scale);
    PressHandle();
    w.MoveBy(GetParam().move);
    EXPECT_NEAR(Scale().x, GetParam().expected, 1e-6f);
    // the reference moves on even when a bound blocked the step
    EXPECT_EQ(h.fingerUp, w.Finger());
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, ScaleonTabBoundTest,
    ::testing::Values(BoundCase{0.7f, {0, 30}, 0.7f},                // no growing at 0.7
                      BoundCase{0.7f, {-30, 0}, 0.7f},               //
                      BoundCase{0.69f, {0, 30}, 0.69f + kTestStep},  // passes 0.7 by one step
                      BoundCase{0.2f, {0, -30}, 0.2f},               // no shrinking at 0.2
                      BoundCase{0.2f, {30, 0}, 0.2f},                //
                      BoundCase{0.21f, {30, 0}, 0.21f - kTestStep},  //
                      BoundCase{0.7f, {0, -30}, 0.7f - kTestStep},   // shrinking at 0.7 is fine
                      BoundCase{0.2f, {0, 30}, 0.2f + kTestStep}));  // growing at 0.2 too

// ---------------------------------------------------------------- ScaleExperi

class ScaleExperiBoundTest : public HandleTest, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(ScaleExperiBoundTest, BoundsFollowTheStepDirection) {
    auto& h = w.StickerHandle<ScaleExperi>("Experi", kHandleAt, sticker.object);
    w.Frames(1);
    SetScale(GetParam().scale);
    PressHandle();
    w.MoveBy(GetParam().move);
    EXPECT_NEAR(Scale().x, GetParam().expected, 1e-6f);
    EXPECT_EQ(h.fingerUp, w.Finger());
}

// From the handle, up and right take the finger away from the sticker (grow 0.02), down and
// left bring it nearer (shrink 0.02); the direction only chooses which bound applies.
INSTANTIATE_TEST_SUITE_P(
    Bounds, ScaleExperiBoundTest,
    ::testing::Values(BoundCase{0.7f, {0, 30}, 0.7f}, BoundCase{0.69f, {0, 30}, 0.71f},
                      BoundCase{0.5f, {-30, 0}, 0.48f},  // left: room to grow, but nearer
                      BoundCase{0.7f, {-30, 0}, 0.7f},   // left at 0.7: blocked
                      BoundCase{0.2f, {0, -30}, 0.2f}, BoundCase{0.21f, {0, -30}, 0.19f},
                      BoundCase{0.5f, {30, 0}, 0.52f},  // right: room to shrink, but farther
                      BoundCase{0.2f, {30, 0}, 0.2f}));

TEST_F(HandleTest, ScaleExperiComparesTheFingerWithTheStartDistanceInWorldUnits) {
    auto& h = w.StickerHandle<ScaleExperi>("Experi", kHandleAt, sticker.object);
    w.Frames(1);
    EXPECT_NEAR(h.Distance, std::sqrt(2.0f) * 1.5f, 1e-5f);
    SetScale(0.5f);
    sticker.object->GetTransform().SetLocalScale({0.5f, 0.5f, 2});

    PressHandle();
    w.MoveBy({-40, -40 + 1});  // up the line toward the sticker: nearer, so it shrinks
    EXPECT_NEAR(Scale().x, 0.48f, 1e-6f);
    EXPECT_EQ(Scale().z, 2);  // depth scale untouched
    w.MoveBy({100, 101});     // back out past the handle: farther, so it grows
    EXPECT_NEAR(Scale().x, 0.50f, 1e-6f);
    EXPECT_NEAR(Scale().y, 0.50f, 1e-6f);
}

// ---------------------------------------------------------------- RotateonTab

struct TurnCase {
    Vec2 move;  // pixels from the handle, one frame
    float degrees;
};

class RotateonTabTest : public HandleTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(RotateonTabTest, TargetUpAxisPointsFromTheHandleToTheFinger) {
    w.StickerHandle<RotateonTab>("Rotate", kHandleAt, sticker.object);
    w.Frames(1);
    PressHandle();
    w.MoveBy(GetParam().move);
    EXPECT_NEAR(sticker.object->GetTransform().LocalRotation(), GetParam().degrees, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Directions, RotateonTabTest,
                         ::testing::Values(TurnCase{{0, 40}, 0}, TurnCase{{40, 0}, -90},
                                           TurnCase{{-40, 0}, 90}, TurnCase{{0, -40}, -180},
                                           TurnCase{{40, 21},
                                                    std::atan2(21.f, 40.f) * kRadToDeg - 90},
                                           TurnCase{{30, 30}, 0},    // a tie: no step, no turn
                                           TurnCase{{-20, 0}, 0}));  // no step

TEST_F(HandleTest, RotateonTabAimsFromItsLocalPositionNotItsWorldPosition) {
    SceneObject& holder = w.Create("Holder");
    holder.GetTransform().SetPosition({1, 0, 0});
    auto& h = w.StickerHandle<RotateonTab>("Rotate", kHandleAt, sticker.object);
    h.Object().GetTransform().SetParent(&holder.GetTransform());  // local (0.5, 1.5)
    w.Frames(1);
    PressHandle();
    w.MoveBy({0, 192});  // finger at world (1.5, 2.5): from local (0.5, 1.5) that is up-right
    EXPECT_NEAR(sticker.object->GetTransform().LocalRotation(), -45, 1e-3f);
}

TEST_F(HandleTest, ARotateHandleHeldStillKeepsTheStickerFrameOpen) {
    w.StickerHandle<RotateonTab>("Rotate", kHandleAt, sticker.object);
    w.Frames(1);
    w.TapAt({0, 0, 0});  // the sticker: frame open, closing in 2 s
    w.Seconds(1.5);
    PressHandle();
    w.Seconds(1.0);  // the finger rests on the handle past the close
    EXPECT_FALSE(sticker.drag->FrameClosePending());
    EXPECT_TRUE(sticker.cage->ActiveSelf());
    EXPECT_EQ(sticker.object->GetTransform().LocalRotation(), 0) << "no turn without a step";
}

TEST_F(HandleTest, RotateAndScaleKeepTheStickerFrameOpenWhileUsed) {
    auto& rotate = w.StickerHandle<RotateonTab>("Rotate", kHandleAt, sticker.object);
    auto& scale = w.StickerHandle<ScaleonTab>("Scale", {-1.5f, 1.5f, 0}, sticker.object);
    scale.dragobj = sticker.drag;
    w.Frames(1);
    (void)rotate;

    w.TapAt({0, 0, 0});  // the sticker: frame open, closing in 2 s
    w.Seconds(1.5);
    PressHandle();  // the rotate handle: a press alone does not cancel the close
    EXPECT_TRUE(sticker.drag->FrameClosePending());
    w.MoveBy({0, 5});  // any drag frame does
    EXPECT_FALSE(sticker.drag->FrameClosePending());
    w.Seconds(1.0);
    EXPECT_TRUE(sticker.cage->ActiveSelf());
    w.ReleaseFinger();
    w.Seconds(1.9);
    EXPECT_TRUE(sticker.cage->ActiveSelf());
    w.Seconds(0.2);
    EXPECT_FALSE(sticker.cage->ActiveSelf());

    sticker.cage->SetActive(true);
    sticker.drag->startthecort();
    w.PressPixels(w.Pixels({-1.5f, 1.5f, 0}));  // the scale handle: its press cancels at once
    EXPECT_FALSE(sticker.drag->FrameClosePending());
    w.ReleaseFinger();
    EXPECT_TRUE(sticker.drag->FrameClosePending());
}

TEST_F(HandleTest, WithoutAStickerInstanceRotateAndScaleExperiDoNothing) {
    auto& rotate = w.StickerHandle<RotateonTab>("Rotate", kHandleAt, sticker.object);
    auto& experi = w.StickerHandle<ScaleExperi>("Experi", {-1.5f, 1.5f, 0}, sticker.object);
    int moves = 0;
    auto m = experi.AddActionMoveEvent([&] { ++moves; });
    (void)rotate;
    w.Frames(1);
    Dragobj::instance = nullptr;
    SetScale(0.5f);

    PressHandle();
    w.MoveBy({40, 0});
    w.ReleaseFinger();
    w.PressPixels(w.Pixels({-1.5f, 1.5f, 0}));
    w.MoveBy({0, 40});
    w.ReleaseFinger();
    EXPECT_EQ(sticker.object->GetTransform().LocalRotation(), 0);
    EXPECT_EQ(Scale().x, 0.5f);
    EXPECT_EQ(moves, 0);
}

// ---------------------------------------------------------------- two fingers

TEST_F(HandleTest, TheTurnFollowsTheFirstFingerWhateverTheSecondDoes) {
    w.StickerHandle<RotateonTab>("Rotate", kHandleAt, sticker.object);
    w.Frames(1);
    PressHandle();
    w.PressPixels(w.Pixels({-2, -3, 0}), 1);  // a second finger lands elsewhere
    w.MoveBoth({50, 0}, {0, 80});
    EXPECT_NEAR(sticker.object->GetTransform().LocalRotation(), -90, 1e-3f);
    w.MoveBoth({-50, 50}, {-70, 0});
    EXPECT_NEAR(sticker.object->GetTransform().LocalRotation(), 0, 1e-3f);
}

TEST_F(HandleTest, ARestingSecondFingerLeavesTheAmountUnchanged) {
    auto& h = w.StickerHandle<ScaleonTab>("Scale", kHandleAt, sticker.object);
    h.dragobj = sticker.drag;
    SetScale(0.3f);
    PressHandle();
    w.PressPixels(w.Pixels({-2, -3, 0}), 1);
    for (int i = 0; i < 3; ++i) w.MoveBy({0, 25});
    EXPECT_NEAR(Scale().x, 0.3f + 3 * kTestStep, 1e-6f);
}

class TwoFingerScaleTest : public HandleTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TwoFingerScaleTest, EveryReportedTouchIsTestedInOrderAgainstOneReference) {
    bool multiTouch = GetParam();
    w.input().SetMultiTouch(multiTouch);
    auto& h = w.StickerHandle<ScaleonTab>("Scale", kHandleAt, sticker.object);
    h.dragobj = sticker.drag;
    SetScale(0.3f);
    PressHandle();
    w.PressPixels(w.Finger() - Vec2(300, 0), 1);  // a second finger 300 pixels to the left
    // The held handle is dragged in the frame the second finger lands: when it is reported,
    // its touch going down puts both samples on it.
    EXPECT_EQ(h.fingerUp, multiTouch ? w.Finger(1) : w.Finger(0));
    EXPECT_NEAR(Scale().x, 0.3f, 1e-6f);
    // Both move up. Reported: the first finger, 300 pixels right of the reference, makes a
    // right step (shrink); the second, 300 pixels left of the first one's sample, a left step
    // (grow). Alone: the first finger makes an up step from the press (grow).
    w.MoveBoth({0, 30}, {0, 30});
    EXPECT_NEAR(Scale().x, multiTouch ? 0.3f : 0.3f + kTestStep, 1e-6f);
    EXPECT_EQ(h.fingerUp, multiTouch ? w.Finger(1) : w.Finger(0));
}

INSTANTIATE_TEST_SUITE_P(MultiTouch, TwoFingerScaleTest, ::testing::Values(true, false));

// ---------------------------------------------------------------- ObjectScript

TEST_F(HandleTest, ObjectScriptPointsTheTargetsDownAxisAtTheFinger) {
    SceneObject& o = w.Create("Turn");
    o.GetTransform().SetPosition(kHandleAt);
    o.Add<BoxCollider>().SetSize({0.4f, 0.4f});
    auto& turn = o.Add<ObjectScript>();
    turn.target = sticker.object;
    turn.dragobj = sticker.drag;
    sticker.object->GetTransform().SetPosition({0.5f, 0.5f, 0});
    sticker.cage->SetActive(true);
    sticker.drag->startthecort();

    PressHandle();
    EXPECT_FALSE(sticker.drag->FrameClosePending());
    w.MoveBy({0, 1});  // finger at (1.5, 1.5 + 1/192): up and to the right of the target
    float r = sticker.object->GetTransform().Rotation() * kDegToRad;
    Vec2 down{std::sin(r), -std::cos(r)};
    Vec2 toFinger = Vec2(1, 1 + 1 / kScreenPixelsPerUnit) *
                    (1 / Vec2(1, 1 + 1 / kScreenPixelsPerUnit).Length());
    EXPECT_NEAR(down.x, toFinger.x, 1e-4f);
    EXPECT_NEAR(down.y, toFinger.y, 1e-4f);
    w.ReleaseFinger();
    EXPECT_TRUE(sticker.drag->FrameClosePending());
}

}  // namespace
}  // namespace cs::gestures_test
