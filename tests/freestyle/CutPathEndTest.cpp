// The gate and the end of a cut path: the end cannot fire until the cutter has passed the
// gate; the end masks the pattern, switches its lists in order, slides the panel out and
// parks the cutter's carrier at its rest pose with a new drag tool.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "freestyle/CutPointSc.h"
#include "level/DragCutter.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplinePath.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

// Notes the order in which objects are switched.
class SwitchLog : public Behaviour {
public:
    // The list is borrowed, not owned, so it must outlive the object this sits on.
    explicit SwitchLog(std::vector<std::string>& into) : log(&into) {}
    std::vector<std::string>* log;
    void OnEnabled() override { log->push_back("on " + Object().Name()); }
    void OnDisabled() override { log->push_back("off " + Object().Name()); }
};

// Gate at x = 3, end at x = 6, and the cutter waiting above both at y = 5. The end starts
// inactive, and the gate holds the reference that turns it on.
class CutPathEndTest : public ::testing::Test {
protected:
    std::vector<std::string> switched;  // outlives the world, whose objects write to it
    TestWorld w;
    SceneObject* gate = nullptr;
    SceneObject* end = nullptr;
    EndCut* endCut = nullptr;
    SceneObject* carrier = nullptr;
    SplineFollower* follower = nullptr;
    SpriteRenderer* pattern = nullptr;
    SceneObject* panel = nullptr;
    SceneObject* cutter = nullptr;

    CutPathEndTest() {
        SplinePath& path = w.Create("Path").Add<SplinePath>();
        path.SetPoints({{0, 0, 0}, {10, 0, 0}});
        carrier = &w.Create("Carrier");
        follower = &carrier->Add<SplineFollower>();
        follower->path = &path;
        // An offset other than zero lets the test tell a follower put back to its start from one
        // merely set to zero.
        follower->startOffset = 1;

        pattern = &w.Create("Pattern").Add<SpriteRenderer>();
        SceneObject& canvas = w.Create("Canvas");
        // At this scale a local unit is a hundredth of a world unit, so a panel slid to the right
        // number in world space would fail the check on its local position.
        canvas.GetTransform().SetLocalScale({0.01f, 0.01f, 1});
        panel = &w.Create("Panel", &canvas);

        end = &w.Create("End");
        end->GetTransform().SetPosition({6, 0, 0});
        end->Add<BoxCollider>().SetTrigger(true);
        endCut = &end->Add<EndCut>();
        endCut->Patrrans = pattern;
        endCut->panal = panel;
        // The carrier must come first: the end takes disables[0] as the object to park, and the
        // remaining entries are just switched off.
        endCut->disables = {carrier};
        for (const char* name : {"ShowA", "ShowB"}) {
            SceneObject& o = w.Create(name);
            // Switched off before the log is added, so the end has something to turn on.
            o.SetActive(false);
            o.Add<SwitchLog>(switched);
            endCut->enables.emplace_back(&o);
        }
        SceneObject& hideMe = w.Create("HideMe");
        hideMe.Add<SwitchLog>(switched);
        endCut->disables.emplace_back(&hideMe);
        // Left off so that only the gate can arm it.
        end->SetActive(false);

        gate = &w.Create("Gate");
        gate->GetTransform().SetPosition({3, 0, 0});
        gate->Add<BoxCollider>().SetTrigger(true);
        gate->Add<CutPointSc>().EndPoint = end;

        cutter = &w.Create("Cutter");
        cutter->SetTag("Cut");
        cutter->GetTransform().SetPosition({0, 5, 0});
        cutter->Add<BoxCollider>().SetSize({0.5f, 0.5f});
        w.Frames(2);
        // Drops whatever was noted while the scene was built, so the list holds only what the test
        // itself causes.
        switched.clear();
    }

    // Sets the position outright instead of sliding, so going from x = 0 to 6 does not touch the
    // gate at 3 on the way.
    void CutterTo(float x) {
        cutter->GetTransform().SetPosition({x, 0, 0});
        w.Frames(2);
    }
};

