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
    LevelWorld w;
    Scene f(w);
    ASSERT_TRUE(f.st->Gun->ActiveSelf());
    f.ShowSticker();
    EXPECT_FALSE(f.st->Gun->ActiveSelf());
    ExpectNear(f.st->startposition, kStickerRest, "rest place taken at start");
}

TEST(StikerLevel, TouchingTheHintLandsAtOnceAndCompletesTheLevel) {
    LevelWorld w;
    Scene f(w);
    f.ShowSticker();
    Vec3 accessoryWorld = f.accessory->GetTransform().Position();
    w.PressAt(kStickerRest);
    w.MoveTo(kStickerHint, 16);
    EXPECT_TRUE(f.st->Landed()) << "before the finger is lifted";
    EXPECT_FALSE(f.st->boxCollider->Enabled());
    EXPECT_FALSE(f.stickerHint->ActiveSelf());
    EXPECT_FALSE(f.st->thisindicator->ActiveSelf());
    EXPECT_FALSE(f.Completed()) << "the level ends when the move ends";
    w.Seconds(0.6);
    EXPECT_TRUE(f.Completed());
    EXPECT_GT(w.EventCount("stikertophone_end", "gameanalytics"), 0);
    // Both stay on the phone while the panel slides away.
    EXPECT_EQ(f.stickerObj->Parent(), nullptr);
    EXPECT_EQ(f.accessory->Parent(), nullptr);
    ExpectNear(f.accessory->GetTransform().Position(), accessoryWorld, "accessory kept");
    ExpectNear(f.stickerObj->GetTransform().Position(), kStickerTarget, "sticker placed");
    EXPECT_FLOAT_EQ(f.stickerObj->GetTransform().LocalScale().x, kScaleTo.x);
    w.Seconds(1.1);
    EXPECT_NEAR(f.panel->GetTransform().Position().y, -7, 1e-3f);
    ExpectNear(f.stickerObj->GetTransform().Position(), kStickerTarget, "not carried away");
    w.Release();
}

struct StickerRelease {
    const char* name;
    std::vector<Vec3> path;
    bool lands;
};

class StickerReleaseAt : public ::testing::TestWithParam<StickerRelease> {};

TEST_P(StickerReleaseAt, LandsOnlyOverTheBody) {
    LevelWorld w;
    Scene f(w);
    f.ShowSticker();
    w.PressAt(kStickerRest);
    for (Vec3 p : GetParam().path) w.MoveTo(p, 8);
    w.Release();
    EXPECT_EQ(f.st->Landed(), GetParam().lands);
    w.Seconds(0.6);
    Vec3 at = f.stickerObj->GetTransform().Position();
    ExpectNear(at, GetParam().lands ? kStickerTarget : kStickerRest, GetParam().name);
    EXPECT_EQ(f.st->thisindicator->ActiveSelf(), !GetParam().lands);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, StickerReleaseAt,
    ::testing::Values(StickerRelease{"OverTheBodyAwayFromTheHint", {{0.5f, -1.5f, 0}}, true},
                      StickerRelease{"NeverOnThePhone", {{2.4f, -2, 0}}, false},
                      // Unlike the accessory, leaving the body takes the landing back.
                      StickerRelease{"OverTheBodyThenOff", {{0.5f, -1.5f, 0}, kFarAway}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StikerLevel, SwipeGrowsItAndItShrinksBackOnlyAfterTheMoveHome) {
    LevelWorld w;
    Scene f(w);
    f.ShowSticker();
    float rest = f.stickerObj->GetTransform().LocalScale().x;
    w.PressAt(kStickerRest);
    w.MoveTo({2.4f, -2.6f, 0}, 4);  // upward, beside the body
    w.Seconds(0.6);
    ASSERT_FLOAT_EQ(f.stickerObj->GetTransform().LocalScale().x, kScaleTo.x);
    w.Release();
    w.Seconds(0.15);
    EXPECT_FLOAT_EQ(f.stickerObj->GetTransform().LocalScale().x, kScaleTo.x)
        << "still big during the 0.2 s move";
    w.Seconds(0.35);
    EXPECT_FLOAT_EQ(f.stickerObj->GetTransform().LocalScale().x, rest);
    ExpectNear(f.stickerObj->GetTransform().Position(), kStickerRest, "home");
}

TEST(StikerLevel, ClosedInputGateIgnoresPressAndDrag) {
    LevelWorld w;
    Scene f(w);
    f.ShowSticker();
    VideoPanals::touch = false;
    w.PressAt(kStickerRest);
    EXPECT_TRUE(f.st->thisindicator->ActiveSelf()) << "the press was ignored";
    w.MoveTo({0.5f, -1.5f, 0}, 8);
    ExpectNear(f.stickerObj->GetTransform().Position(), kStickerRest, "did not follow");
    w.Release();
    EXPECT_FALSE(f.st->Landed());
    VideoPanals::touch = true;
}

TEST(StikerLevel, NothingHappensWhileTheControllerForbidsMoving) {
    LevelWorld w;
    Scene f(w);
    f.ShowSticker();
    f.controller->move = false;
    w.PressAt(kStickerRest);
    w.MoveTo(kStickerHint, 12);
    w.Release();
    EXPECT_FALSE(f.st->Landed());
    ExpectNear(f.stickerObj->GetTransform().Position(), kStickerRest, "stayed");
}

}  // namespace
}  // namespace cs::accessory_sticker
