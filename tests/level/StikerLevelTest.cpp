// The sticker step: it lands at once on the sticker hint, or when released over the body
// (while it is still over it); otherwise it goes home and its hint shows again. Its landing
// leaves it and the accessory on the phone and completes the level.
#include <gtest/gtest.h>

#include "ads/VideoPanals.h"
#include "testworld/Expect.h"
#include "testworld/ToolScenes.h"

namespace cs::accessory_sticker {
namespace {

TEST(StikerLevel, ShowingItHidesTheGlueGun) {
    LevelWorld world;
    Scene scene(world);
    ASSERT_TRUE(scene.stickerStep->Gun->ActiveSelf());
    scene.ShowSticker();
    EXPECT_FALSE(scene.stickerStep->Gun->ActiveSelf());
    // The step takes this position for itself when it starts. A missed release sends the sticker
    // back to it, so the later tests depend on it being the place where the scene put the sticker.
    ExpectNear(scene.stickerStep->startposition, kStickerRest, "rest place taken at start");
}

TEST(StikerLevel, TouchingTheHintLandsAtOnceAndCompletesTheLevel) {
    LevelWorld world;
    Scene scene(world);
    scene.ShowSticker();
    // Read before the drag, so the check further down can show that losing its parent left the
    // accessory where it was in the world.
    Vec3 accessoryWorld = scene.accessory->GetTransform().Position();
    world.PressAt(kStickerRest);
    // The finger stays down from here until the last line of the test, so the landing can only
    // come from touching the hint, not from a release.
    world.MoveTo(kStickerHint, 16);
    EXPECT_TRUE(scene.stickerStep->Landed()) << "before the finger is lifted";
    EXPECT_FALSE(scene.stickerStep->boxCollider->Enabled());
    EXPECT_FALSE(scene.stickerHint->ActiveSelf());
    EXPECT_FALSE(scene.stickerStep->thisindicator->ActiveSelf());
    EXPECT_FALSE(scene.Completed()) << "the level ends when the move ends";
    world.Seconds(0.6);
    EXPECT_TRUE(scene.Completed());
    // One event or more is enough here; the exact number is left open.
    EXPECT_GT(world.EventCount("stikertophone_end", "gameanalytics"), 0);
    // Both stay on the phone while the panel slides away.
    EXPECT_EQ(scene.sticker->Parent(), nullptr);
    EXPECT_EQ(scene.accessory->Parent(), nullptr);
    ExpectNear(scene.accessory->GetTransform().Position(), accessoryWorld, "accessory kept");
    ExpectNear(scene.sticker->GetTransform().Position(), kStickerTarget, "sticker placed");
    // A landed sticker keeps its grown scale; only one that goes home shrinks again.
    EXPECT_FLOAT_EQ(scene.sticker->GetTransform().LocalScale().x, kScaleTo.x);
    // About 1.7 s after the touch the panel has finished its slide. The sticker's world position
    // must not have changed, which holds only because it no longer has the panel as its parent.
    world.Seconds(1.1);
    EXPECT_NEAR(scene.panel->GetTransform().Position().y, -7, 1e-3f);
    ExpectNear(scene.sticker->GetTransform().Position(), kStickerTarget, "not carried away");
    world.Release();
}

// One drag: the points are visited in order with the finger down, and the release happens at the
// last one. The name becomes part of the test name, so it may hold only letters and digits, and it
// also labels a failed position check.
struct StickerRelease {
    const char* name;
    std::vector<Vec3> path;
    bool lands;
};

class StickerReleaseAt : public ::testing::TestWithParam<StickerRelease> {};

TEST_P(StickerReleaseAt, LandsOnlyOverTheBody) {
    LevelWorld world;
    Scene scene(world);
    scene.ShowSticker();
    world.PressAt(kStickerRest);
    for (Vec3 point : GetParam().path) world.MoveTo(point, 8);
    world.Release();
    // The decision is made on release, so it is read before any time passes. The position is
    // checked only after 0.6 s, when the move to the target or back home is over.
    EXPECT_EQ(scene.stickerStep->Landed(), GetParam().lands);
    world.Seconds(0.6);
    Vec3 at = scene.sticker->GetTransform().Position();
    ExpectNear(at, GetParam().lands ? kStickerTarget : kStickerRest, GetParam().name);
    // The slide hint is the opposite of landing: off for good once the sticker is placed, on again
    // when the player has to retry.
    EXPECT_EQ(scene.stickerStep->thisindicator->ActiveSelf(), !GetParam().lands);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, StickerReleaseAt,
    ::testing::Values(StickerRelease{"OverTheBodyAwayFromTheHint", {{0.5f, -1.5f, 0}}, true},
                      StickerRelease{"NeverOnThePhone", {{2.4f, -2, 0}}, false},
                      // Unlike the accessory, leaving the body takes the landing back.
                      StickerRelease{"OverTheBodyThenOff", {{0.5f, -1.5f, 0}, kFarAway}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StikerLevel, SwipeGrowsItAndItShrinksBackOnlyAfterTheMoveHome) {
    LevelWorld world;
    Scene scene(world);
    scene.ShowSticker();
    // Taken from the object, so the test holds whatever size the sticker starts with.
    float rest = scene.sticker->GetTransform().LocalScale().x;
    world.PressAt(kStickerRest);
    world.MoveTo({2.4f, -2.6f, 0}, 4);  // upward, beside the body
    world.Seconds(0.6);
    // An ASSERT, because the shrink checks below would mean nothing if the sticker had never
    // grown.
    ASSERT_FLOAT_EQ(scene.sticker->GetTransform().LocalScale().x, kScaleTo.x);
    world.Release();
    world.Seconds(0.15);
    EXPECT_FLOAT_EQ(scene.sticker->GetTransform().LocalScale().x, kScaleTo.x)
        << "still big during the 0.2 s move";
    // Together with the 0.15 s above this makes 0.5 s since the release: 0.2 s for the move home,
    // and the rest for the shrink that starts after it.
    world.Seconds(0.35);
    EXPECT_FLOAT_EQ(scene.sticker->GetTransform().LocalScale().x, rest);
    ExpectNear(scene.sticker->GetTransform().Position(), kStickerRest, "home");
}

TEST(StikerLevel, ClosedInputGateIgnoresPressAndDrag) {
    LevelWorld world;
    Scene scene(world);
    scene.ShowSticker();
    VideoPanals::touch = false;
    world.PressAt(kStickerRest);
    EXPECT_TRUE(scene.stickerStep->thisindicator->ActiveSelf()) << "the press was ignored";
    world.MoveTo({0.5f, -1.5f, 0}, 8);
    ExpectNear(scene.sticker->GetTransform().Position(), kStickerRest, "did not follow");
    world.Release();
    EXPECT_FALSE(scene.stickerStep->Landed());
    // The gate is static and outlives this world, so it has to be opened again for later tests.
    // The checks above are EXPECTs, which carry on after a failure, so this line is still reached.
    VideoPanals::touch = true;
}

TEST(StikerLevel, NothingHappensWhileTheControllerForbidsMoving) {
    LevelWorld world;
    Scene scene(world);
    scene.ShowSticker();
    scene.controller->move = false;
    world.PressAt(kStickerRest);
    // The drag goes right onto the hint, which would otherwise land the sticker at once, and the
    // release follows, so both ways of landing are tried.
    world.MoveTo(kStickerHint, 12);
    world.Release();
    EXPECT_FALSE(scene.stickerStep->Landed());
    ExpectNear(scene.sticker->GetTransform().Position(), kStickerRest, "stayed");
}

}  // namespace
}  // namespace cs::accessory_sticker