TEST_F(CutPathEndTest, TheEndFiresOnlyAfterTheGateAndParksTheCutter) {
    CutterTo(6);  // straight to the end: it is not armed yet
    EXPECT_FALSE(end->ActiveSelf());
    EXPECT_EQ(pattern->GetMaskInteraction(), MaskInteraction::None);

    CutterTo(3);
    EXPECT_TRUE(end->ActiveSelf());
    EXPECT_FALSE(gate->ActiveSelf()) << "the gate fires once";
    // Drives the follower beyond its offset of 1, so that the return to 1 checked below is a real
    // change.
    follower->speed = 30;
    w.Frames(5);
    ASSERT_GT(follower->DistanceTravelled(), 1);

    CutterTo(6);
    EXPECT_EQ(pattern->GetMaskInteraction(), MaskInteraction::VisibleInsideMask);
    // The enables go first, in list order, and then the disables. The carrier is switched off too
    // but has no log, so it does not appear.
    EXPECT_EQ(switched, (std::vector<std::string>{"on ShowA", "on ShowB", "off HideMe"}));
    EXPECT_FALSE(carrier->ActiveSelf());
    EXPECT_FALSE(end->ActiveSelf());
    // The follower is put back to its start as if still running, yet disabled, so that it cannot
    // pull the carrier off the rest pose.
    EXPECT_FALSE(follower->Enabled());
    EXPECT_TRUE(follower->Running());
    EXPECT_FALSE(follower->Completed());
    EXPECT_FLOAT_EQ(follower->DistanceTravelled(), 1);
    ASSERT_NE(carrier->Get<DragCutter>(), nullptr);
    EXPECT_NEAR(carrier->GetTransform().Position().x, EndCut::kCutterRest.x, 1e-5f);
    EXPECT_NEAR(carrier->GetTransform().Position().y, EndCut::kCutterRest.y, 1e-5f);
    EXPECT_NEAR(carrier->GetTransform().Rotation(), EndCut::kCutterRestRotation, 1e-4f);

    // Long enough for the panel's slide to finish, as it moves over time and not at once.
    w.Seconds(0.75);
    EXPECT_NEAR(panel->GetTransform().LocalPosition().y, EndCut::kPanelLocalY, 1e-3f);
    // The new drag tool waits for its object to come back, then rests where it was parked.
    carrier->SetActive(true);
    w.Frames(2);
    EXPECT_NEAR(carrier->Get<DragCutter>()->startposition.x, EndCut::kCutterRest.x, 1e-5f);
    EXPECT_NEAR(carrier->GetTransform().Position().x, EndCut::kCutterRest.x, 1e-5f)
        << "the disabled follower leaves it there";
    // The message after << is evaluated only when the check fails, so Errors()[0] is not read from
    // an empty list.
    EXPECT_TRUE(w.Errors().empty()) << w.Errors()[0];
}

TEST_F(CutPathEndTest, OtherTagsNeitherArmNorEnd) {
    cutter->SetTag("DragCutter");
    CutterTo(3);
    EXPECT_FALSE(end->ActiveSelf());
    EXPECT_TRUE(gate->ActiveSelf());
    // Turned on by hand, so the second half tests the end's own check of the tag and not just that
    // the gate failed to arm it.
    end->SetActive(true);
    w.Frames(1);
    CutterTo(6);
    EXPECT_TRUE(end->ActiveSelf());
    EXPECT_EQ(pattern->GetMaskInteraction(), MaskInteraction::None);
}

TEST_F(CutPathEndTest, AnEndWithNothingToDisableDoesTheRestAndSaysSo) {
    // Without disables[0] there is no carrier to park: no drag tool is added and one error names
    // the empty slot, but the pattern, the enables and the end's own switching off still happen.
    endCut->disables.clear();
    CutterTo(3);
    CutterTo(6);
    EXPECT_EQ(pattern->GetMaskInteraction(), MaskInteraction::VisibleInsideMask);
    EXPECT_EQ(switched, (std::vector<std::string>{"on ShowA", "on ShowB"}));
    EXPECT_FALSE(end->ActiveSelf());
    EXPECT_EQ(carrier->Get<DragCutter>(), nullptr);
    ASSERT_EQ(w.Errors().size(), 1u);
    EXPECT_NE(w.Errors()[0].find("EndCut on 'End': disables[0]"), std::string::npos)
        << w.Errors()[0];
}

}  // namespace
}  // namespace cs
