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
    // The last point is where the finger lifts, so it alone should settle the result. Earlier
    // points are there to tempt the code into deciding too soon.
    std::vector<Vec3> path;  // finger points after the press
    bool applied;
};

class PatternRelease : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(PatternRelease, OnlyTheReleaseDecides) {
    const ReleaseCase& testCase = GetParam();
    LevelWorld world;
    Scene scene(world, testCase.level);
    // Taken before the drag, as a rejected sheet must return to exactly this place.
    const Vec3 home = scene.SheetWorld();
    world.DragObject(*scene.sheetObject, testCase.path);

    // These checks run before any further time passes. The swap from sheet to gun happens at the
    // release itself, while the glue spot has to wait for the fade.
    EXPECT_EQ(scene.sheetObject->ActiveSelf(), !testCase.applied);
    EXPECT_EQ(scene.gunObject->ActiveSelf(), testCase.applied);
    EXPECT_FALSE(scene.spot->ActiveSelf()) << "the controller hears of it only when the fade ends";
    world.Seconds(0.25);

    // Level 22 fades the upper layer in place of the pattern layer. Both alphas are checked on
    // every case, so fading the wrong one, or both, fails.
    const bool upper = testCase.level == 22;
    EXPECT_FLOAT_EQ(LevelWorld::Alpha(scene.patternLayer),
                    testCase.applied && !upper ? 1.0f : 0.0f);
    EXPECT_FLOAT_EQ(LevelWorld::Alpha(scene.upperLayer), testCase.applied && upper ? 1.0f : 0.0f);
    EXPECT_EQ(scene.spot->ActiveSelf(), testCase.applied);
    // Level 22 has no glue step: the controller swaps the gun for the stickers.
    EXPECT_EQ(scene.stickerPanel->ActiveSelf(), testCase.applied && upper);
    EXPECT_EQ(scene.gunObject->ActiveSelf(), testCase.applied && !upper);

    // Together with the wait above this gives 0.55 s, enough for a rejected sheet to glide home
    // and shrink to its rest scale.
    world.Seconds(0.3);
    if (!testCase.applied) {
        ExpectNear(scene.SheetWorld(), home);
        EXPECT_FLOAT_EQ(scene.sheetObject->GetTransform().LocalScale().x, kSheetRestScale);
        EXPECT_TRUE(scene.sheetHand->ActiveSelf()) << "the hint hand returns after a release";
    }
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

// The first two cases visit the same points in opposite order and expect opposite results. The
// last two do the like for level 22, which takes a different path once the pattern is applied.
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
    // Copied to the sheet's detectSwipeOnlyAfterRelease. When it is true, swipes made while the
    // finger is down must not grow the sheet.
    bool onlyAfterRelease;
    float finalScale;
};

class PatternSwipe : public ::testing::TestWithParam<SwipeCase> {};

// Held at 42, upward swipes give 47, then 52, then stop: at most one step past 50.
TEST_P(PatternSwipe, UpwardSwipesGrowTheSheetUntilItPassesFifty) {
    const SwipeCase& testCase = GetParam();
    LevelWorld world;
    Scene scene(world);
    scene.sheet->detectSwipeOnlyAfterRelease = testCase.onlyAfterRelease;
    Vec3 finger = scene.SheetWorld();
    world.PressAt(finger);
    // The press itself enlarges the sheet. This wait lets that growth finish, so every later
    // change of scale comes from the swipes.
    world.Seconds(0.6);
    ASSERT_FLOAT_EQ(scene.sheetObject->GetTransform().LocalScale().x, kSheetHeldScale);
    // Five moves are more than the two steps needed to reach 52, so the remaining ones prove that
    // the growth stops. The pause after each move separates one swipe from the next.
    for (int i = 0; i < 5; ++i) {
        finger = finger + testCase.step;
        world.MoveTo(finger, 1);
        world.Seconds(0.3);
    }
    Vec3 held = scene.sheetObject->GetTransform().LocalScale();
    EXPECT_FLOAT_EQ(held.x, testCase.finalScale);
    EXPECT_FLOAT_EQ(held.y, testCase.finalScale) << "the sheet grows uniformly";

    // Growth from swipes lasts only while the sheet is held. After the release it returns to the
    // rest scale, whatever it had reached.
    world.Release();
    world.Seconds(0.6);
    EXPECT_FLOAT_EQ(scene.sheetObject->GetTransform().LocalScale().x, kSheetRestScale);
}

