// Touch phases, the pointer, the back key and the routing of press hooks.
#include <gtest/gtest.h>

#include "platform/core/Camera.h"
#include "platform/input/Input.h"
#include "testworld/TestWorld.h"

using namespace cs;

namespace {

// Records the pointer hooks it gets, with the frame they came in.
struct PressLog : Behaviour {
    // Entries are only appended, so comparing the whole vector checks the order and the number of
    // calls together.
    std::vector<std::string> hooks;
    void OnPressBegan() override { hooks.push_back("began"); }
    void OnPressDragged() override { hooks.push_back("dragged"); }
    void OnPressReleased() override { hooks.push_back("released"); }
};

// Turns literals into strings that compare directly with PressLog::hooks. The braces pick the
// vector's iterator-range constructor, because pointers to char pointers do not convert to
// strings.
std::vector<std::string> Hooks(std::initializer_list<const char*> l) {
    return {l.begin(), l.end()};
}

// A hit tester that answers with `target` inside a box of screen pixels.
Input::HitTester Box(SceneObject* target, ScreenRect box) {
    // Both captures are copies, so the tester can outlive this call, but the target is a raw
    // pointer: the tester goes on answering with it even after the object is destroyed.
    return [target, box](Vec2 s) { return box.Contains(s) ? target : nullptr; };
}
// Reaches 10000 pixels to every side of the origin, so the points pressed in these tests count as
// hits.
const ScreenRect kWholeScreen{{-10000, -10000}, {10000, 10000}};

}  // namespace

