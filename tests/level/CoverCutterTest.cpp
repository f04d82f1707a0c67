// The cover cutter: the drag tool and its flight home, the dock that starts the cut, the path
// points that turn pink as the cutter passes, the path's white reset and the "White" remover.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/FirebaseInitialize.h"
#include "ads/GameAnalytics.h"
#include "ads/VideoPanals.h"
#include "gestures/DragGen.h"
#include "level/ColorChange.h"
#include "level/CutterSource.h"
#include "level/DragCutter.h"
#include "level/collisionpath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/AnalyticsLog.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplinePath.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

// Stands in for the pattern cut scene's controller.
class FakeCutScene : public Behaviour, public CutterSource {
public:
    // Held as a handle and resolved on each call, so ActualCutter() answers with what the handle
    // gives at that moment. DragCutterTest fills it in its constructor.
    Handle<SceneObject> cutter;
    SceneObject* ActualCutter() const override { return cutter.Get(); }
};

// Walks the analytics log from front to back and keeps one channel per matching event. Comparing
// the result with a literal vector therefore checks the number of reports and their order
// together. A name that was not logged gives an empty vector.
std::vector<std::string> EventsNamed(TestWorld& w, const std::string& name) {
    std::vector<std::string> channels;
    for (const AnalyticsEvent& e : w.engine().System<AnalyticsLog>().Events())
        if (e.name == name) channels.push_back(e.channel);
    return channels;
}

class DragCutterTest : public ::testing::Test {
protected:
    TestWorld w;
    SceneObject* panel = nullptr;
    SceneObject* tool = nullptr;
    SceneObject* actual = nullptr;
    SceneObject* hint = nullptr;
    DragCutter* drag = nullptr;

    DragCutterTest() {
        w.Create("FirebaseInitialize").Add<FirebaseInitialize>();
        actual = &w.Create("ActualCutter");
        actual->Add<BoxCollider>();
        // The tests of this fixture leave actualCutter on their DragCutters unset, so finding
        // `actual` there later shows that it came through this controller.
        w.Create("CutScene").Add<FakeCutScene>().cutter = actual;

        // The cutter rests in a moved, scaled panel: its rest position is local.
        panel = &w.Create("Panel");
        panel->GetTransform().SetPosition({1, -2, 0});
        panel->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
        tool = &w.Create("Cutter", panel);
        tool->SetTag(DragCutter::kTag);
        tool->GetTransform().SetLocalPosition({2, 2, 0});
        tool->Add<BoxCollider>().SetSize({2, 2});
        tool->Add<SpriteRenderer>();
        hint = &w.Create("Hint");
        drag = &tool->Add<DragCutter>();
        drag->Indicator = hint;
        drag->inpanal = true;
        // The tool's local scale starts at 1, so a later reading of 0.8 can only come from an
        // accepted press.
        drag->ScaleTo = {0.8f, 0.8f, 1};
        // One frame lets DragCutter start with the fields set above. After it the local rest
        // position is stored and the start events are logged, and the test bodies rely on both.
        w.Frames(1);
    }
    // The gate is a static flag shared by every test in the process. Resetting it in the
    // destructor reopens it even when a test that closed it stops at a failed check.
    ~DragCutterTest() override { VideoPanals::touch = true; }

    Vec3 RestWorld() const { return {2, -1, 0}; }  // (1, -2) + 0.5 * (2, 2)
    // True only when both colliders are on, so a false result says that at least one is off, not
    // which one. Where both must be off, the tests check them separately.
    bool CollidersOn() const {
        return tool->Get<BoxCollider>()->Enabled() && actual->Get<BoxCollider>()->Enabled();
    }
};

