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

class GlueGun : public ::testing::Test {
protected:
    void SetUp() override {
        s.spot->SetActive(true);
        s.ShowGun();
    }
    LevelWorld w;
    Scene s{w};
};

TEST_F(GlueGun, TouchingTheGlueSpotOverTheBodyLandsBeforeTheRelease) {
    w.DragObject(*s.gunObj, {kOnBody, kSpot}, false);
    EXPECT_TRUE(s.gun->Landed());
    EXPECT_FALSE(s.gunHand->ActiveSelf());
    w.Seconds(0.55);
    ExpectNear(s.GunLocal(), kLanding);

    w.MoveTo(kAway, 10);  // the finger goes on; the gun stays
    ExpectNear(s.GunLocal(), kLanding);
    w.Release();
    w.Seconds(0.3);
    ExpectNear(s.GunLocal(), kLanding);
}

TEST_F(GlueGun, ReleaseOverTheBodyLandsWithoutTheGlueSpot) {
    w.DragObject(*s.gunObj, {kOnBody});
    EXPECT_TRUE(s.gun->Landed());
    w.Seconds(0.55);
    ExpectNear(s.GunLocal(), kLanding);
}

TEST_F(GlueGun, ReleaseAwayFromTheBodySendsItHomeAndShowsTheHintAgain) {
    const Vec3 home = s.GunLocal();
    w.DragObject(*s.gunObj, {kBodyCentre, kAway}, false);
    EXPECT_FALSE(s.hint->ActiveSelf()) << "the hint hides while the gun is held";
    w.Release();
    EXPECT_FALSE(s.gun->Landed());
    w.Seconds(0.4);
    EXPECT_FALSE(s.hint->ActiveSelf()) << "shown only when the gun is home";
    w.Seconds(0.15);
    ExpectNear(s.GunLocal(), home);
    EXPECT_FLOAT_EQ(s.gunObj->GetTransform().LocalScale().x, kGunRestScale);
    EXPECT_TRUE(s.hint->ActiveSelf());

    w.DragObject(*s.gunObj, {kOnBody});  // and it can still be landed afterwards
    EXPECT_TRUE(s.gun->Landed());
}

