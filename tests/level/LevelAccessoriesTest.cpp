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

// Follows the accessory from its slide-in through the drag to a landing or a trip home, and on to
// the sticker step or the level's end. Most tests call ArriveAccessory first, because the collider
// is off during the slide-in and a press would find nothing to grab. Touching the body sets the
// static LevelAccessories::collided, and that decides whether the glue spot or a release lands the
// accessory. Positions are compared about 0.6 s later, when the slide that follows has finished.
TEST(LevelAccessories, SlidesInThenWaitsWithItsHintAndCollider) {
    LevelWorld world;
    Scene scene(world);
    // Starts away from the rest place so that there is a slide to observe.
    scene.accessory->GetTransform().SetPosition({0, -7, 0});
    scene.accessory->SetActive(true);
    world.Frames(2);
    EXPECT_FALSE(scene.accessoryStep->MyCollider2d->Enabled()) << "no grabbing during the slide";
    EXPECT_EQ(scene.accessory->Get<SpriteRenderer>()->GetColor().a, 0)
        << "own picture made transparent";
    world.Seconds(1.6);
    ExpectNear(scene.accessory->GetTransform().LocalPosition(), kAccessoryRest, "rest");
    EXPECT_TRUE(scene.accessoryStep->MyCollider2d->Enabled());
    EXPECT_TRUE(scene.accessoryStep->thisIndicator->ActiveSelf());
    ExpectNear(scene.accessoryStep->startposition, kAccessoryRest, "Setpos took the rest place");
    // The hint runs from the accessory toward the target, round and round.
    world.Seconds(0.75);
    Vec3 mid = scene.accessoryStep->thisIndicator->GetTransform().Position();
    // Keeping 0.5 clear of both ends shows that the hint is under way, not parked at the accessory
    // or at the target.
    EXPECT_GT(mid.y, kAccessoryRest.y + 0.5f);
    EXPECT_LT(mid.y, kAccessoryTarget.y - 0.5f);
    EXPECT_EQ(scene.accessoryStep->thisIndicator->Get<SpriteRenderer>()->GetColor().a, 1);
}

TEST(LevelAccessories, TouchingTheGlueSpotOverTheBodyLandsAtOnce) {
    LevelWorld world;
    Scene scene(world);
    scene.ArriveAccessory();
    world.PressAt(kAccessoryRest);
    // Body contact alone only sets the flag; while the finger is down, the landing still needs the
    // glue spot.
    world.MoveTo({0, 0, 0}, 10);  // into the body
    EXPECT_TRUE(LevelAccessories::collided);
    EXPECT_FALSE(scene.accessoryStep->Landed());
    world.MoveTo(kGlueSpot, 10);
    EXPECT_TRUE(scene.accessoryStep->Landed()) << "before the finger is lifted";
    // With its collider off, the landed accessory can't be grabbed again.
    EXPECT_FALSE(scene.accessoryStep->MyCollider2d->Enabled());
    EXPECT_FALSE(scene.accessoryStep->Drop->ActiveSelf());
    EXPECT_FALSE(scene.accessoryStep->Indicator->ActiveSelf());
    world.MoveTo(kFarAway, 10);  // the finger goes on; the accessory does not follow
    world.Seconds(0.6);
    ExpectNear(scene.accessory->GetTransform().LocalPosition(), kAccessoryTarget, "landed");
    Vec3 scale = scene.accessory->GetTransform().LocalScale();
    EXPECT_FLOAT_EQ(scale.x, 90);
    EXPECT_FLOAT_EQ(scale.y, 90);
    world.Release();
}

// One finger path and whether lifting the finger at its end should land the accessory.
struct ReleaseCase {
    const char* name;
    std::vector<Vec3> path;  // where the finger goes before it is lifted
    bool lands;
};

class AccessoryRelease : public ::testing::TestWithParam<ReleaseCase> {};

