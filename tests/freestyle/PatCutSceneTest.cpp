// The real "PatCutScene": on every case the cut goes all the way round (every point pink, the
// pattern clipped to the case, the cutter parked with a fresh drag tool); a release before
// the dock sends the cutter home while it touches nothing; a drag that docks ends there; a cut
// stopped before the gate never ends.
#include <gtest/gtest.h>

#include <string>

#include "freestyle/CutPatreanScene.h"
#include "freestyle/CutPointSc.h"
#include "freestyle/FreeStyleRig.h"
#include "level/ColorChange.h"
#include "level/DragCutter.h"
#include "level/collisionpath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/spline/SplineFollower.h"
#include "scenes/patcut/PatCutScene.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

constexpr float kSwipeSpeed = 7;  // what a swipe gives the follower, world units a second

struct PatCut {
    TestWorld w;
    CutPatreanScene* scene = nullptr;
    SceneObject* cutter = nullptr;
    SceneObject* trailing = nullptr;

    explicit PatCut(int caseNumber) {
        OpenFreeStyleScene(w, RegisterPatCutScene, "PatCutScene", caseNumber,
                           CutPatreanScene::kPatternPanel);
        scene = w.engine().FindBehaviour<CutPatreanScene>();
        cutter = w.Select("name:CoverCutter");
        trailing = scene ? scene->actualCutter.Get() : nullptr;
    }
    SceneObject& Cut(int c) { return *scene->Cuts[static_cast<size_t>(c)]; }
    SceneObject& Dock(int c) { return *Cut(c).Child(0); }
    SceneObject& Row(int c) { return *Cut(c).FindChild("PathPoints" + std::to_string(c)); }
    SplineFollower& Follower() { return *scene->Cutter; }
    Vec3 CutterAt() const { return cutter->GetTransform().Position(); }

    void PickPattern() {
        ASSERT_TRUE(w.Tap("name:Pattern1"));
        w.Seconds(0.3);  // the cutter fades in
    }
    void DragToDock(int c) {
        w.DragObject(*cutter, {Dock(c).GetTransform().Position()}, true, 30);
        w.Frames(2);
    }
};

TEST(PatCutSceneTest, OnEveryCaseTheCutGoesRoundAndClipsThePattern) {
    for (int c = 0; c < 6; ++c) {
        SCOPED_TRACE(c);
        PatCut play(c);
        ASSERT_NE(play.scene, nullptr);
        ASSERT_NE(play.cutter, nullptr);
        play.PickPattern();
        SpriteRenderer* pattern = play.w.Select("name:Pattren")->Get<SpriteRenderer>();
        EXPECT_EQ(pattern->GetMaskInteraction(), MaskInteraction::None) << "whole while chosen";
        play.DragToDock(c);
        ASSERT_EQ(play.cutter->Get<DragCutter>(), nullptr) << "docked";
        ASSERT_TRUE(play.trailing->ActiveSelf());

        play.Follower().speed = kSwipeSpeed;
        play.w.Seconds(4);

        SceneObject* done = play.w.Select("name:DonePanal");
        ASSERT_NE(done, nullptr) << "the end panel is up";
        EXPECT_EQ(pattern->GetMaskInteraction(), MaskInteraction::VisibleInsideMask);
        Transform& row = play.Row(c).GetTransform();
        ASSERT_GT(row.ChildCount(), 20);
        for (Transform* point : row.Children())
            EXPECT_EQ(point->Object().Get<SpriteRenderer>()->GetColor(), ColorChange::kReached)
                << point->Object().Name();
        EXPECT_FALSE(play.cutter->ActiveSelf());
        EXPECT_NE(play.cutter->Get<DragCutter>(), nullptr) << "parked with a new drag tool";
        EXPECT_NEAR(play.CutterAt().x, EndCut::kCutterRest.x, 1e-4f);
        EXPECT_NEAR(play.CutterAt().y, EndCut::kCutterRest.y, 1e-4f);
        EXPECT_FALSE(play.trailing->ActiveSelf());
        EXPECT_TRUE(play.w.Errors().empty()) << play.w.Errors()[0];
    }
}

TEST(PatCutSceneTest, ACutterLetGoBeforeTheDockFliesHomeTouchingNothing) {
    PatCut play(3);
    play.PickPattern();
    const Vec3 rest = play.CutterAt();
    play.w.DragObject(*play.cutter, {{-1.5f, -3, 0}}, true, 20);
    BoxCollider* press = play.cutter->Get<BoxCollider>();
    BoxCollider* blade = play.trailing->Get<BoxCollider>();
    EXPECT_FALSE(press->Enabled());
    EXPECT_FALSE(blade->Enabled());
    play.w.Seconds(0.85);
    EXPECT_NEAR(play.CutterAt().x, rest.x, 1e-4f);
    EXPECT_NEAR(play.CutterAt().y, rest.y, 1e-4f);
    EXPECT_TRUE(press->Enabled());
    EXPECT_TRUE(blade->Enabled());
    EXPECT_NE(play.cutter->Get<DragCutter>(), nullptr);
    EXPECT_FALSE(play.Dock(3).Get<collisionpath>()->Docked());
}

TEST(PatCutSceneTest, ADragThatDocksEndsThereAndTheCutterStaysOnThePath) {
    PatCut play(1);
    play.PickPattern();
    const Vec3 dock = play.Dock(1).GetTransform().Position();
    // Onto the dock and on past it, then let go. The finger going on is a swipe now: the
    // cutter rides the path, and the release stops it there instead of sending it home.
    play.w.DragObject(*play.cutter, {dock, {2, 3, 0}}, true, 30);
    EXPECT_TRUE(play.Dock(1).Get<collisionpath>()->Docked());
    EXPECT_TRUE(play.Follower().Enabled());
    EXPECT_EQ(play.cutter->Get<DragCutter>(), nullptr);
    const Vec3 stopped = play.CutterAt();
    play.w.Seconds(1);
    EXPECT_EQ(play.CutterAt(), stopped);
    const Vec3 onPath = play.Follower().path->PointAtDistance(play.Follower().DistanceTravelled());
    EXPECT_NEAR(stopped.x, onPath.x, 1e-4f);
    EXPECT_NEAR(stopped.y, onPath.y, 1e-4f);
    EXPECT_GT(Distance(stopped, EndCut::kCutterRest), 1) << "not back at its rest";
    EXPECT_TRUE(play.w.Errors().empty()) << play.w.Errors()[0];
}

TEST(PatCutSceneTest, ACutStoppedBeforeTheGateNeverEnds) {
    PatCut play(0);
    play.PickPattern();
    play.DragToDock(0);
    play.Follower().speed = kSwipeSpeed;
    play.w.Seconds(0.5);  // a quarter of the way round
    play.Follower().speed = 0;
    play.w.Seconds(2);
    EXPECT_EQ(play.w.Select("name:DonePanal"), nullptr);
    EXPECT_EQ(play.w.Select("name:EndCut0"), nullptr) << "not armed";
    EXPECT_NE(play.w.Select("name:CutPoint0"), nullptr) << "the gate still waits";
}

}  // namespace
}  // namespace cs
