// The one-line behaviours: panels handing over at a press, objects hidden or shown as others
// come and go, the loading cover, and the two spline helpers.
#include <gtest/gtest.h>

#include "menus/SmallBehaviours.h"
#include "platform/physics/BoxCollider.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplinePath.h"
#include "testworld/Expect.h"
#include "testworld/LevelWorld.h"

namespace cs {
namespace {

// Checks small scene behaviours one at a time, with no shared fixture: a test creates its own
// LevelWorld, wires a few objects and triggers the behaviour by a tap, a change of visibility, a
// named operation or one frame. Results are read from the objects' own active flags, the spline
// points and the world's error list. Fields are filled before the trigger, because the behaviours
// act on them at that moment.
TEST(SmallBehaviours, APressOnTheHeadHandsOverToTheNextPanel) {
    LevelWorld world;
    SceneObject& mine = world.Create("Panel1");
    SceneObject& next = world.Create("Panel2");
    next.SetActive(false);
    SceneObject& head = world.Create("Head", &mine);
    head.Add<BoxCollider>();
    auto& pops = head.Add<Headpops>();
    pops.mypanal = &mine;
    pops.nextpanal = &next;
    // The head was never moved, so a tap at the origin lands on its collider.
    world.TapAt({0, 0, 0});
    EXPECT_FALSE(mine.ActiveSelf());
    EXPECT_TRUE(next.ActiveSelf());
}

TEST(SmallBehaviours, ShowingAndHidingCarryOverToTheirObjects) {
    LevelWorld world;
    SceneObject& first = world.Create("First");
    SceneObject& sound = world.Create("Sound");
    SceneObject& hider = world.Create("Hider");
    // Hidden while the behaviour is added and wired, so SetActive(true) fires it with both fields
    // already filled.
    hider.SetActive(false);
    auto& disable = hider.Add<DisableObj>();
    disable.First = &first;
    disable.snd = &sound;
    hider.SetActive(true);
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_FALSE(sound.ActiveSelf());

    SceneObject& change = world.Create("ChangeBtn");
    change.SetActive(false);
    SceneObject& buttons = world.Create("Buttons");
    buttons.Add<HideBtns>().ChangeBtn = &change;
    // The opposite direction: here hiding the object is the trigger, and ChangeBtn appears because
    // of it.
    buttons.SetActive(false);
    EXPECT_TRUE(change.ActiveSelf());

    SceneObject& items = world.Create("Items");
    items.SetActive(false);
    SceneObject& cover = world.Create("Loading");
    SceneObject& animated = world.Create("Animated");
    auto& event = animated.Add<menus::AnimationEvent>();
    event.itemsPanel = &items;
    event.loading = &cover;
    // The type name is expected without its menus namespace.
    EXPECT_EQ(event.TypeName(), "AnimationEvent");
    event.CallOperation("RemoveLoading");
    EXPECT_TRUE(items.ActiveSelf());
    EXPECT_FALSE(cover.ActiveSelf());
    EXPECT_TRUE(world.Errors().empty());
}

TEST(SmallBehaviours, EnableOnClickFindsHiddenObjectsByNameAndNamesAMissingOne) {
    LevelWorld world;
    SceneObject& parent = world.Create("Menu");
    SceneObject& hidden = world.Create("Settings", &parent);
    hidden.SetActive(false);
    // The target and its parent are both inactive, so a search limited to active objects would
    // miss it. ActiveSelf then reads the target's own flag, whatever its parent shows.
    parent.SetActive(false);
    auto& enable = world.Create("Button").Add<EnableFun>();

    enable.CallOperation("EnableOnClick", std::string("Settings"));
    EXPECT_TRUE(hidden.ActiveSelf());
    EXPECT_TRUE(world.Errors().empty());

    enable.CallOperation("EnableOnClick", std::string("Nowhere"));
    ASSERT_EQ(world.Errors().size(), 1u);
    EXPECT_NE(world.Errors()[0].find("Nowhere"), std::string::npos);
}

TEST(SmallBehaviours, TestSplitsTheFirstSegmentBetweenThePathAndItsCopy) {
    LevelWorld world;
    SceneObject& holder = world.Create("Path");
    holder.GetTransform().SetPosition({1, 1, 0});
    auto& path = holder.Add<SplinePath>();
    path.SetPoints({{0, 0, 0}, {2, 2, 0}, {4, 0, 0}});
    // The three points are sampled before the Tester exists, because its first frame rewrites the
    // path. Three control points make two segments, so parameter 0.5 is the end of the first and
    // 0.25 its middle.
    const Vec3 start = path.PointAtParameter(0);
    const Vec3 middle = path.PointAtParameter(0.25f);  // half way along the first of two
    const Vec3 end = path.PointAtParameter(0.5f);
    // Qualified because a TEST body belongs to a class derived from testing::Test, whose name
    // would otherwise hide cs::Test.
    world.Create("Tester").Add<cs::Test>().Spline = &path;
    world.Frames(1);

    cs::Test* test = world.engine().FindBehaviour<cs::Test>();
    ASSERT_TRUE(test->copy);
    // Two points each means one segment each: the old 0 to 0.25 now spans 0 to 1 on the path, and
    // 0.25 to 0.5 spans 0 to 1 on the copy. The old second segment is in neither.
    ASSERT_EQ(path.Points().size(), 2u);
    ASSERT_EQ(test->copy->Points().size(), 2u);
    ExpectNear(path.PointAtParameter(0), start, "the path starts where it did");
    ExpectNear(path.PointAtParameter(1), middle, "and ends in the segment's middle");
    ExpectNear(test->copy->PointAtParameter(0), middle, "the copy goes on from there");
    ExpectNear(test->copy->PointAtParameter(1), end, "to the segment's end");
}

TEST(SmallBehaviours, Test2StartsTheFollowerWhereItsSpeedTakesItIn3Point4Seconds) {
    LevelWorld world;
    auto& path = world.Create("Path").Add<SplinePath>();
    path.SetPoints({{0, 0, 0}, {10, 0, 0}});
    SceneObject& rider = world.Create("Rider");
    auto& follower = rider.Add<SplineFollower>();
    follower.path = &path;
    follower.speed = 2;
    follower.SetEnabled(false);  // held still so only the placement shows
    auto& test = world.Create("Tester").Add<Test2>();
    test.m_reparam = &path;
    test.m_splineFollow = &follower;
    world.Frames(1);
    // Speed 2 for 3.4 seconds gives 2 * 3.4 = 6.8, which on a straight path of length 10 along x
    // puts the rider at x = 6.8.
    EXPECT_FLOAT_EQ(follower.startOffset, 6.8f);
    ExpectNear(rider.GetTransform().Position(), {6.8f, 0, 0});
}

}  // namespace
}  // namespace cs