TEST_F(GlueGun, GlueSpotBeforeTheBodyDoesNotStopTheGun) {
    s.spot->GetTransform().SetPosition(kAway);  // a spot placed off the body
    w.DragObject(*s.gunObj, {kAway, kAway + Vec3{0.3f, -0.6f, 0}}, false);
    EXPECT_FALSE(s.gun->Landed());
    ExpectNear(s.GunWorld(), kAway + Vec3{0.3f, -0.6f, 0}, 0.02f);
    w.MoveTo(kOnBody, 20);
    w.Release();
    EXPECT_TRUE(s.gun->Landed());
}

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
    const HandOverCase& c = GetParam();
    LevelWorld w;
    Scene s(w);
    w.store().SetInt("FirstTime", c.firstTime);
    GameManager::Instance->SetIsInGameAdsOn(c.inGameAds);
    std::vector<std::string> asked;
    s.gun->inGameCountdown = [&](const std::string& placement) {
        asked.push_back(placement);
        return c.countdownAnswer;
    };
    s.ShowGun();
    w.DragObject(*s.gunObj, {kOnBody});
    ASSERT_TRUE(s.gun->Landed());

    w.Seconds(LevelGlueGun::kLandSeconds + c.seconds - 0.1);
    EXPECT_FALSE(s.accessory->ActiveSelf());
    EXPECT_FLOAT_EQ(LevelWorld::Alpha(s.accessoryPanel), 0);
    w.Seconds(0.2);
    EXPECT_TRUE(s.accessory->ActiveSelf());
    EXPECT_TRUE(s.accessoryHint->ActiveSelf());
    EXPECT_GT(LevelWorld::Alpha(s.accessoryPanel), 0) << "LevelFun3 fades the accessory panel in";

    if (c.asked)
        EXPECT_EQ(asked, std::vector<std::string>{"GlueGunToPhone_end_inter"});
    else
        EXPECT_TRUE(asked.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GlueHandOver,
    ::testing::Values(HandOverCase{"NewPlayer", 0, true, true, false, 1},
                      HandOverCase{"InGameAdsOff", 1, false, true, false, 1},
                      HandOverCase{"CountdownNotStarted", 1, true, false, true, 1},
                      HandOverCase{"CountdownStarted", 1, true, true, true, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GlueGun, TheDropStaysOnThePhoneShrunkWhenTheGunFliesOff) {
    w.DragObject(*s.gunObj, {kOnBody, kSpot}, false);
    w.Release();
    w.Seconds(LevelGlueGun::kLandSeconds);
    const float gunWorldScale = s.gunObj->GetTransform().LossyScale().x;
    w.Seconds(LevelGlueGun::kHandOverSeconds + 0.1);

    ASSERT_TRUE(s.accessory->ActiveSelf());
    EXPECT_NE(s.drop->GetTransform().Parent(), &s.gunObj->GetTransform());
    ExpectNear(s.drop->GetTransform().Position(), ToWorld(kLanding));
    // Shrunk to half in the gun's space, then kept at that size on its own.
    EXPECT_NEAR(s.drop->GetTransform().LossyScale().x, 0.5f * gunWorldScale, 1e-4f);
    EXPECT_EQ(w.EventCount("GlueGunToPhone_end"), 1);
    EXPECT_EQ(w.EventCount("glueguntophone_end"), 1);

    w.Seconds(LevelGlueGun::kLeaveSeconds + 0.1);
    ExpectNear(s.GunLocal(), LevelGlueGun::kLeavePosition);
    EXPECT_FLOAT_EQ(s.gunObj->GetTransform().LocalScale().x, kGunRestScale);
    ExpectNear(s.drop->GetTransform().Position(), ToWorld(kLanding));
    EXPECT_FALSE(s.hint->ActiveSelf());
}

TEST_F(GlueGun, HintSlidesFromTheGunToTheLandingAndStartsOver) {
    s.gun->SetIndiPosition();
    ExpectNear(s.hint->GetTransform().Position(), s.GunWorld());
    EXPECT_FLOAT_EQ(LevelWorld::Alpha(s.hint), 1);
    w.Seconds(LevelGlueGun::kHintSlideSeconds / 2);
    ExpectNear(s.hint->GetTransform().LocalPosition(), (kGunLocal + kLanding) * 0.5f, 2);
    w.Seconds(LevelGlueGun::kHintSlideSeconds / 2 + 0.05);
    ExpectNear(s.hint->GetTransform().LocalPosition(), kGunLocal, 40);
    EXPECT_FALSE(s.hint->Get<Animator>()->Enabled()) << "the hint's own animator stays off";
}

TEST_F(GlueGun, ClosedGateHoldsPressAndDragButTheReleaseStillSendsItHome) {
    const Vec3 home = s.GunLocal();
    VideoPanals::touch = false;
    w.DragObject(*s.gunObj, {kOnBody});
    EXPECT_FALSE(s.gun->Landed());
    ExpectNear(s.GunLocal(), home);
    w.Seconds(LevelGlueGun::kHomeSeconds + 0.05);  // the release's trip home ends

    VideoPanals::touch = true;
    w.DragObject(*s.gunObj, {kAway}, false);
    VideoPanals::touch = false;
    w.MoveTo(kOnBody, 20);
    ExpectNear(s.GunWorld(), kAway, 0.02f);
    w.Release();
    EXPECT_FALSE(s.gun->Landed());
    w.Seconds(0.55);
    ExpectNear(s.GunLocal(), home);
}

TEST_F(GlueGun, ControllerForbiddingMovesFreezesTheGun) {
    LevelScene::instance->move = false;
    const Vec3 home = s.GunLocal();
    w.DragObject(*s.gunObj, {kOnBody});
    EXPECT_FALSE(s.gun->Landed());
    ExpectNear(s.GunLocal(), home);
}

}  // namespace
}  // namespace cs::pattern_glue