TEST_F(DragCutterTest, APressGrowsTheCutterTheDragMovesItAndTheReleaseFliesItHome) {
    EXPECT_EQ(drag->actualCutter.Get(), actual);  // taken from the scene's controller
    EXPECT_EQ(drag->startposition, (Vec3{2, 2, 0}));
    // The order matters here: firebase is reported first at the start, while the end events
    // checked further down come in the reverse order.
    EXPECT_EQ(EventsNamed(w, "cover_cutter_start"),
              (std::vector<std::string>{"firebase", GameAnalytics::kChannel}));

    w.PressAt(RestWorld());
    EXPECT_FALSE(hint->ActiveSelf());
    w.MoveTo({-1, 3, 0}, 10);
    Vec3 held = tool->GetTransform().Position();
    EXPECT_NEAR(held.x, -1, 1e-3f);
    EXPECT_NEAR(held.y, 3 + 3 / kScreenPixelsPerUnit, 1e-3f);  // 3 pixels above the grab
    // The half second gives the scaling begun by the press time to finish. The finger is still
    // down, so the value read next owes nothing to the release.
    w.Seconds(0.5);                                            // held still
    EXPECT_NEAR(tool->GetTransform().LocalScale().x, 0.8f, 1e-4f);

    w.Release();
    EXPECT_FALSE(tool->Get<BoxCollider>()->Enabled());
    EXPECT_FALSE(actual->Get<BoxCollider>()->Enabled());
    // The two waits bracket the flight: at 0.7 s the colliders must not both be on yet, at 0.85 s
    // the cutter must be home with both on. A change to the flight time has to stay between these
    // bounds or move them.
    w.Seconds(0.7);
    EXPECT_FALSE(CollidersOn()) << "still on its way home";
    w.Seconds(0.15);
    Vec3 home = tool->GetTransform().Position();
    EXPECT_NEAR(home.x, RestWorld().x, 1e-4f);
    EXPECT_NEAR(home.y, RestWorld().y, 1e-4f);
    EXPECT_TRUE(CollidersOn());
    EXPECT_NEAR(tool->GetTransform().LocalScale().x, 0.8f, 1e-4f) << "the scale is not restored";
    EXPECT_TRUE(w.Errors().empty());
}

TEST_F(DragCutterTest, APressRefusedByTheGateLeavesTheDragsWithoutEffect) {
    // The gate is shut only for the press and opens again before the drag. With the gate open
    // during the moves, the cutter can stay put only because a drag needs an accepted press before
    // it.
    VideoPanals::touch = false;
    w.PressAt(RestWorld());
    VideoPanals::touch = true;  // the panel closes while the finger is still down
    w.MoveTo({-1, 3, 0}, 10);
    EXPECT_NEAR(tool->GetTransform().Position().x, RestWorld().x, 1e-4f);
    EXPECT_NEAR(tool->GetTransform().Position().y, RestWorld().y, 1e-4f);
    EXPECT_TRUE(hint->ActiveSelf());
    EXPECT_NEAR(tool->GetTransform().LocalScale().x, 1, 1e-4f);
}

TEST_F(DragCutterTest, RemovedOnItsWayHomeTheCutterNeverSwitchesItsCollidersBackOn) {
    w.PressAt(RestWorld());
    w.MoveTo({-1, 3, 0}, 5);
    w.Release();
    w.Seconds(0.3);
    // Destroys the DragCutter component, not its object, so the tool and its collider can still be
    // inspected. The waits add up to 1.3 s after the release, well past the 0.85 s by which an
    // undisturbed flight has switched the colliders on.
    w.engine().Destroy(drag);
    w.Frames(1);
    w.Seconds(1.0);
    EXPECT_FALSE(tool->Get<BoxCollider>()->Enabled());
    EXPECT_FALSE(actual->Get<BoxCollider>()->Enabled());
    // Removing the component is what reports the end, once on each channel.
    EXPECT_EQ(EventsNamed(w, "cover_cutter_end"),
              (std::vector<std::string>{GameAnalytics::kChannel, "firebase"}));
}

