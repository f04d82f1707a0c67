// The placed sticker: selection frame, the 2 s frame close, the drag with its 3-pixel lift,
// the clamp box, the input gate and the class-wide counters.
#include <gtest/gtest.h>

#include "ads/VideoPanals.h"
#include "gestures/Dragobj.h"
#include "testworld/LevelWorld.h"

namespace cs::gestures_test {
namespace {

// Plays presses, drags and releases on placed stickers and reads back their frames, drawing order
// and positions. All stickers sit on one case panel, and the places given to MakeSticker are local
// to it. A press selects a sticker and shuts the frame of the other, and a release starts the
// timed close. The gate, the counters and instance are shared by the whole class, so a test that
// sets them affects more than one sticker.
class DragobjTest : public ::testing::Test {
protected:
    using Sticker = LevelWorld::PlacedSticker;
    Sticker MakeSticker(const std::string& name, Vec3 local) {
        return w.PlaceSticker(casePanel, name, local);
    }
    LevelWorld w;
    // Initialised from w, so it has to stay declared after it: members are set up in the order of
    // their declaration.
    SceneObject& casePanel = w.CasePanel();
};

TEST_F(DragobjTest, PressOpensItsFrameAndClosesTheOtherOneDrawingTheSelectedOnTop) {
    Sticker one = MakeSticker("One", {-1.5f, 0, 0});
    Sticker two = MakeSticker("Two", {1.5f, 0, 0});
    w.Frames(1);
    EXPECT_EQ(one.picture->SortingOrder(), Dragobj::kRestingOrder);

    w.TapAt({-1.5f, 0, 0});
    EXPECT_TRUE(one.cage->ActiveSelf());
    EXPECT_EQ(one.picture->SortingOrder(), Dragobj::kSelectedOrder);

    w.PressAt({1.5f, 0, 0});
    EXPECT_FALSE(one.cage->ActiveSelf());
    EXPECT_TRUE(two.cage->ActiveSelf());
    // The frames switch with the press itself, before any release; the drawing order is checked
    // one frame later.
    w.Frames(1);
    EXPECT_EQ(one.picture->SortingOrder(), Dragobj::kRestingOrder);
    EXPECT_EQ(two.picture->SortingOrder(), Dragobj::kSelectedOrder);
}

TEST_F(DragobjTest, TheFrameClosesTwoSecondsAfterTheFirstReleaseSinceTheLastPress) {
    Sticker s = MakeSticker("Sticker", {0, 0, 0});
    w.TapAt({0, 0, 0});
    w.Seconds(1.5);
    w.TapAt({0, 0, 0});  // the press cancels the first close, the release schedules anew
    // Now 3 s after the first release but 1.5 s after the second, so an open frame shows that the
    // press cancelled the first close. The next 0.6 s bring the second to 2.1 s.
    w.Seconds(1.5);
    EXPECT_TRUE(s.cage->ActiveSelf());
    w.Seconds(0.6);
    EXPECT_FALSE(s.cage->ActiveSelf());

    s.cage->SetActive(true);
    // Started directly, with no press in between to cancel anything: the frame is open at 1.9 s
    // and shut at 2.1 s, although the second close would come at 3 s.
    s.drag->startthecort();
    w.Seconds(1.0);
    s.drag->startthecort();  // a later release does not put off the pending close
    w.Seconds(0.9);
    EXPECT_TRUE(s.cage->ActiveSelf());
    w.Seconds(0.2);
    EXPECT_FALSE(s.cage->ActiveSelf());
}

TEST_F(DragobjTest, DraggedStickerFollowsTheFingerLiftedByThreePixels) {
    Sticker s = MakeSticker("Sticker", {0.25f, 0, 0});
    int downs = 0, moves = 0, ups = 0;
    auto d = s.drag->AddActionDownEvent([&] { ++downs; });
    auto m = s.drag->AddActionMoveEvent([&] { ++moves; });
    auto u = s.drag->AddActionUpEvent([&] { ++ups; });

    // Hidden by hand, so that finding it visible later shows the release brought it back.
    w.input().SetPointerVisible(false);
    w.PressAt({0, 0, 0});
    w.MoveTo({1, 1, 0}, 2);
    Vec3 p = s.object->GetTransform().Position();
    // The finger took hold 0.25 to the left of the sticker's middle, and that distance is kept: 1
    // + 0.25.
    EXPECT_NEAR(p.x, 1.25f, 1e-4f);
    EXPECT_NEAR(p.y, 1 + 3 / kScreenPixelsPerUnit, 1e-4f);
    EXPECT_EQ(p.z, 0);
    w.Release();
    EXPECT_TRUE(w.input().PointerVisible());
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(ups, 1);
}

struct ClampCase {
    Vec3 local;
    Vec3 expected;
};

// WithParamInterface adds the parameter to the existing fixture; TestWithParam would bring in a
// second ::testing::Test base.
class DragobjClampTest : public DragobjTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(DragobjClampTest, StickerIsKeptInsideTheCaseBox) {
    Sticker s = MakeSticker("Sticker", {0, 0, 0});
    s.object->GetTransform().SetLocalPosition(GetParam().local);
    w.Frames(1);
    EXPECT_EQ(s.object->GetTransform().LocalPosition(), GetParam().expected);
}

// Clamping on either axis also sets the depth to 0, while an axis within its bounds keeps its
// value: {4, 1, 3} becomes {2.5, 1, 0}.
INSTANTIATE_TEST_SUITE_P(Bounds, DragobjClampTest,
                         ::testing::Values(ClampCase{{4, 1, 3}, {2.5f, 1, 0}},
                                           ClampCase{{-3, -1, 3}, {-2.5f, -1, 0}},
                                           ClampCase{{1, 6, 3}, {1, 4.5f, 0}},
                                           ClampCase{{-1, -7, 3}, {-1, -4.5f, 0}},
                                           ClampCase{{9, 9, 3}, {2.5f, 4.5f, 0}},
                                           // on the bounds nothing is clamped and the depth stays
                                           ClampCase{{2.5f, -4.5f, 3}, {2.5f, -4.5f, 3}}));

TEST_F(DragobjTest, ADragPastTheBoxStopsAtItsEdge) {
    Sticker s = MakeSticker("Sticker", {0, 0, 0});
    w.PressAt({0, 0, 0});
    // Only x leaves the box here, since -4.4 is still above the lower edge of -4.5; the next move
    // does the same for y alone.
    w.MoveTo({4, -4.4f, 0}, 3);
    EXPECT_EQ(s.object->GetTransform().LocalPosition().x, Dragobj::kLimitX);
    w.MoveTo({0, -6, 0}, 3);
    EXPECT_EQ(s.object->GetTransform().LocalPosition().y, -Dragobj::kLimitY);
    w.Release();
}

TEST_F(DragobjTest, WhileTheGateIsClosedPressAndDragAreIgnoredButTheReleaseIsNot) {
    Sticker s = MakeSticker("Sticker", {0, 0, 0});
    Sticker other = MakeSticker("Other", {1.5f, 2, 0});
    // Opened by hand, because a press that got through the gate would close it.
    other.cage->SetActive(true);
    int downs = 0, ups = 0;
    auto d = s.drag->AddActionDownEvent([&] { ++downs; });
    auto u = s.drag->AddActionUpEvent([&] { ++ups; });

    VideoPanals::touch = false;
    w.input().SetPointerVisible(false);
    w.PressAt({0, 0, 0});
    w.MoveTo({1, 1, 0}, 2);
    EXPECT_FALSE(s.cage->ActiveSelf());
    EXPECT_TRUE(other.cage->ActiveSelf());
    EXPECT_EQ(s.object->GetTransform().Position(), Vec3(0, 0, 0));
    EXPECT_EQ(downs, 0);

    w.Release();
    EXPECT_EQ(ups, 1);
    EXPECT_TRUE(w.input().PointerVisible());
    // The release starts a close even though its press was ignored and opened no frame.
    EXPECT_TRUE(s.drag->FrameClosePending());

    // The same press again with the gate open, to show that nothing but the gate held it back.
    VideoPanals::touch = true;
    w.PressAt({0, 0, 0});
    EXPECT_TRUE(s.cage->ActiveSelf());
    EXPECT_FALSE(other.cage->ActiveSelf());
    EXPECT_EQ(downs, 1);
}

TEST_F(DragobjTest, InstanceFollowsTheNewestStickerAndTheCountersStartAtZeroInEveryWorld) {
    Sticker one = MakeSticker("One", {0, 0, 0});
    w.Frames(1);
    Sticker two = MakeSticker("Two", {1, 0, 0});
    w.Frames(1);
    EXPECT_EQ(Dragobj::instance.Get(), two.drag);
    EXPECT_NE(one.drag, two.drag);

    // Values other than 0, so that the zeros below must come from creating the new world.
    Dragobj::a = 3;
    Dragobj::b = 2;
    {
        // The first world is still alive, but these values belong to the class: creating a second
        // world resets them for both, so nothing after this may count on the earlier ones.
        TestWorld fresh;
        EXPECT_EQ(Dragobj::a, 0);
        EXPECT_EQ(Dragobj::b, 0);
        EXPECT_EQ(Dragobj::instance.Get(), nullptr);
    }
}

}  // namespace
}  // namespace cs::gestures_test
