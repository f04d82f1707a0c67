// Spline paths and the follower: the curve goes through its points, the follower moves at its
// speed along the curve, ends exactly on the last point, and resets to its start offset.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplinePath.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

constexpr float kDt = 1.0f / 60;  // the test world's step, seconds

// Owns the world a test runs in; path and follower are borrowed pointers into objects that this
// world holds. Destroying the path object leaves path dangling, so it must not be read after that.
class SplineTest : public ::testing::Test {
protected:
    TestWorld w;
    SplinePath* path = nullptr;
    SplineFollower* follower = nullptr;

    // Builds a path object and a separate, unparented rider, so the follower can reach the path's
    // position only through its path pointer. No frame runs here, which lets a test set speed and
    // startOffset before the follower's first step.
    void Make(std::vector<Vec3> points, Vec3 pathAt = {}) {
        SceneObject& p = w.Create("Path");
        p.GetTransform().SetPosition(pathAt);
        path = &p.Add<SplinePath>();
        path->SetPoints(std::move(points));
        follower = &w.Create("Rider").Add<SplineFollower>();
        follower->path = path;
    }
};

TEST_F(SplineTest, TheCurvePassesThroughItsPointsInTheWorld) {
    Make({{0, 0, 0}, {1, 2, 0}, {3, 1, 0}, {4, 3, 0}}, {10, -1, 0});
    for (int i = 0; i < 4; ++i) {
        // With four points the parameter steps by a third per point: 0, 1/3, 2/3 and 1 land on
        // points 0 to 3, however long each piece is. Points() stays in the path's own space, so
        // the object's position is added by hand: (1, 2, 0) is expected at (11, 1, 0).
        Vec3 p = path->PointAtParameter(i / 3.0f);
        Vec3 expected = path->Points()[i] + Vec3(10, -1, 0);
        EXPECT_NEAR(p.x, expected.x, 1e-5f) << i;
        EXPECT_NEAR(p.y, expected.y, 1e-5f) << i;
    }
    // a bent curve is longer than its chords
    EXPECT_GT(path->Length(), std::sqrt(5.0f) + std::sqrt(5.0f) + std::sqrt(5.0f));
}