TEST_F(DragCutterTest, ACutterAddedAtRunTimeStartsLikeAPlacedOne) {
    SceneObject& parked = w.Create("Parked");
    // Deactivated before DragCutter is added, so the component cannot start in the two frames that
    // follow. The 2 events counted then belong to the fixture's own cutter; activation adds one
    // per channel, which makes 4.
    parked.SetActive(false);
    parked.GetTransform().SetPosition({1.5f, 0.5f, 0});
    parked.Add<BoxCollider>();
    auto& late = parked.Add<DragCutter>();
    w.Frames(2);
    EXPECT_EQ(EventsNamed(w, "cover_cutter_start").size(), 2u) << "not before it is active";
    parked.SetActive(true);
    w.Frames(1);
    EXPECT_EQ(EventsNamed(w, "cover_cutter_start").size(), 4u);
    EXPECT_EQ(late.actualCutter.Get(), actual);
    // This object has no parent, so its local rest position equals the world position set above.
    EXPECT_EQ(late.startposition, (Vec3{1.5f, 0.5f, 0}));
}

// The dock: a guide on a path, the visible cutter waiting, the pieces docking shows.
class DockTest : public ::testing::Test {
protected:
    TestWorld w;
    SceneObject* guide = nullptr;
    SceneObject* trailing = nullptr;
    SceneObject* cutter = nullptr;
    collisionpath* dock = nullptr;
    SceneObject *hand = nullptr, *screen = nullptr, *gate = nullptr, *infinity = nullptr;
    SceneObject *contact = nullptr, *panel = nullptr;

    DockTest() {
        SplinePath& path = w.Create("Path").Add<SplinePath>();
        // The path runs straight up from y = 0 to y = 4, so a guide's progress can be read from
        // its y alone.
        path.SetPoints({{0, 0, 0}, {0, 4, 0}});
        guide = &w.Create("Guide");
        // A tinted, fully opaque colour lets a test tell fading the guide out apart from
        // overwriting its colour.
        guide->Add<SpriteRenderer>().SetColor({1, 0.5f, 0.5f, 1});
        auto& follower = guide->Add<SplineFollower>();
        follower.path = &path;
        // Switched off here so that finding it enabled later proves that docking started the
        // guide.
        follower.SetEnabled(false);
        trailing = &w.Create("ActualComb");
        trailing->SetActive(false);
        hand = &w.Create("Hand");
        screen = &w.Create("DragingScreen");
        gate = &w.Create("CutPoint");
        infinity = &w.Create("Infinity");
        contact = &w.Create("Contact");
        panel = &w.Create("Panal");
        for (SceneObject* hidden : {screen, gate, infinity, contact}) hidden->SetActive(false);

        SceneObject& dockObject = w.Create("Dock");
        dockObject.GetTransform().SetPosition({0, -3, 0});
        dockObject.Add<BoxCollider>().SetTrigger(true);
        dock = &dockObject.Add<collisionpath>();
        dock->DragCumb = guide;
        dock->ActualComb = trailing;
        dock->Hand = hand;
        dock->DragingScreen = screen;
        dock->CutPoint = gate;
        dock->infinitySymbol = infinity;
        dock->Collisions = {contact};
        dock->Panal = panel;
        dock->timeToFollow = 60;  // 60 x 1/60 s: the trailing cutter jumps onto the guide

        cutter = &w.Create("Cutter");
        cutter->SetTag(DragCutter::kTag);
        // Parked away from the dock at (0, -3), so nothing docks during the fixture's first frame
        // and each test decides when contact happens.
        cutter->GetTransform().SetPosition({3, 0, 0});
        cutter->Add<BoxCollider>();
        w.Frames(1);
    }
};