// Sideways carries a slight upward drift of 0.02, which must not count as an upward swipe.
// ShortMovesAddUpToOneStep covers 5 * 0.05 = 0.25 units in total, a little more than one full move
// of 0.2, and so earns one step from 42 to 47.
INSTANTIATE_TEST_SUITE_P(
    Cases, PatternSwipe,
    ::testing::Values(SwipeCase{"Up", {0, 0.2f, 0}, false, 52},
                      SwipeCase{"Down", {0, -0.2f, 0}, false, kSheetHeldScale},
                      SwipeCase{"Sideways", {0.2f, 0.02f, 0}, false, kSheetHeldScale},
                      SwipeCase{"UpButOnlyAfterRelease", {0, 0.2f, 0}, true, kSheetHeldScale},
                      SwipeCase{"ShortMovesAddUpToOneStep", {0, 0.05f, 0}, false, 47}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PatternGate, ClosedGateHoldsPressAndDragButNotTheRelease) {
    LevelWorld world;
    Scene scene(world);
    const Vec3 home = scene.SheetWorld();

    // With the gate closed from the start, the press never takes hold. The release over the body
    // then applies nothing, because the sheet never left its place.
    VideoPanals::touch = false;
    world.DragObject(*scene.sheetObject, {kBodyCentre});
    world.Seconds(0.6);
    ExpectNear(scene.SheetWorld(), home);
    EXPECT_FLOAT_EQ(scene.sheetObject->GetTransform().LocalScale().x, kSheetRestScale);
    EXPECT_TRUE(scene.sheetObject->ActiveSelf());

    // Brought over the body with the gate open, then a panel closes it before the release.
    VideoPanals::touch = true;
    // The last argument keeps the finger down, so the gate can be closed in the middle of the
    // drag.
    world.DragObject(*scene.sheetObject, {kBodyCentre}, false);
    VideoPanals::touch = false;
    // The finger moves half a unit up, but the sheet must stay at the body centre, which shows
    // that drags are ignored too.
    world.MoveTo(kBodyCentre + Vec3{0, 0.5f, 0}, 5);
    ExpectNear(scene.SheetWorld(), kBodyCentre, 0.02f);
    // The release still counts with the gate closed. The sheet was already over the body, so the
    // pattern is applied and the layer fades in as usual.
    world.Release();
    EXPECT_FALSE(scene.sheetObject->ActiveSelf());
    EXPECT_TRUE(scene.gunObject->ActiveSelf());
    world.Seconds(0.25);
    EXPECT_FLOAT_EQ(LevelWorld::Alpha(scene.patternLayer), 1);
}

TEST(PatternLifecycle, HandHiddenUntilReleasedAndEventsFramedByTheStep) {
    LevelWorld world;
    Scene scene(world);
    EXPECT_FALSE(scene.sheetHand->ActiveSelf());
    EXPECT_TRUE(scene.sheetHand->Get<Animator>()->Enabled()) << "the hand's animator runs";
    // Each event is logged in two spellings, and both are counted. The start events belong to the
    // opening of the step, and the end events must still be absent at this point.
    EXPECT_EQ(world.EventCount("PatternToPhone_start"), 1);
    EXPECT_EQ(world.EventCount("patterntophone_start"), 1);
    EXPECT_EQ(world.EventCount("PatternToPhone_end"), 0);

    // Applying the pattern logs each end event exactly once and leaves the hand hidden, whereas a
    // rejected release brings the hand back.
    world.DragObject(*scene.sheetObject, {kBodyCentre});
    EXPECT_FALSE(scene.sheetHand->ActiveSelf()) << "hidden again once the pattern is applied";
    EXPECT_EQ(world.EventCount("PatternToPhone_end"), 1);
    EXPECT_EQ(world.EventCount("patterntophone_end"), 1);
}

}  // namespace
}  // namespace cs::pattern_glue