// The hint's final state is the opposite of lands: it comes back with the accessory at home and
// stays hidden after a landing.
TEST_P(AccessoryRelease, LandsOnlyAfterTheBodyWasTouched) {
    LevelWorld world;
    Scene scene(world);
    scene.ArriveAccessory();
    world.PressAt(kAccessoryRest);
    for (Vec3 point : GetParam().path) world.MoveTo(point, 8);
    EXPECT_FALSE(scene.accessoryStep->thisIndicator->ActiveSelf()) << "hidden while held";
    world.Release();
    EXPECT_EQ(scene.accessoryStep->Landed(), GetParam().lands);
    world.Seconds(0.6);
    Vec3 at = scene.accessory->GetTransform().LocalPosition();
    ExpectNear(at, GetParam().lands ? kAccessoryTarget : kAccessoryRest, GetParam().name);
    EXPECT_EQ(scene.accessoryStep->thisIndicator->ActiveSelf(), !GetParam().lands);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, AccessoryRelease,
    ::testing::Values(ReleaseCase{"NeverOnThePhone", {{-2.2f, -3.5f, 0}, {-2.5f, 3, 0}}, false},
                      ReleaseCase{"ReleasedOverTheBody", {{0, -1.5f, 0}}, true},
                      // One touch of the body is enough: leaving it never clears `collided`.
                      ReleaseCase{"TouchedTheBodyThenLeftIt", {{0, -1.5f, 0}, kFarAway}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelAccessories, GlueSpotBeforeTheBodySendsItHomeAndItStopsFollowing) {
    LevelWorld world;
    Scene scene(world);
    // A glue spot outside the body, as a badly placed scene would have it.
    world.Area("StrayGlue", "Gluetask", {-2, -2.5f, 0}, {0.4f, 0.4f});
    scene.ArriveAccessory();
    world.PressAt(kAccessoryRest);
    world.MoveTo({-2, -2.5f, 0}, 10);
    EXPECT_FALSE(scene.accessoryStep->Landed());
    // Reaching the spot is remembered even though it did not land the accessory, and it ends the
    // drag while the finger is still down.
    EXPECT_TRUE(scene.accessoryStep->ReachedSpot());
    world.Seconds(0.6);
    ExpectNear(scene.accessory->GetTransform().LocalPosition(), kAccessoryRest, "home");
    // Moving the held finger over the body would bring the accessory along if the drag were still
    // alive.
    world.MoveTo({0, 0, 0}, 10);
    ExpectNear(scene.accessory->GetTransform().LocalPosition(), kAccessoryRest,
               "no longer follows");
    world.Release();
}

TEST(LevelAccessories, WithAStickerNextTheStickerStepStartsAndTheLevelGoesOn) {
    LevelWorld world;
    Scene scene(world, 2);
    ASSERT_TRUE(scene.controller->IsStiker);
    // Both settings that allow a countdown at the level's end are on, so the empty placement below
    // must come from the sticker branch.
    world.store().SetInt("FirstTime", 1);
    GameManager::Instance->SetIsInGameAdsOn(true);
    scene.ArriveAccessory();
    world.PressAt(kAccessoryRest);
    world.MoveTo(kGlueSpot, 16);
    world.Release();
    world.Seconds(0.7);
    EXPECT_TRUE(scene.sticker->ActiveSelf()) << "the sticker is shown";
    // A plainly opaque sprite has alpha 1, so a value above 1 shows that the fade, which aims past
    // 1, has run.
    EXPECT_GT(LevelWorld::Renderer(scene.controller->panalObjs[4]).GetColor().a, 1)
        << "LevelStiker faded it in";
    EXPECT_FALSE(scene.accessoryStep->AccessoriesInd->ActiveSelf());
    EXPECT_FALSE(scene.Completed());
    EXPECT_EQ(world.EventCount("accessoriestophone_end", "gameanalytics"), 0);
    EXPECT_TRUE(scene.timer->AdPlacemnt.empty()) << "no advert countdown before the sticker";
    EXPECT_NEAR(scene.panel->GetTransform().Position().y, 0, 1e-4f) << "the panel stays";
}

// One advert setting and whether the countdown should be asked for; the level itself must complete
// in every row.
struct EndCase {
    int firstTime;
    bool inGameAds;
    bool countdownAsked;
};

class AccessoryLevelEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(AccessoryLevelEnd, WithoutAStickerTheLevelCompletes) {
    LevelWorld world;
    Scene scene(world, 1);
    ASSERT_FALSE(scene.controller->IsStiker);
    world.store().SetInt("FirstTime", GetParam().firstTime);
    GameManager::Instance->SetIsInGameAdsOn(GetParam().inGameAds);
    scene.ArriveAccessory();
    world.PressAt(kAccessoryRest);
    // This point lies on the body, so the release that follows is enough to land the accessory
    // without the glue spot.
    world.MoveTo({0, -1, 0}, 12);
    world.Release();
    world.Seconds(0.6);
    EXPECT_TRUE(scene.Completed()) << "playPartical ran";
    EXPECT_EQ(world.store().GetInt("playVoiceOverFirtTime"), 1);
    EXPECT_FALSE(scene.sticker->ActiveSelf());
    EXPECT_FALSE(scene.accessoryStep->AccessoriesInd->ActiveSelf());
    EXPECT_GT(world.EventCount("accessoriestophone_end", "gameanalytics"), 0);
    // Comparing the two booleans checks both directions: the placement is set when a request is
    // expected and is something else when it is not.
    EXPECT_EQ(scene.timer->AdPlacemnt == "AccessoriesToPhone_end", GetParam().countdownAsked);
    // Together with the 0.6 s above, this gives the panel time to finish its slide down to y = -7.
    world.Seconds(1.1);
    EXPECT_NEAR(scene.panel->GetTransform().Position().y, -7, 1e-3f) << "the panel slid away";
}

// The first row meets both conditions and the other two each switch one off, so either alone is
// enough to stop the request.
INSTANTIATE_TEST_SUITE_P(Adverts, AccessoryLevelEnd,
                         ::testing::Values(EndCase{1, true, true}, EndCase{0, true, false},
                                           EndCase{1, false, false}));

TEST(LevelAccessories, ClosedInputGateIgnoresPressAndDragButNotTheRelease) {
    LevelWorld world;
    Scene scene(world);
    scene.ArriveAccessory();
    // Closed only after the arrival, so the accessory is at rest with its collider on and the gate
    // alone is what stops the press.
    VideoPanals::touch = false;
    world.PressAt(kAccessoryRest);
    world.MoveTo({0, -1, 0}, 10);
    EXPECT_FALSE(scene.accessoryStep->Grabbed());
    EXPECT_TRUE(scene.accessoryStep->thisIndicator->ActiveSelf());
    ExpectNear(scene.accessory->GetTransform().LocalPosition(), kAccessoryRest, "did not follow");
    world.Release();  // not gated: sends it home (it never touched the body)
    EXPECT_FALSE(scene.accessoryStep->Landed());
    world.Seconds(0.6);  // its way home
    VideoPanals::touch = true;
    // The same press and move as before now work, which shows that a spell with the gate closed
    // leaves nothing stuck.
    world.PressAt(kAccessoryRest);
    world.MoveTo({0, -1, 0}, 10);
    EXPECT_TRUE(scene.accessoryStep->Grabbed());
    EXPECT_NEAR(scene.accessory->GetTransform().Position().y, -1, 0.05f);
    world.Release();
}

TEST(LevelAccessories, UpwardSwipeGrowsItAndTheWayHomeShrinksIt) {
    LevelWorld world;
    Scene scene(world);
    scene.ArriveAccessory();
    // Taken after the arrival, since this is the scale the way home has to restore.
    Vec3 rest = scene.accessory->GetTransform().LocalScale();
    world.PressAt(kAccessoryRest);
    world.MoveTo({-2.2f, -3.5f, 0}, 4);  // sideways: no growth
    // Gives growth time to show if the sideways move had wrongly started it.
    world.Frames(10);
    EXPECT_FLOAT_EQ(scene.accessory->GetTransform().LocalScale().x, rest.x);
    // Rises 0.7, from y = -3.5 to -2.8, which starts the growth. Staying off the body matters,
    // because a touch would turn the release into a landing.
    world.MoveTo({-2.2f, -2.8f, 0}, 4);  // up, away from the body
    world.Seconds(0.6);
    EXPECT_FLOAT_EQ(scene.accessory->GetTransform().LocalScale().x, kScaleTo.x);
    world.Release();
    world.Seconds(0.6);
    EXPECT_FLOAT_EQ(scene.accessory->GetTransform().LocalScale().x, rest.x);
}

}  // namespace
}  // namespace cs::accessory_sticker