TEST_F(DockTest, TheDraggedCutterDocksAndTheCutBegins) {
    // DragGen is added here and not in the fixture, because the test of the missing components
    // needs a guide without one.
    guide->Add<DragGen>();
    cutter->Add<DragCutter>().actualCutter = trailing;
    w.Frames(1);
    w.PressAt({3, 0, 0});
    w.MoveTo({0, -3, 0}, 10);  // onto the dock while held
    ASSERT_TRUE(dock->Docked());
    // Docking takes the drag tool off the cutter while the finger is still down. That is why the
    // later moves and the release have nothing left to act on.
    EXPECT_EQ(cutter->Get<DragCutter>(), nullptr);
    EXPECT_FALSE(cutter->Get<BoxCollider>()->Enabled());
    EXPECT_EQ(guide->Get<DragGen>(), nullptr);
    EXPECT_TRUE(guide->Get<SplineFollower>()->Enabled());
    EXPECT_FALSE(hand->ActiveSelf());
    for (SceneObject* shown : {screen, gate, infinity, contact}) EXPECT_TRUE(shown->ActiveSelf());

    // The drag is over: the finger moves on and lifts, the cutter stays and does not fly back.
    Vec3 docked = cutter->GetTransform().Position();
    w.MoveTo({2, 2, 0}, 5);
    w.Release();
    w.Seconds(1);
    // Compared exactly, without a tolerance: after docking the position must not be written at
    // all, not even by a flight that ends close by.
    EXPECT_EQ(cutter->GetTransform().Position(), docked);
    EXPECT_NEAR(panel->GetTransform().Position().y, collisionpath::kPanelY, 1e-4f);

    // The visible cutter appeared and trails the guide up the path (at most a frame behind).
    EXPECT_TRUE(trailing->ActiveSelf());
    // At speed 2, half a second covers about 1 unit, so the guide clears the 0.5 checked below
    // even from the path's start. One step at that speed is 2 * kTestStep, which is the lag
    // allowed to the trailing cutter.
    guide->Get<SplineFollower>()->speed = 2;
    w.Seconds(0.5);
    EXPECT_NEAR(trailing->GetTransform().Position().y, guide->GetTransform().Position().y,
                2 * kTestStep + 1e-3f);
    EXPECT_GT(guide->GetTransform().Position().y, 0.5f);
    EXPECT_TRUE(w.Errors().empty());
}

TEST(DockRateTest, TheVisibleCutterAppearsAFrameLaterWhereTheCutterWasAndTrailsAtItsRate) {
    struct Rate {
        float timeToFollow;
        float share;  // of the way to the guide closed in one frame
    };
    // The share is timeToFollow times the 1/60 s step, held to at most 1: 0 gives 0, 30 gives 0.5,
    // and 600 would give 10 but counts as 1, so the cutter lands on the guide without
    // overshooting.
    for (Rate rate : {Rate{0, 0}, Rate{30, 0.5f}, Rate{600, 1}}) {
        SCOPED_TRACE(rate.timeToFollow);
        // Each rate gets its own world, since docking changes the objects and the next rate needs
        // them undocked.
        TestWorld fresh;
        SceneObject& dockObject = fresh.Create("Dock");
        dockObject.Add<BoxCollider>().SetTrigger(true);
        auto& d = dockObject.Add<collisionpath>();
        SceneObject& g = fresh.Create("Guide");
        // The follower is given no path; the test places the guide by hand, so the distance to
        // close is known exactly.
        g.Add<SplineFollower>().pathAtRunTime = true;
        SceneObject& t = fresh.Create("ActualComb");
        t.SetActive(false);
        d.DragCumb = &g;
        d.ActualComb = &t;
        d.timeToFollow = rate.timeToFollow;
        SceneObject& c = fresh.Create("Cutter");
        c.SetTag(DragCutter::kTag);
        c.GetTransform().SetPosition({5, 0.1f, 0});
        c.Add<BoxCollider>();
        fresh.Frames(2);
        // Off the dock's centre on purpose of the check below: only the cutter's own position
        // gives (0.2, 0.1), so a visible cutter placed at the dock would be noticed.
        c.GetTransform().SetPosition({0.2f, 0.1f, 0});
        fresh.Frames(1);  // docks in the step after the move
        ASSERT_TRUE(d.Docked());
        EXPECT_FALSE(t.ActiveSelf()) << "not in the frame of the docking";
        fresh.Frames(1);
        ASSERT_TRUE(t.ActiveSelf());
        EXPECT_EQ(t.GetTransform().Position(), (Vec3{0.2f, 0.1f, 0}));

        // Moves the guide along x only, opening a gap of 2. After one frame the trailing cutter is
        // expected at x = 0.2, 1.2 or 2.2 for shares of 0, 0.5 and 1.
        g.GetTransform().SetPosition({2.2f, 0.1f, 0});
        fresh.Frames(1);
        EXPECT_NEAR(t.GetTransform().Position().x, 0.2f + 2 * rate.share, 1e-4f);
    }
}