TEST(InputPhases, PressIsDownForExactlyOneFrameAndReleaseEndsTheTouch) {
    TestWorld w;
    Input& in = w.input();
    in.PressFinger(0, {100, 200});
    EXPECT_EQ(in.TouchCount(), 0) << "feeding takes effect at the next Input stage";
    w.Frames(1);
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(in.PointerWentDown());
    EXPECT_TRUE(in.PointerHeld());
    w.Frames(1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(in.PointerWentDown());
    in.MoveFinger(0, {130, 190});
    w.Frames(1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    // The delta runs from the position of the previous frame: (130 - 100, 190 - 200) = (30, -10).
    EXPECT_EQ(in.GetTouch(0).deltaPosition, Vec2(30, -10));
    EXPECT_EQ(in.PointerPosition(), Vec2(130, 190));
    in.ReleaseFinger(0);
    w.Frames(1);
    // An ended touch stays listed for this one frame so that its phase can be read; the next frame
    // drops it.
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(in.PointerWentUp());
    EXPECT_FALSE(in.PointerHeld());
    w.Frames(1);
    EXPECT_EQ(in.TouchCount(), 0);
    EXPECT_FALSE(in.PointerWentUp());
    EXPECT_EQ(in.PointerPosition(), Vec2(130, 190)) << "the last known position stays";
}

// Events fed within one frame: the finger changes phase once a frame, so nothing is lost.
TEST(InputPhases, EventsFedInOneFrameAreSpreadOverFrames) {
    struct Case {
        const char* name;
        std::vector<int> feed;  // 0 press, 1 move, 2 release, 3 cancel
        // One expected phase per frame, starting with the first frame after the feed.
        std::vector<TouchPhase> frames;
    };
    using P = TouchPhase;
    // A move fed together with its press is absorbed by Began, so press, move, release takes two
    // frames and shows no Moved. In the third case the second press waits until the first touch
    // has shown Ended, and so begins in frame three.
    const Case cases[] = {
        {"click", {0, 2}, {P::Began, P::Ended}},
        {"press, move, release", {0, 1, 2}, {P::Began, P::Ended}},
        {"click then press again", {0, 2, 0}, {P::Began, P::Ended, P::Began}},
        {"cancel right after the press", {0, 3}, {P::Began, P::Cancelled}},
    };
    for (auto& c : cases) {
        TestWorld w;
        Input& in = w.input();
        float x = 10;
        for (int f : c.feed) {
            if (f == 0) in.PressFinger(0, {x, 10});
            // Steps x from 10 to 15, so the move really changes the position.
            if (f == 1) in.MoveFinger(0, {x += 5, 10});
            if (f == 2) in.ReleaseFinger(0);
            if (f == 3) in.CancelFinger(0);
        }
        for (size_t i = 0; i < c.frames.size(); ++i) {
            w.Frames(1);
            // Asserted, not just expected, because the next line reads touch 0 and needs it to
            // exist.
            ASSERT_EQ(in.TouchCount(), 1) << c.name << " frame " << i;
            EXPECT_EQ(in.GetTouch(0).phase, c.frames[i]) << c.name << " frame " << i;
        }
    }
}

// Here the press has already been reported when the move arrives. The move therefore gets a frame
// of its own and the release waits for the one after, whereas a move fed along with its press is
// absorbed.
TEST(InputPhases, MoveThenReleaseInOneFrameStillShowsTheMove) {
    TestWorld w;
    Input& in = w.input();
    in.PressFinger(0, {10, 10});
    w.Frames(1);
    in.MoveFinger(0, {40, 10});
    in.ReleaseFinger(0);
    w.Frames(1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    w.Frames(1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
}

TEST(InputPhases, MultiTouchOffReportsOnlyTheFirstFinger) {
    TestWorld w;
    Input& in = w.input();
    // Finger ids 3 and 7 are chosen to differ from the touch indexes 0 and 1, so mixing up the two
    // would show.
    in.PressFinger(3, {10, 10});
    w.Frames(1);
    in.PressFinger(7, {500, 500});
    w.Frames(1);
    EXPECT_EQ(in.TouchCount(), 2);
    EXPECT_EQ(in.GetTouch(1).fingerId, 7);
    // No frame runs between the switch and the checks: it applies at once to touches that are
    // already down.
    in.SetMultiTouch(false);
    EXPECT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).fingerId, 3);
    EXPECT_EQ(in.PointerPosition(), Vec2(10, 10)) << "the pointer is the first finger";
}

TEST(InputBackKey, PressBackGoesDownOneFrameAndUpTheNext) {
    TestWorld w;
    Input& in = w.input();
    // A single call produces both edges, one frame apart, with no separate release to feed.
    in.PressBack();
    w.Frames(1);
    EXPECT_TRUE(in.BackPressed());
    EXPECT_FALSE(in.BackReleased());
    w.Frames(1);
    EXPECT_FALSE(in.BackPressed());
    EXPECT_TRUE(in.BackReleased());
    w.Frames(1);
    EXPECT_FALSE(in.BackReleased());
    EXPECT_FALSE(in.BackHeld());
}

TEST(InputSpaceKey, HeldAcrossFramesAndApartFromTheBackKey) {
    TestWorld w;
    Input& in = w.input();
    in.SetSpaceKey(true);
    w.Frames(1);
    EXPECT_TRUE(in.SpacePressed());
    EXPECT_TRUE(in.SpaceHeld());
    EXPECT_FALSE(in.BackPressed()) << "the space bar is not the back key";
    // The pressed edge lasts one frame, while the held state stays until the key is set to up.
    w.Frames(2);
    EXPECT_FALSE(in.SpacePressed());
    EXPECT_TRUE(in.SpaceHeld());
    // One key goes up and the other goes down in the same frame, so state shared between them
    // would fail the checks that follow.
    in.SetSpaceKey(false);
    in.PressBack();
    w.Frames(1);
    EXPECT_FALSE(in.SpaceHeld());
    EXPECT_TRUE(in.BackPressed());
    // Unlike SetSpaceKey(true), this needs no matching call to let the key go.
    in.PressSpace();
    w.Frames(1);
    EXPECT_TRUE(in.SpacePressed());
    w.Frames(1);
    EXPECT_FALSE(in.SpaceHeld()) << "a full press goes up on the next frame";
}

TEST(InputRouting, PressDragAndReleaseGoToThePressedObjectEvenAfterItIsLeft) {
    TestWorld w;
    auto& tool = w.Create("tool");
    auto& other = w.Create("other");
    auto& toolLog = tool.Add<PressLog>();
    auto& otherLog = other.Add<PressLog>();
    auto& second = tool.Add<PressLog>();
    Input& in = w.input();
    // Both testers have priority 0 and both contain (50, 50). The one added first answers, so
    // swapping these two calls would make `other` the pressed object.
    in.AddHitTester(0, Box(&tool, {{0, 0}, {100, 100}}));
    in.AddHitTester(0, Box(&other, kWholeScreen));

    in.PressFinger(0, {50, 50});
    w.Frames(1);
    EXPECT_EQ(in.PressedObject(), &tool);
    w.Frames(2);                   // held still: dragged all the same
    in.MoveFinger(0, {400, 400});  // now over `other`
    w.Frames(1);
    in.MoveFinger(0, {410, 400});
    w.Frames(1);
    in.ReleaseFinger(0);
    w.Frames(1);
    // Two still frames and two moved frames make four drags. The last two happen outside the
    // tool's box, which shows that the target is fixed at the press and not looked up again.
    EXPECT_EQ(toolLog.hooks,
              Hooks({"began", "dragged", "dragged", "dragged", "dragged", "released"}));
    EXPECT_EQ(second.hooks, toolLog.hooks) << "every behaviour of the object hears it";
    EXPECT_TRUE(otherLog.hooks.empty());
    EXPECT_EQ(in.PressedObject(), nullptr);
}

// A tool held in place keeps working: the drag hook comes on every frame of the press, moved
// or not, from the frame after it began until the frame that ends it, which gets none.
TEST(InputRouting, AHeldPressIsDraggedEveryFrameUntilItEnds) {
    struct Case {
        const char* name;
        bool cancel;  // the system takes the touch instead of the finger lifting
    };
    for (const Case c : {Case{"release", false}, Case{"cancel", true}}) {
        TestWorld w;
        auto& tool = w.Create("tool");
        auto& log = tool.Add<PressLog>();
        Input& in = w.input();
        in.AddHitTester(0, Box(&tool, kWholeScreen));
        in.PressFinger(0, {50, 50});
        w.Frames(1);
        EXPECT_EQ(log.hooks, Hooks({"began"})) << c.name << ": the press frame has no drag";
        w.Frames(3);  // not moved
        EXPECT_EQ(log.hooks, Hooks({"began", "dragged", "dragged", "dragged"})) << c.name;
        in.MoveFinger(0, {70, 50});
        w.Frames(1);
        EXPECT_EQ(log.hooks.size(), 5u) << c.name << ": a moved frame is one drag too";
        // Both endings must give the same hooks, so the expected lists below do not depend on the
        // case.
        c.cancel ? in.CancelFinger(0) : in.ReleaseFinger(0);
        w.Frames(1);
        // The frame before delivers the end; these three show that no late drag or second release
        // follows it.
        w.Frames(3);
        EXPECT_EQ(log.hooks,
                  Hooks({"began", "dragged", "dragged", "dragged", "dragged", "released"}))
            << c.name << ": the end stops the drags and its frame gets none";
        EXPECT_EQ(in.PressedObject(), nullptr) << c.name;
    }
}

TEST(InputRouting, HigherPriorityTesterTakesThePressFirst) {
    TestWorld w;
    auto& world = w.Create("world");
    auto& button = w.Create("button");
    world.Add<PressLog>();
    button.Add<PressLog>();
    Input& in = w.input();
    in.AddHitTester(0, Box(&world, kWholeScreen));
    // The returned id is the handle for removing this tester later. It is added after the world's
    // tester yet asked before it, so priority outranks the order of adding.
    int ui = in.AddHitTester(100, Box(&button, {{0, 0}, {100, 100}}));
    EXPECT_EQ(in.HitTest({50, 50}), &button);
    EXPECT_EQ(in.HitTest({500, 500}), &world)
        << "the interface lets presses through where it has nothing";
    in.RemoveHitTester(ui);
    EXPECT_EQ(in.HitTest({50, 50}), &world);
}

TEST(InputRouting, CancelledTouchEndsThePress) {
    TestWorld w;
    auto& tool = w.Create("tool");
    auto& log = tool.Add<PressLog>();
    w.input().AddHitTester(0, Box(&tool, kWholeScreen));
    w.input().PressFinger(0, {50, 50});
    w.Frames(1);
    w.input().CancelAll();
    w.Frames(1);
    // A cancel reaches the object through the same release hook as a lifted finger. A behaviour
    // that must tell them apart has to look at the touch phase, which still reads Cancelled in
    // this frame.
    EXPECT_EQ(log.hooks, Hooks({"began", "released"}));
    EXPECT_EQ(w.input().TouchCount(), 1);
    EXPECT_EQ(w.input().GetTouch(0).phase, TouchPhase::Cancelled);
}

TEST(InputRouting, OnlyTheFirstTouchPresses) {
    TestWorld w;
    auto& a = w.Create("a");
    auto& log = a.Add<PressLog>();
    w.input().AddHitTester(0, Box(&a, kWholeScreen));
    w.input().PressFinger(0, {50, 50});
    w.Frames(1);
    w.input().PressFinger(1, {60, 60});
    w.Frames(1);
    w.input().ReleaseFinger(1);  // the second finger lifting does not end the press
    w.Frames(1);
    // The two drags belong to the first finger: one in the frame where the second finger lands,
    // one in the frame where it lifts.
    EXPECT_EQ(log.hooks, Hooks({"began", "dragged", "dragged"}))
        << "the second finger neither presses nor releases; the first is held throughout";
    w.input().ReleaseFinger(0);
    w.Frames(1);
    EXPECT_EQ(log.hooks, Hooks({"began", "dragged", "dragged", "released"}));
}

TEST(InputRouting, DisabledAndDestroyedBehavioursHearNothing) {
    TestWorld w;
    auto& o = w.Create("o");
    auto& off = o.Add<PressLog>();
    off.SetEnabled(false);
    auto& live = o.Add<PressLog>();
    w.input().AddHitTester(0, Box(&o, kWholeScreen));
    // PressAt runs the frame itself: `began` has arrived below without a call to Frames.
    w.PressAt({0, 0, 0});
    EXPECT_TRUE(off.hooks.empty());
    EXPECT_EQ(live.hooks, Hooks({"began"}));

    // Destruction waits for the end of the frame, hence the frame that follows. `o`, `off` and
    // `live` must not be used after it.
    w.engine().Destroy(&o);
    w.Frames(1);  // gone at the end of this frame
    w.MoveTo({1, 1, 0});
    w.Release();
    EXPECT_EQ(w.input().PressedObject(), nullptr);

    auto& next = w.Create("next");
    auto& nextLog = next.Add<PressLog>();
    // The priority 0 tester is still registered and still holds the destroyed object's address. At
    // priority 10 this one is asked first and covers the whole screen, so it must keep the higher
    // priority.
    w.input().AddHitTester(10, Box(&next, kWholeScreen));
    // A tap is a press and a release in consecutive frames, so no drag comes between them.
    w.TapAt({0, 0, 0});
    EXPECT_EQ(nextLog.hooks, Hooks({"began", "released"}))
        << "a lost press does not block the next";
}

// The drag hook comes every frame of a held press, so the object under the finger is reached
// every frame: what goes away under it (a behaviour, then the whole object) just stops hearing.
TEST(InputRouting, WhatIsDestroyedUnderAHeldPressStopsHearingIt) {
    TestWorld w;
    auto& tool = w.Create("tool");
    auto& stays = tool.Add<PressLog>();
    // Kept as a pointer because it is only handed to Destroy; its log is gone afterwards and is
    // never read.
    auto* goes = &tool.Add<PressLog>();
    w.input().AddHitTester(0, Box(&tool, kWholeScreen));
    w.PressAt({0, 0, 0});
    w.Frames(1);
    w.engine().Destroy(goes);
    w.Frames(1);  // it hears this frame's drag, then goes at its end
    w.Frames(2);
    // Four drags: one frame before the Destroy call, the frame in which it takes effect, and two
    // after. Losing a neighbour costs the remaining behaviour no frame.
    EXPECT_EQ(stays.hooks, Hooks({"began", "dragged", "dragged", "dragged", "dragged"}));

    // `stays` goes with its object, so its log has to be checked before this point.
    w.engine().Destroy(&tool);
    w.Frames(3);
    EXPECT_EQ(w.input().PressedObject(), nullptr);
    // Lifting the finger after its object has gone must pass quietly; the error list below would
    // show a complaint.
    w.Release();
    EXPECT_TRUE(w.Errors().empty());
}

TEST(InputLocate, DefaultIsTheWorldPositionWithAUnitBoxAndLocatorsComeFirst) {
    TestWorld w;
    auto& o = w.Create("o");
    o.GetTransform().SetPosition({1, 2, 0});
    // Set before Locate, since the bounds are in pixels and the 192 expected below holds for this
    // screen size.
    Camera::Main().SetScreenSize(1080, 1920);
    ScreenPlace p = w.input().Locate(o);
    Vec3 s = Camera::Main().WorldToScreen({1, 2, 0});
    EXPECT_FLOAT_EQ(p.point.x, s.x);
    EXPECT_FLOAT_EQ(p.point.y, s.y);
    EXPECT_NEAR(p.bounds.Width(), 192, 1e-3) << "one world unit is 192 reference pixels";
    EXPECT_NEAR(p.bounds.Height(), 192, 1e-3);
    EXPECT_TRUE(p.bounds.Contains(p.point));

    // Returning nullopt declines the object and leaves it to the default. That is why `o` gets the
    // fixed place while `other`, asked last, still gets the 192-pixel unit box.
    w.input().AddLocator(0, [&](SceneObject& x) -> std::optional<ScreenPlace> {
        if (&x != &o) return std::nullopt;
        return ScreenPlace{{5, 6}, {{0, 0}, {10, 12}}};
    });
    EXPECT_EQ(w.input().Locate(o).point, Vec2(5, 6));
    auto& other = w.Create("other");
    EXPECT_NEAR(w.input().Locate(other).bounds.Width(), 192, 1e-3);
}
