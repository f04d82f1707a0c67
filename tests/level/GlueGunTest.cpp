// The glue gun: where it lands and when, the hand-over to the accessory step after 1 s or
// 2 s by the in-game countdown's answer, the drop it leaves on the phone, its sliding hint and
// the input gate.
#include <gtest/gtest.h>

#include "ads/VideoPanals.h"
#include "platform/anim/Animator.h"
#include "state/GameManager.h"
#include "testworld/Expect.h"
#include "testworld/ToolScenes.h"

namespace cs::pattern_glue {
namespace {

// Moves the glue gun with a simulated finger, steps the world's clock and checks where things are
// and what is active. The fixture's tests start with the glue spot active and the gun already
// shown, while the hand-over cases build their own world because their settings go in before the
// gun appears. A landing runs in stages: the slide to kLanding, the wait before the accessory
// step, then the flight to kLeavePosition. Checks of a later stage therefore depend on the waits
// made before them.
class GlueGun : public ::testing::Test {
protected:
    void SetUp() override {
        scene.spot->SetActive(true);
        scene.ShowGun();
    }
    // Declared before scene, which is built from it; members are constructed in this order and
    // destroyed in reverse.
    LevelWorld world;
    Scene scene{world};
};

TEST_F(GlueGun, TouchingTheGlueSpotOverTheBodyLandsBeforeTheRelease) {
    // The last argument keeps the finger down, so a landing seen here cannot come from a release.
    world.DragObject(*scene.gunObject, {kOnBody, kSpot}, false);
    EXPECT_TRUE(scene.gun->Landed());
    EXPECT_FALSE(scene.gunHand->ActiveSelf());
    // Landed() is already true when the slide begins, so the position is compared only after time
    // for the slide has passed.
    world.Seconds(0.55);
    ExpectNear(scene.GunLocal(), kLanding);

    world.MoveTo(kAway, 10);  // the finger goes on; the gun stays
    ExpectNear(scene.GunLocal(), kLanding);
    world.Release();
    world.Seconds(0.3);
    ExpectNear(scene.GunLocal(), kLanding);
}

TEST_F(GlueGun, ReleaseOverTheBodyLandsWithoutTheGlueSpot) {
    world.DragObject(*scene.gunObject, {kOnBody});
    EXPECT_TRUE(scene.gun->Landed());
    world.Seconds(0.55);
    ExpectNear(scene.GunLocal(), kLanding);
}

TEST_F(GlueGun, ReleaseAwayFromTheBodySendsItHomeAndShowsTheHintAgain) {
    const Vec3 home = scene.GunLocal();
    // The path crosses the body before it ends at kAway, so a contact the gun has already left
    // must not count at the release.
    world.DragObject(*scene.gunObject, {kBodyCentre, kAway}, false);
    EXPECT_FALSE(scene.hint->ActiveSelf()) << "the hint hides while the gun is held";
    world.Release();
    EXPECT_FALSE(scene.gun->Landed());
    // The two waits bracket the end of the trip home: the hint is still hidden at 0.4 s and is
    // back by 0.55 s.
    world.Seconds(0.4);
    EXPECT_FALSE(scene.hint->ActiveSelf()) << "shown only when the gun is home";
    world.Seconds(0.15);
    ExpectNear(scene.GunLocal(), home);
    EXPECT_FLOAT_EQ(scene.gunObject->GetTransform().LocalScale().x, kGunRestScale);
    EXPECT_TRUE(scene.hint->ActiveSelf());

    world.DragObject(*scene.gunObject, {kOnBody});  // and it can still be landed afterwards
    EXPECT_TRUE(scene.gun->Landed());
}

TEST_F(GlueGun, GlueSpotBeforeTheBodyDoesNotStopTheGun) {
    scene.spot->GetTransform().SetPosition(kAway);  // a spot placed off the body
    // The gun meets the spot at kAway without body contact and must go on following the finger to
    // a point 0.3 right of it and 0.6 below.
    world.DragObject(*scene.gunObject, {kAway, kAway + Vec3{0.3f, -0.6f, 0}}, false);
    EXPECT_FALSE(scene.gun->Landed());
    ExpectNear(scene.GunWorld(), kAway + Vec3{0.3f, -0.6f, 0}, 0.02f);
    world.MoveTo(kOnBody, 20);
    world.Release();
    EXPECT_TRUE(scene.gun->Landed());
}

// One row of the hand-over table: the middle fields set up the case, while asked and seconds are
// the results expected from it.
struct HandOverCase {
    const char* name;
    int firstTime;
    bool inGameAds;
    bool countdownAnswer;
    bool asked;
    float seconds;  // from the end of the landing slide to the accessory step
};

class GlueHandOver : public ::testing::TestWithParam<HandOverCase> {};

TEST_P(GlueHandOver, NextStepWaitsOneSecondOrTwoWhenTheCountdownStarted) {
    const HandOverCase& testCase = GetParam();
    LevelWorld world;
    Scene scene(world);
    world.store().SetInt("FirstTime", testCase.firstTime);
    GameManager::Instance->SetIsInGameAdsOn(testCase.inGameAds);
    std::vector<std::string> asked;
    // Records each request as well as answering it, so the test can check both the placement and
    // that no request was made.
    scene.gun->inGameCountdown = [&](const std::string& placement) {
        asked.push_back(placement);
        return testCase.countdownAnswer;
    };
    scene.ShowGun();
    world.DragObject(*scene.gunObject, {kOnBody});
    ASSERT_TRUE(scene.gun->Landed());

    // Checks on both sides of the hand-over: with seconds = 2 the accessory must be inactive 1.9 s
    // after the slide and active at 2.1 s.
    world.Seconds(LevelGlueGun::kLandSeconds + testCase.seconds - 0.1);
    EXPECT_FALSE(scene.accessory->ActiveSelf());
    EXPECT_FLOAT_EQ(LevelWorld::Alpha(scene.accessoryPanel), 0);
    world.Seconds(0.2);
    EXPECT_TRUE(scene.accessory->ActiveSelf());
    EXPECT_TRUE(scene.accessoryHint->ActiveSelf());
    EXPECT_GT(LevelWorld::Alpha(scene.accessoryPanel), 0)
        << "LevelFun3 fades the accessory panel in";

    if (testCase.asked)
        EXPECT_EQ(asked, std::vector<std::string>{"GlueGunToPhone_end_inter"});
    else
        EXPECT_TRUE(asked.empty());
}

// A request needs FirstTime 1 and in-game adverts on. The first two rows would answer true, yet
// wait only 1 s because nobody asks; the wait becomes 2 s only when the request is made and
// answered true.
INSTANTIATE_TEST_SUITE_P(
    Cases, GlueHandOver,
    ::testing::Values(HandOverCase{"NewPlayer", 0, true, true, false, 1},
                      HandOverCase{"InGameAdsOff", 1, false, true, false, 1},
                      HandOverCase{"CountdownNotStarted", 1, true, false, true, 1},
                      HandOverCase{"CountdownStarted", 1, true, true, true, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlueGun, TheDropStaysOnThePhoneShrunkWhenTheGunFliesOff) {
    world.DragObject(*scene.gunObject, {kOnBody, kSpot}, false);
    world.Release();
    world.Seconds(LevelGlueGun::kLandSeconds);
    // Read before the gun leaves, since its scale returns to kGunRestScale afterwards; the drop is
    // compared with half of the size the gun had here.
    const float gunWorldScale = scene.gunObject->GetTransform().LossyScale().x;
    world.Seconds(LevelGlueGun::kHandOverSeconds + 0.1);

    ASSERT_TRUE(scene.accessory->ActiveSelf());
    // The drop must no longer be the gun's child, or it would move and rescale with the gun on its
    // way out.
    EXPECT_NE(scene.drop->GetTransform().Parent(), &scene.gunObject->GetTransform());
    ExpectNear(scene.drop->GetTransform().Position(), ToWorld(kLanding));
    // Shrunk to half in the gun's space, then kept at that size on its own.
    EXPECT_NEAR(scene.drop->GetTransform().LossyScale().x, 0.5f * gunWorldScale, 1e-4f);
    // The step's end is logged under two names that differ only in case, once each.
    EXPECT_EQ(world.EventCount("GlueGunToPhone_end"), 1);
    EXPECT_EQ(world.EventCount("glueguntophone_end"), 1);

    world.Seconds(LevelGlueGun::kLeaveSeconds + 0.1);
    ExpectNear(scene.GunLocal(), LevelGlueGun::kLeavePosition);
    EXPECT_FLOAT_EQ(scene.gunObject->GetTransform().LocalScale().x, kGunRestScale);
    ExpectNear(scene.drop->GetTransform().Position(), ToWorld(kLanding));
    EXPECT_FALSE(scene.hint->ActiveSelf());
}

TEST_F(GlueGun, HintSlidesFromTheGunToTheLandingAndStartsOver) {
    scene.gun->SetIndiPosition();
    ExpectNear(scene.hint->GetTransform().Position(), scene.GunWorld());
    EXPECT_FLOAT_EQ(LevelWorld::Alpha(scene.hint), 1);
    world.Seconds(LevelGlueGun::kHintSlideSeconds / 2);
    // Half of the slide time puts the hint at the midpoint between the gun's rest place and the
    // landing.
    ExpectNear(scene.hint->GetTransform().LocalPosition(), (kGunLocal + kLanding) * 0.5f, 2);
    world.Seconds(LevelGlueGun::kHintSlideSeconds / 2 + 0.05);
    // The tolerance is wide because the second run is already about 0.05 s old, so the hint has
    // moved on from its start.
    ExpectNear(scene.hint->GetTransform().LocalPosition(), kGunLocal, 40);
    EXPECT_FALSE(scene.hint->Get<Animator>()->Enabled()) << "the hint's own animator stays off";
}

TEST_F(GlueGun, ClosedGateHoldsPressAndDragButTheReleaseStillSendsItHome) {
    const Vec3 home = scene.GunLocal();
    VideoPanals::touch = false;
    world.DragObject(*scene.gunObject, {kOnBody});
    EXPECT_FALSE(scene.gun->Landed());
    ExpectNear(scene.GunLocal(), home);
    // The next press has to find the gun at rest, not still travelling.
    world.Seconds(LevelGlueGun::kHomeSeconds + 0.05);  // the release's trip home ends

    VideoPanals::touch = true;
    world.DragObject(*scene.gunObject, {kAway}, false);
    // Closing the gate in the middle of a drag leaves the gun at kAway while the finger goes on to
    // the body, so the release finds no contact and sends it home.
    VideoPanals::touch = false;
    world.MoveTo(kOnBody, 20);
    ExpectNear(scene.GunWorld(), kAway, 0.02f);
    world.Release();
    EXPECT_FALSE(scene.gun->Landed());
    world.Seconds(0.55);
    ExpectNear(scene.GunLocal(), home);
}

TEST_F(GlueGun, ControllerForbiddingMovesFreezesTheGun) {
    // The controller's own flag blocks the drag even though the input gate is not closed here.
    LevelScene::instance->move = false;
    const Vec3 home = scene.GunLocal();
    world.DragObject(*scene.gunObject, {kOnBody});
    EXPECT_FALSE(scene.gun->Landed());
    ExpectNear(scene.GunLocal(), home);
}

}  // namespace
}  // namespace cs::pattern_glue