TEST_F(DockTest, ACutterWithoutItsDragToolOrAGuideWithoutDragGenIsLoggedAndTheRestGoesOn) {
    std::vector<std::string> warnings;
    // The listener is needed for warnings, as the world's error list is checked separately. It
    // captures the local vector by reference, so it has to be removed before the test returns.
    int id = Log::AddListener([&](LogLevel level, const std::string& m) {
        if (level == LogLevel::Warning) warnings.push_back(m);
    });
    cutter->GetTransform().SetPosition({0, -3, 0});  // tagged, but no DragCutter
    w.Frames(3);
    Log::RemoveListener(id);

    ASSERT_TRUE(dock->Docked());
    // The two gaps differ in severity: a cutter without DragCutter is an error, a guide without
    // DragGen only a warning. Each is logged once although the cutter stays on the dock for three
    // frames.
    ASSERT_EQ(w.Errors().size(), 1u);
    EXPECT_NE(w.Errors()[0].find("'Cutter' has no DragCutter"), std::string::npos) << w.Errors()[0];
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("'Guide' has no DragGen"), std::string::npos) << warnings[0];
    EXPECT_TRUE(guide->Get<SplineFollower>()->Enabled());
    EXPECT_EQ(guide->Get<SpriteRenderer>()->GetColor(), (Color{1, 0.5f, 0.5f, 0}))
        << "hidden, same hue";
    EXPECT_TRUE(trailing->ActiveSelf());
    for (SceneObject* shown : {screen, gate, infinity, contact}) EXPECT_TRUE(shown->ActiveSelf());
}

TEST_F(DockTest, OnlyTheDragCutterTagDocks) {
    // "Cut" is the tag the path points respond to, so a cutter can work on the path without
    // setting off the dock.
    cutter->SetTag("Cut");
    cutter->GetTransform().SetPosition({0, -3, 0});
    w.Frames(3);
    EXPECT_FALSE(dock->Docked());
    EXPECT_FALSE(gate->ActiveSelf());
}

// A row of five points: the first unlocked, the others locked until the one before is reached.
class PathPointsTest : public ::testing::Test {
protected:
    TestWorld w;
    SceneObject* row = nullptr;
    std::vector<SceneObject*> points;
    SceneObject* cutter = nullptr;

    PathPointsTest() {
        row = &w.Create("Row");
        row->Add<PathColor>();
        for (int i = 0; i < 5; ++i) {
            SceneObject& p = w.Create("Point" + std::to_string(i), row);
            // The points sit at x = 0, 2, 4, 6 and 8. The tests rely on the cutter, with its 0.5
            // box, touching one point at a time.
            p.GetTransform().SetPosition({static_cast<float>(i) * 2, 0, 0});
            p.Add<SpriteRenderer>();
            auto& box = p.Add<BoxCollider>();
            box.SetTrigger(true);
            auto& change = p.Add<ColorChange>();
            change.Parent = row;
            if (i > 0) {
                // A lock has two halves, the collider and the behaviour, and unlocking must switch
                // on both.
                box.SetEnabled(false);
                change.SetEnabled(false);
            }
            points.push_back(&p);
        }
        // Linked in a second pass because a point's successor has to exist first. The last point
        // keeps no successor.
        for (int i = 0; i + 1 < 5; ++i) points[i]->Get<ColorChange>()->next = points[i + 1];
        cutter = &w.Create("Cutter");
        cutter->SetTag("Cut");
        cutter->GetTransform().SetPosition({0, 5, 0});
        cutter->Add<BoxCollider>().SetSize({0.5f, 0.5f});
        w.Frames(2);
    }

    Color ColorOf(int i) const { return points[i]->Get<SpriteRenderer>()->GetColor(); }
    // Puts the cutter on the row at x and runs two frames, so the contact has been handled when
    // the caller looks at the colours.
    void CutterTo(float x) {
        cutter->GetTransform().SetPosition({x, 0, 0});
        w.Frames(2);
    }
};

