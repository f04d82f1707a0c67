// The accessory step: it lands once it has touched the phone body, either at once on the glue
// spot or at a release anywhere; otherwise it goes home. Then the sticker step or the level's
// end follows, with the in-game advert countdown asked for only at the level's end.
#include <gtest/gtest.h>

#include "ads/VideoPanals.h"
#include "state/GameManager.h"
#include "testworld/Expect.h"
#include "testworld/ToolScenes.h"

namespace cs::accessory_sticker {
namespace {

TEST(LevelAccessories, SlidesInThenWaitsWithItsHintAndCollider) {
    LevelWorld w;
    Scene f(w);
    f.accessory->GetTransform().SetPosition({0, -7, 0});
    f.accessory->SetActive(true);
    w.Frames(2);
    EXPECT_FALSE(f.acc->MyCollider2d->Enabled()) << "no grabbing during the slide";
    EXPECT_EQ(f.accessory->Get<SpriteRenderer>()->color.a, 0) << "own picture made transparent";
    w.Seconds(1.6);
    ExpectNear(f.accessory->GetTransform().LocalPosition(), kAccessoryRest, "rest");
    EXPECT_TRUE(f.acc->MyCollider2d->Enabled());
    EXPECT_TRUE(f.acc->thisIndicator->ActiveSelf());
    ExpectNear(f.acc->startposition, kAccessoryRest, "Setpos took the rest place");
    // The hint runs from the accessory toward the target, round and round.
    w.Seconds(0.75);
    Vec3 mid = f.acc->thisIndicator->GetTransform().Position();
    EXPECT_GT(mid.y, kAccessoryRest.y + 0.5f);
    EXPECT_LT(mid.y, kAccessoryTarget.y - 0.5f);
    EXPECT_EQ(f.acc->thisIndicator->Get<SpriteRenderer>()->color.a, 1);
}

TEST(LevelAccessories, TouchingTheGlueSpotOverTheBodyLandsAtOnce) {
    LevelWorld w;
    Scene f(w);
    f.ArriveAccessory();
    w.PressAt(kAccessoryRest);
    w.MoveTo({0, 0, 0}, 10);  // into the body
    EXPECT_TRUE(LevelAccessories::collided);
    EXPECT_FALSE(f.acc->Landed());
    w.MoveTo(kGlueSpot, 10);
    EXPECT_TRUE(f.acc->Landed()) << "before the finger is lifted";
    EXPECT_FALSE(f.acc->MyCollider2d->Enabled());
    EXPECT_FALSE(f.acc->Drop->ActiveSelf());
    EXPECT_FALSE(f.acc->Indicator->ActiveSelf());
    w.MoveTo(kFarAway, 10);  // the finger goes on; the accessory does not follow
    w.Seconds(0.6);
    ExpectNear(f.accessory->GetTransform().LocalPosition(), kAccessoryTarget, "landed");
    Vec3 s = f.accessory->GetTransform().LocalScale();
    EXPECT_FLOAT_EQ(s.x, 90);
    EXPECT_FLOAT_EQ(s.y, 90);
    w.Release();
}

struct ReleaseCase {
    const char* name;
    std::vector<Vec3> path;  // where the finger goes before it is lifted
    bool lands;
};

class AccessoryRelease : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(AccessoryRelease, LandsOnlyAfterTheBodyWasTouched) {
    LevelWorld w;
    Scene f(w);
    f.ArriveAccessory();
    w.PressAt(kAccessoryRest);
    for (Vec3 p : GetParam().path) w.MoveTo(p, 8);
    EXPECT_FALSE(f.acc->thisIndicator->ActiveSelf()) << "hidden while held";
    w.Release();
    EXPECT_EQ(f.acc->Landed(), GetParam().lands);
    w.Seconds(0.6);
    Vec3 at = f.accessory->GetTransform().LocalPosition();
    ExpectNear(at, GetParam().lands ? kAccessoryTarget : kAccessoryRest, GetParam().name);
    EXPECT_EQ(f.acc->thisIndicator->ActiveSelf(), !GetParam().lands);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, AccessoryRelease,
    ::testing::Values(ReleaseCase{"NeverOnThePhone", {{-2.2f, -3.5f, 0}, {-2.5f, 3, 0}}, false},
                      ReleaseCase{"ReleasedOverTheBody", {{0, -1.5f, 0}}, true},
                      // One touch of the body is enough: leaving it never clears `collided`.
                      ReleaseCase{"TouchedTheBodyThenLeftIt", {{0, -1.5f, 0}, kFarAway}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelAccessories, GlueSpotBeforeTheBodySendsItHomeAndItStopsFollowing) {
    LevelWorld w;
    Scene f(w);
    // A glue spot outside the body, as a badly placed scene would have it.
    w.Area("StrayGlue", "Gluetask", {-2, -2.5f, 0}, {0.4f, 0.4f});
    f.ArriveAccessory();
    w.PressAt(kAccessoryRest);
    w.MoveTo({-2, -2.5f, 0}, 10);
    EXPECT_FALSE(f.acc->Landed());
    EXPECT_TRUE(f.acc->ReachedSpot());
    w.Seconds(0.6);
    ExpectNear(f.accessory->GetTransform().LocalPosition(), kAccessoryRest, "home");
    w.MoveTo({0, 0, 0}, 10);
    ExpectNear(f.accessory->GetTransform().LocalPosition(), kAccessoryRest, "no longer follows");
    w.Release();
}

TEST(LevelAccessories, WithAStickerNextTheStickerStepStartsAndTheLevelGoesOn) {
    LevelWorld w;
    Scene f(w, 2);
    ASSERT_TRUE(f.controller->IsStiker);
    w.store().SetInt("FirstTime", 1);
    GameManager::Instance->SetIsInGameAdsOn(true);
    f.ArriveAccessory();
    w.PressAt(kAccessoryRest);
    w.MoveTo(kGlueSpot, 16);
    w.Release();
    w.Seconds(0.7);
    EXPECT_TRUE(f.stickerObj->ActiveSelf()) << "the sticker is shown";
    EXPECT_GT(LevelWorld::Renderer(f.controller->panalObjs[4]).color.a, 1)
        << "LevelStiker faded it in";
    EXPECT_FALSE(f.acc->AccessoriesInd->ActiveSelf());
    EXPECT_FALSE(f.Completed());
    EXPECT_EQ(w.EventCount("accessoriestophone_end", "gameanalytics"), 0);
    EXPECT_TRUE(f.timer->AdPlacemnt.empty()) << "no advert countdown before the sticker";
    EXPECT_NEAR(f.panel->GetTransform().Position().y, 0, 1e-4f) << "the panel stays";
}

struct EndCase {
    int firstTime;
    bool inGameAds;
    bool countdownAsked;
};

class AccessoryLevelEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(AccessoryLevelEnd, WithoutAStickerTheLevelCompletes) {
    LevelWorld w;
    Scene f(w, 1);
    ASSERT_FALSE(f.controller->IsStiker);
    w.store().SetInt("FirstTime", GetParam().firstTime);
    GameManager::Instance->SetIsInGameAdsOn(GetParam().inGameAds);
    f.ArriveAccessory();
    w.PressAt(kAccessoryRest);
    w.MoveTo({0, -1, 0}, 12);
    w.Release();
    w.Seconds(0.6);
    EXPECT_TRUE(f.Completed()) << "playPartical ran";
    EXPECT_EQ(w.store().GetInt("playVoiceOverFirtTime"), 1);
    EXPECT_FALSE(f.stickerObj->ActiveSelf());
    EXPECT_FALSE(f.acc->AccessoriesInd->ActiveSelf());
    EXPECT_GT(w.EventCount("accessoriestophone_end", "gameanalytics"), 0);
    EXPECT_EQ(f.timer->AdPlacemnt == "AccessoriesToPhone_end", GetParam().countdownAsked);
    w.Seconds(1.1);
    EXPECT_NEAR(f.panel->GetTransform().Position().y, -7, 1e-3f) << "the panel slid away";
}

INSTANTIATE_TEST_SUITE_P(Adverts, AccessoryLevelEnd,
                         ::testing::Values(EndCase{1, true, true}, EndCase{0, true, false},
                                           EndCase{1, false, false}));

TEST(LevelAccessories, ClosedInputGateIgnoresPressAndDragButNotTheRelease) {
    LevelWorld w;
    Scene f(w);
    f.ArriveAccessory();
    VideoPanals::touch = false;
    w.PressAt(kAccessoryRest);
    w.MoveTo({0, -1, 0}, 10);
    EXPECT_FALSE(f.acc->Grabbed());
    EXPECT_TRUE(f.acc->thisIndicator->ActiveSelf());
    ExpectNear(f.accessory->GetTransform().LocalPosition(), kAccessoryRest, "did not follow");
    w.Release();  // not gated: sends it home (it never touched the body)
    EXPECT_FALSE(f.acc->Landed());
    w.Seconds(0.6);  // its way home
    VideoPanals::touch = true;
    w.PressAt(kAccessoryRest);
    w.MoveTo({0, -1, 0}, 10);
    EXPECT_TRUE(f.acc->Grabbed());
    EXPECT_NEAR(f.accessory->GetTransform().Position().y, -1, 0.05f);
    w.Release();
}

TEST(LevelAccessories, UpwardSwipeGrowsItAndTheWayHomeShrinksIt) {
    LevelWorld w;
    Scene f(w);
    f.ArriveAccessory();
    Vec3 rest = f.accessory->GetTransform().LocalScale();
    w.PressAt(kAccessoryRest);
    w.MoveTo({-2.2f, -3.5f, 0}, 4);  // sideways: no growth
    w.Frames(10);
    EXPECT_FLOAT_EQ(f.accessory->GetTransform().LocalScale().x, rest.x);
    w.MoveTo({-2.2f, -2.8f, 0}, 4);  // up, away from the body
    w.Seconds(0.6);
    EXPECT_FLOAT_EQ(f.accessory->GetTransform().LocalScale().x, kScaleTo.x);
    w.Release();
    w.Seconds(0.6);
    EXPECT_FLOAT_EQ(f.accessory->GetTransform().LocalScale().x, rest.x);
}

}  // namespace
}  // namespace cs::accessory_sticker
