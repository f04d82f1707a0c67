// The pattern sheet: only the release decides, level 22 fades its upper layer, upward swipes
// grow the sheet in bounded steps, and the input gate holds presses and drags but not the
// release.
#include <gtest/gtest.h>

#include "ads/VideoPanals.h"
#include "platform/anim/Animator.h"
#include "testworld/Expect.h"
#include "testworld/ToolScenes.h"

namespace cs::pattern_glue {
namespace {

struct ReleaseCase {
    const char* name;
    int level;
    std::vector<Vec3> path;  // finger points after the press
    bool applied;
};

class PatternRelease : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(PatternRelease, OnlyTheReleaseDecides) {
    const ReleaseCase& c = GetParam();
    LevelWorld w;
    Scene s(w, c.level);
    const Vec3 home = s.SheetWorld();
    w.DragObject(*s.sheetObj, c.path);

    EXPECT_EQ(s.sheetObj->ActiveSelf(), !c.applied);
    EXPECT_EQ(s.gunObj->ActiveSelf(), c.applied);
    EXPECT_FALSE(s.spot->ActiveSelf()) << "the controller hears of it only when the fade ends";
    w.Seconds(0.25);

    const bool upper = c.level == 22;
    EXPECT_FLOAT_EQ(LevelWorld::Alpha(s.patren), c.applied && !upper ? 1.0f : 0.0f);
    EXPECT_FLOAT_EQ(LevelWorld::Alpha(s.uperpart), c.applied && upper ? 1.0f : 0.0f);
    EXPECT_EQ(s.spot->ActiveSelf(), c.applied);
    // Level 22 has no glue step: the controller swaps the gun for the stickers.
    EXPECT_EQ(s.stickerPanel->ActiveSelf(), c.applied && upper);
    EXPECT_EQ(s.gunObj->ActiveSelf(), c.applied && !upper);

    w.Seconds(0.3);
    if (!c.applied) {
        ExpectNear(s.SheetWorld(), home);
        EXPECT_FLOAT_EQ(s.sheetObj->GetTransform().LocalScale().x, kSheetRestScale);
        EXPECT_TRUE(s.sheetHand->ActiveSelf()) << "the hint hand returns after a release";
    }
    EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PatternRelease,
    ::testing::Values(ReleaseCase{"AcrossTheBodyThenOff", 3, {kBodyCentre, kAway}, false},
                      ReleaseCase{"OffThenOntoTheBody", 3, {kAway, kBodyCentre}, true},
                      ReleaseCase{"Level22OntoTheBody", 22, {kBodyCentre}, true},
                      ReleaseCase{"Level22AcrossAndOff", 22, {kBodyCentre, kAway}, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct SwipeCase {
    const char* name;
    Vec3 step;  // world units per swipe frame (0.2 is about 38 pixels)
    bool onlyAfterRelease;
    float finalScale;
};

class PatternSwipe : public ::testing::TestWithParam<SwipeCase> {};

// Held at 42, upward swipes give 47, then 52, then stop: at most one step past 50.
TEST_P(PatternSwipe, UpwardSwipesGrowTheSheetUntilItPassesFifty) {
    const SwipeCase& c = GetParam();
    LevelWorld w;
    Scene s(w);
    s.sheet->detectSwipeOnlyAfterRelease = c.onlyAfterRelease;
    Vec3 finger = s.SheetWorld();
    w.PressAt(finger);
    w.Seconds(0.6);
    ASSERT_FLOAT_EQ(s.sheetObj->GetTransform().LocalScale().x, kSheetHeldScale);
    for (int i = 0; i < 5; ++i) {
        finger = finger + c.step;
        w.MoveTo(finger, 1);
        w.Seconds(0.3);
    }
    Vec3 held = s.sheetObj->GetTransform().LocalScale();
    EXPECT_FLOAT_EQ(held.x, c.finalScale);
    EXPECT_FLOAT_EQ(held.y, c.finalScale) << "the sheet grows uniformly";

    w.Release();
    w.Seconds(0.6);
    EXPECT_FLOAT_EQ(s.sheetObj->GetTransform().LocalScale().x, kSheetRestScale);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PatternSwipe,
    ::testing::Values(SwipeCase{"Up", {0, 0.2f, 0}, false, 52},
                      SwipeCase{"Down", {0, -0.2f, 0}, false, kSheetHeldScale},
                      SwipeCase{"Sideways", {0.2f, 0.02f, 0}, false, kSheetHeldScale},
                      SwipeCase{"UpButOnlyAfterRelease", {0, 0.2f, 0}, true, kSheetHeldScale},
                      SwipeCase{"ShortMovesAddUpToOneStep", {0, 0.05f, 0}, false, 47}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PatternGate, ClosedGateHoldsPressAndDragButNotTheRelease) {
    LevelWorld w;
    Scene s(w);
    const Vec3 home = s.SheetWorld();

    VideoPanals::touch = false;
    w.DragObject(*s.sheetObj, {kBodyCentre});
    w.Seconds(0.6);
    ExpectNear(s.SheetWorld(), home);
    EXPECT_FLOAT_EQ(s.sheetObj->GetTransform().LocalScale().x, kSheetRestScale);
    EXPECT_TRUE(s.sheetObj->ActiveSelf());

    // Brought over the body with the gate open, then a panel closes it before the release.
    VideoPanals::touch = true;
    w.DragObject(*s.sheetObj, {kBodyCentre}, false);
    VideoPanals::touch = false;
    w.MoveTo(kBodyCentre + Vec3{0, 0.5f, 0}, 5);
    ExpectNear(s.SheetWorld(), kBodyCentre, 0.02f);
    w.Release();
    EXPECT_FALSE(s.sheetObj->ActiveSelf());
    EXPECT_TRUE(s.gunObj->ActiveSelf());
    w.Seconds(0.25);
    EXPECT_FLOAT_EQ(LevelWorld::Alpha(s.patren), 1);
}

TEST(PatternLifecycle, HandHiddenUntilReleasedAndEventsFramedByTheStep) {
    LevelWorld w;
    Scene s(w);
    EXPECT_FALSE(s.sheetHand->ActiveSelf());
    EXPECT_TRUE(s.sheetHand->Get<Animator>()->Enabled()) << "the hand's animator runs";
    EXPECT_EQ(w.EventCount("PatternToPhone_start"), 1);
    EXPECT_EQ(w.EventCount("patterntophone_start"), 1);
    EXPECT_EQ(w.EventCount("PatternToPhone_end"), 0);

    w.DragObject(*s.sheetObj, {kBodyCentre});
    EXPECT_FALSE(s.sheetHand->ActiveSelf()) << "hidden again once the pattern is applied";
    EXPECT_EQ(w.EventCount("PatternToPhone_end"), 1);
    EXPECT_EQ(w.EventCount("patterntophone_end"), 1);
}

}  // namespace
}  // namespace cs::pattern_glue