TEST_F(PathPointsTest, AReachedPointTurnsPinkWithEveryEarlierPointAndUnlocksTheNext) {
    CutterTo(0);
    EXPECT_EQ(ColorOf(0), ColorChange::kReached);
    EXPECT_TRUE(points[1]->Get<BoxCollider>()->Enabled());
    EXPECT_TRUE(points[1]->Get<ColorChange>()->Enabled());
    // Unlocking goes one step only: reaching point 0 opens point 1 and leaves point 2 shut.
    EXPECT_FALSE(points[2]->Get<BoxCollider>()->Enabled());
    EXPECT_EQ(ColorOf(1), (Color{1, 1, 1, 1}));

    // Point 2 is locked when the cutter passes, so nothing happens there.
    CutterTo(4);
    EXPECT_EQ(ColorOf(2), (Color{1, 1, 1, 1}));
    // Reaching point 1 unlocks 2; the cutter sitting on 2 now colours 0 to 2.
    CutterTo(2);
    CutterTo(4);
    for (int i = 0; i <= 2; ++i) EXPECT_EQ(ColorOf(i), ColorChange::kReached) << i;
    EXPECT_EQ(ColorOf(3), (Color{1, 1, 1, 1}));
    // priv is filled when the behaviour starts, with the points before its own: 0, 1 and 2 for
    // point 3. Point 4 is still disabled, so its list is empty.
    EXPECT_EQ(points[3]->Get<ColorChange>()->priv.size(), 3u) << "unlocked, so started";
    EXPECT_EQ(points[4]->Get<ColorChange>()->priv.size(), 0u) << "not started while locked";
    EXPECT_TRUE(w.Errors().empty());
}

TEST_F(PathPointsTest, OtherTagsLeaveThePointsAlone) {
    cutter->SetTag("DragCutter");
    CutterTo(0);
    EXPECT_EQ(ColorOf(0), (Color{1, 1, 1, 1}));
    EXPECT_FALSE(points[1]->Get<BoxCollider>()->Enabled());
}

TEST_F(PathPointsTest, ThePathTurnsWhiteWhenItsColourBehaviourIsDisabled) {
    CutterTo(0);
    CutterTo(2);
    ASSERT_EQ(ColorOf(1), ColorChange::kReached);
    // Point 4 was not reached, and it gets a colour that is neither white nor pink and half
    // transparent. The reset must therefore cover points the cutter did not touch, and restore
    // alpha too.
    points[4]->Get<SpriteRenderer>()->SetColor({0, 0, 0, 0.5f});
    // No frame runs before the colours are read, so the reset has to happen within the disabling
    // call itself.
    row->Get<PathColor>()->SetEnabled(false);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ColorOf(i), (Color{1, 1, 1, 1})) << i;
}

TEST(ChangethecolorTest, OnlyAnObjectNamedWhiteIsRemoved) {
    TestWorld w;
    SceneObject& remover = w.Create("Remover");
    remover.Add<BoxCollider>().SetTrigger(true);
    remover.Add<Changethecolor>();
    SceneObject& white = w.Create("White");
    white.GetTransform().SetPosition({5, 0, 0});
    white.Add<BoxCollider>();
    // Shares its beginning with "White", so a prefix or substring match would remove it as well.
    SceneObject& whitish = w.Create("White (1)");
    whitish.GetTransform().SetPosition({5, 0, 0});
    whitish.Add<BoxCollider>();
    w.Frames(2);
    // Taken while the object still exists; after the removal the plain reference must not be used,
    // and the handle can report that its target is gone.
    Handle<SceneObject> gone(&white);
    white.GetTransform().SetPosition({0, 0, 0});
    whitish.GetTransform().SetPosition({0, 0, 0});
    w.Frames(3);
    EXPECT_TRUE(gone.Gone());
    EXPECT_FALSE(whitish.IsDestroyed());
}

}  // namespace
}  // namespace cs