TEST_F(SplineTest, TheFollowerMovesAtItsSpeedAlongTheCurve) {
    Make({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    follower->speed = 1.5f;
    // 60 frames of 1/60 s make one second, so 1.5 units of a path 3 long: the follower is still
    // under way. On this straight line the distance travelled equals x.
    w.Frames(60);
    EXPECT_NEAR(follower->DistanceTravelled(), 1.5f, 1e-4f);
    EXPECT_NEAR(follower->GetTransform().Position().x, 1.5f, 1e-3f);

    follower->speed = 0;
    w.Frames(10);
    EXPECT_NEAR(follower->GetTransform().Position().x, 1.5f, 1e-3f);
    follower->speed = 1.5f;
    follower->SetEnabled(false);
    w.Frames(10);
    EXPECT_NEAR(follower->GetTransform().Position().x, 1.5f, 1e-3f);
}

TEST_F(SplineTest, TheFollowerEndsOnTheLastPointAndResetsToItsStartOffset) {
    Make({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    follower->speed = 50;
    follower->startOffset = 0.5f;
    // 50 units per second is about 0.83 a frame, so 2.5 in three frames, past two chords of length
    // 1 even before the offset. The overshoot must be cut to the last point, hence the exact
    // comparison.
    w.Frames(3);
    EXPECT_TRUE(follower->Completed());
    EXPECT_FALSE(follower->Running());
    EXPECT_EQ(follower->GetTransform().Position(), Vec3(1, 1, 0));

    follower->speed = 0;
    // No frame runs after Reset, so the checks show that Reset itself moves the transform and
    // clears the completed state.
    follower->Reset();
    EXPECT_TRUE(follower->Running());
    EXPECT_FALSE(follower->Completed());
    EXPECT_FLOAT_EQ(follower->DistanceTravelled(), 0.5f);
    EXPECT_NEAR(follower->GetTransform().Position().y, 0.5f, 0.01f);  // the curve bends a little
}

TEST_F(SplineTest, AMovedPathCarriesTheFollowerAlong) {
    Make({{0, 0, 0}, {2, 0, 0}});
    w.Frames(1);
    path->GetTransform().SetPosition({0, 3, 0});
    // The follower takes its place from the path's current transform; a world position kept from
    // the first frame would leave y at 0.
    w.Frames(1);
    EXPECT_NEAR(follower->GetTransform().Position().y, 3, 1e-5f);
}

TEST_F(SplineTest, AFollowerWithoutAUsablePathStaysPut) {
    Make({{5, 5, 0}});
    follower->GetTransform().SetPosition({1, 2, 0});
    follower->speed = 3;
    w.Frames(5);
    EXPECT_EQ(follower->GetTransform().Position(), Vec3(1, 2, 0));
    follower->path = nullptr;
    w.Frames(5);
    EXPECT_EQ(follower->GetTransform().Position(), Vec3(1, 2, 0));
}

TEST_F(SplineTest, APathDestroyedUnderItsFollowerStopsItAndSaysSoOnce) {
    Make({{0, 0, 0}, {4, 0, 0}});
    follower->speed = 1;
    w.Frames(30);
    w.engine().Destroy(&path->Object());
    w.Frames(1);  // the path goes at the end of this frame
    Vec3 at = follower->GetTransform().Position();
    ASSERT_GT(at.x, 0.4f);
    w.Frames(30);
    EXPECT_EQ(follower->GetTransform().Position(), at) << "it stands where the path left it";
    ASSERT_EQ(w.Errors().size(), 1u) << "once, not every frame";
    EXPECT_NE(w.Errors()[0].find("'Rider'"), std::string::npos) << w.Errors()[0];
    EXPECT_NE(w.Errors()[0].find("path is gone"), std::string::npos) << w.Errors()[0];

    // A new path puts it back to work; losing that one is news again.
    SplinePath& next = w.Create("Next").Add<SplinePath>();
    next.SetPoints({{0, 1, 0}, {4, 1, 0}});
    follower->path = &next;
    w.Frames(2);
    EXPECT_NEAR(follower->GetTransform().Position().y, 1, 1e-5f);
    w.engine().Destroy(&next.Object());
    w.Frames(2);
    EXPECT_EQ(w.Errors().size(), 2u);
}

TEST_F(SplineTest, AFollowerBuiltWithoutAPathIsReportedWhenItsSceneLoads) {
    w.engine().Scenes().Register("Ride", [](Engine& e) {
        SceneObject& cart = e.CreateObject("Cart");
        e.CreateObject("Rider", &cart.GetTransform()).Add<SplineFollower>();
    });
    w.engine().Scenes().Load("Ride");
    w.Frames(2);
    ASSERT_EQ(w.Errors().size(), 1u);
    EXPECT_EQ(w.Errors()[0], "scene 'Ride': object 'Cart/Rider': SplineFollower.path is not set");
}

TEST_F(SplineTest, APathGivenAtRunTimeIsRiddenFromTheStartOffset) {
    w.engine().Scenes().Register("Later", [](Engine& e) {
        e.CreateObject("Rider").Add<SplineFollower>().pathAtRunTime = true;
    });
    w.engine().Scenes().Load("Later");
    w.Frames(2);
    // The streamed Errors()[0] is evaluated only when the check fails, so an empty list is not
    // indexed.
    EXPECT_TRUE(w.Errors().empty()) << w.Errors()[0];

    // A follower that finished one path starts the next one over, wherever it stood.
    Make({{0, 0, 0}, {1, 0, 0}});
    follower->speed = 60;
    follower->startOffset = 0.25f;
    w.Frames(2);
    ASSERT_TRUE(follower->Completed());
    SplinePath& other = w.Create("Other").Add<SplinePath>();
    other.SetPoints({{0, 5, 0}, {4, 5, 0}});
    // At speed 0 the next frame shows the start offset itself: x is 0.25 on the new path, with no
    // travel added.
    follower->speed = 0;
    follower->SetPath(&other);
    EXPECT_TRUE(follower->Running());
    EXPECT_FALSE(follower->Completed());
    w.Frames(1);
    EXPECT_NEAR(follower->GetTransform().Position().x, 0.25f, 1e-4f);
    EXPECT_NEAR(follower->GetTransform().Position().y, 5, 1e-4f);
}

}  // namespace
}  // namespace cs
