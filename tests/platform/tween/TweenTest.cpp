// Single tweens at a fixed 1/60 s step: default easing, exact ends, delays, loops, From,
// relative values, callbacks, kill and restart by target and id, destroyed targets, and
// callbacks that change the set of tweens while the tweens advance.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/tween/PathType.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/Tweens.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

// Creates tweens through Tweens, advances a TestWorld by whole frames or seconds, and checks the
// values written, the callbacks run and the state of the Tween handles. A tween reads its start
// value when it begins, after any delay, unless From has fixed the start earlier. By default a
// finished tween is removed and its handle goes dead, so replaying it later needs
// SetAutoKill(false). Targets are transforms or keys made from an address, and the same target is
// used to find or kill tweens. End values are compared with exact equality, since the last frame
// must write the requested value itself and not a rounded one.
constexpr float kStep = 1.0f / 60.0f;  // seconds, the test world's fixed step

float X(SceneObject& o) {
    return o.GetTransform().Position().x;
}

// ---------------------------------------------------------------- values and ends

TEST(TweenValues, DefaultEaseIsOutQuad) {
    TestWorld w;
    SceneObject& a = w.Create("a");
    SceneObject& b = w.Create("b");
    Tweens::Move(a.GetTransform(), {10, 0, 0}, 1.0f);
    Tweens::Move(b.GetTransform(), {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    // Halfway, OutQuad gives 1 - 0.5 * 0.5 = 0.75, so a is at 7.5 while the linear b is at 5.
    w.Frames(30);  // half way
    EXPECT_NEAR(X(a), 7.5f, 1e-3f);
    EXPECT_NEAR(X(b), 5.0f, 1e-3f);
}

TEST(TweenValues, EveryKindEndsExactlyOnItsEndValue) {
    struct Case {
        Ease ease;
        float duration;
    };
    // The curves include ones that overshoot or bounce, and the durations are not all round: 0.35
    // s is 21 frames and a third of a second is 20.
    const Case cases[] = {{Ease::OutQuad, 0.35f},
                          {Ease::OutBack, 0.5f},
                          {Ease::OutElastic, 0.7f},
                          {Ease::InOutBounce, 1.0f / 3.0f},
                          {Ease::InExpo, 0.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EaseName(c.ease));
        // A new world for each case, so the count at the end covers this case's tweens alone.
        TestWorld w;
        SceneObject& parent = w.Create("parent");
        // An uneven parent transform shows that the local tweens write local values directly; a
        // trip through world space would lose exact equality to rounding.
        parent.GetTransform().SetLocalPosition({0.37f, -1.1f, 0});
        parent.GetTransform().SetLocalRotation(33);
        parent.GetTransform().SetLocalScale({1.7f, 0.6f, 1});
        SceneObject& o = w.Create("o", &parent);
        const Vec3 world{0.1f, 0.3f, -0.7f}, local{-2.2f, 1.3f, 0}, scale{0.3f, 0.7f, 1};
        Transform& t = o.GetTransform();
        Tweens::LocalMove(t, local, c.duration).SetEase(c.ease);
        Tweens::Scale(t, scale, c.duration).SetEase(c.ease);
        Tweens::LocalRotate(t, 97.3f, c.duration).SetEase(c.ease);
        float fill = 0.2f;
        // The key made from the variable's address identifies what is animated; the value itself
        // goes through the getter and the setter.
        Tweens::To(
            TweenTarget::Key(&fill), [&] { return fill; }, [&](float v) { fill = v; }, 0.9f,
            c.duration)
            .SetEase(c.ease);
        // The world moves use objects without a parent, so the exact comparison is not disturbed
        // by converting to a parent's space and back.
        SceneObject& free = w.Create("free");
        Tweens::Move(free.GetTransform(), world, c.duration).SetEase(c.ease);
        Tweens::Jump(w.Create("jumper").GetTransform(), world, 2, 3, c.duration).SetEase(c.ease);
        // Rounds up, so a duration that is not a whole number of frames still gets the frame in
        // which it ends.
        w.Frames(static_cast<int>(std::ceil(c.duration / kStep)));
        EXPECT_EQ(t.LocalPosition(), local);
        EXPECT_EQ(t.LocalScale(), scale);
        EXPECT_EQ(t.LocalRotation(), 97.3f);
        EXPECT_EQ(fill, 0.9f);
        EXPECT_EQ(free.GetTransform().Position(), world);
        EXPECT_EQ(w.engine().Find("jumper")->GetTransform().Position(), world);
        EXPECT_EQ(Tweens::Current()->Count(), 0u) << "finished tweens are removed";
    }
}

TEST(TweenValues, EndsOnTheFrameItsDurationRunsOut) {
    TestWorld w;
    SceneObject& o = w.Create("o");
    int completed = 0;
    Tween t = Tweens::Move(o.GetTransform(), {1, 2, 3}, 0.5f).OnComplete([&] { ++completed; });
    // 29 frames are about 0.483 s, so the tween is still short of its end; the 30th reaches 0.5 s.
    // Completing on the 31st would mean that rounding in the summed steps had delayed the end.
    w.Frames(29);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_NE(o.GetTransform().Position(), (Vec3{1, 2, 3}));
    w.Frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(o.GetTransform().Position(), (Vec3{1, 2, 3}));
    EXPECT_FALSE(t.IsActive());
    w.Frames(10);
    EXPECT_EQ(completed, 1);
}

TEST(TweenValues, WorldMoveUnderAMovedParentEndsOnTheWorldPoint) {
    TestWorld w;
    SceneObject& parent = w.Create("parent");
    parent.GetTransform().SetLocalPosition({5, 5, 0});
    parent.GetTransform().SetLocalScale({2, 2, 1});
    SceneObject& o = w.Create("o", &parent);
    Tweens::Move(o.GetTransform(), {1, 1, 0}, 0.2f);
    w.Seconds(0.3);
    EXPECT_EQ(o.GetTransform().Position(), (Vec3{1, 1, 0}));
    // The world point 1 under a parent at 5 with scale 2 is (1 - 5) / 2 = -2 in local space.
    EXPECT_NEAR(o.GetTransform().LocalPosition().x, -2.0f, 1e-5f);
}

TEST(TweenValues, AxisAndPlaneTweensLeaveTheOtherAxesAlone) {
    TestWorld w;
    SceneObject& o = w.Create("o");
    Transform& t = o.GetTransform();
    t.SetLocalPosition({1, 2, 3});
    t.SetLocalScale({1, 1, 4});
    Tweens::LocalMoveY(t, -7, 0.5f);
    // Both tweens write the same position in the same frames. If either wrote back a whole vector
    // from its own start, it would undo the other's axis.
    Tweens::MoveX(t, 9, 1.0f);  // runs at the same time as the y tween
    Tweens::ScaleXY(t, {2, 3}, 0.5f);
    w.Seconds(1.0);
    EXPECT_EQ(t.LocalPosition(), (Vec3{9, -7, 3}));
    EXPECT_EQ(t.LocalScale(), (Vec3{2, 3, 4}));
}

TEST(TweenValues, RotationTurnsTheShortWayAndEndsOnTheAngleAsked) {
    TestWorld w;
    SceneObject& o = w.Create("o");
    o.GetTransform().SetLocalRotation(350);
    // From 350 to 10 the short way is 20 degrees forward, through 360.
    Tweens::LocalRotate(o.GetTransform(), 10, 1.0f).SetEase(Ease::Linear);
    w.Frames(30);
    // The angle may be stored as 360 or as 0 at this point; remainder folds it into -180 to 180,
    // so both read as 0.
    float mid = std::remainder(o.GetTransform().LocalRotation(), 360.0f);
    EXPECT_NEAR(mid, 0.0f, 0.01f) << "turns through 0, not through 180";
    w.Frames(30);
    EXPECT_EQ(o.GetTransform().LocalRotation(), 10.0f);

    SceneObject& r = w.Create("r");
    // A relative turn is taken as given. Shortened like the absolute one, 720 degrees would come
    // out as no turn at all.
    Tweens::LocalRotate(r.GetTransform(), 720, 0.5f).SetRelative();
    w.Seconds(0.5);
    EXPECT_EQ(r.GetTransform().LocalRotation(), 720.0f) << "relative turns keep every turn";
}

TEST(TweenValues, FadeChangesOnlyAlphaAndKeepsColourChangesMadeMeanwhile) {
    TestWorld w;
    Color colour{1, 0, 0, 1};
    int key = 0;
    // The getter has to be read on each step, not just at the start: the setter receives a whole
    // colour, and a stale one would wipe out the green added below.
    Tweens::Fade(
        TweenTarget::Key(&key), [&] { return colour; }, [&](Color c) { colour = c; }, 0.0f, 0.5f)
        .SetEase(Ease::Linear);
    w.Frames(15);
    colour.g = 1;  // someone else tints it
    w.Frames(1);
    EXPECT_EQ(colour.g, 1.0f);
    // After 16 frames, 16 / 60 of a second out of 0.5 s has passed: 1 - 0.5333 = 0.4667.
    EXPECT_NEAR(colour.a, 1 - 16 * kStep / 0.5f, 1e-4f);
    w.Frames(14);
    EXPECT_EQ(colour, (Color{1, 1, 0, 0}));

    Color tint{0, 0, 0, 0};
    Tweens::To(
        TweenTarget::Key(&tint), [&] { return tint; }, [&](Color c) { tint = c; },
        Color{0.2f, 0.4f, 0.6f, 3.0f}, 0.25f);
    w.Seconds(0.25);
    EXPECT_EQ(tint, (Color{0.2f, 0.4f, 0.6f, 3.0f})) << "alpha above 1 is the setter's business";
}

TEST(TweenValues, JumpHopsAboveTheLineAndLandsBetweenHops) {
    TestWorld w;
    SceneObject& o = w.Create("o");
    // Two hops of height 2 share the second, 0.5 s each, so the first peaks at frame 15 and
    // touches down at frame 30 while x moves evenly by 4.
    Tweens::Jump(o.GetTransform(), {4, 0, 0}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    w.Frames(15);  // top of the first hop
    EXPECT_NEAR(o.GetTransform().Position().y, 2.0f, 1e-3f);
    EXPECT_NEAR(X(o), 1.0f, 1e-3f);
    w.Frames(15);  // between the hops
    EXPECT_NEAR(o.GetTransform().Position().y, 0.0f, 1e-3f);
    w.Frames(30);
    EXPECT_EQ(o.GetTransform().Position(), (Vec3{4, 0, 0}));
}

TEST(TweenValues, LinearPathRunsAtAnEvenSpeedThroughItsCorners) {
    TestWorld w;
    SceneObject& o = w.Create("o");
    // The path begins at the object's current position, the origin, which makes the legs 1 and 3
    // long. Time split evenly between waypoints would give x = 0.5 at the first check instead of
    // 1.
    Tweens::Path(o.GetTransform(), {{1, 0, 0}, {1, 3, 0}}, 1.0f).SetEase(Ease::Linear);
    w.Frames(15);  // a quarter of the length 4: on the first leg
    EXPECT_NEAR(X(o), 1.0f, 1e-3f);
    EXPECT_NEAR(o.GetTransform().Position().y, 0.0f, 1e-3f);
    w.Frames(30);  // three quarters: two units up the second leg
    EXPECT_NEAR(X(o), 1.0f, 1e-3f);
    EXPECT_NEAR(o.GetTransform().Position().y, 2.0f, 1e-3f);
    w.Frames(15);
    EXPECT_EQ(o.GetTransform().Position(), (Vec3{1, 3, 0}));
}

TEST(TweenValues, CurvedPathPassesThroughEveryWaypointAndBendsBetween) {
    TestWorld w;
    SceneObject& o = w.Create("o");
    const Vec3 mid{1, 1, 0}, end{2, 0, 0};
    // Two seconds are 120 frames; the loop watches 119 of them and leaves the last for the exact
    // end.
    Tweens::Path(o.GetTransform(), {mid, end}, 2.0f, PathType::CatmullRom).SetEase(Ease::Linear);
    float closest = 1e9f, highest = 0;
    for (int i = 0; i < 119; ++i) {
        w.Frames(1);
        Vec3 p = o.GetTransform().Position();
        closest = std::min(closest, Distance(p, mid));
        highest = std::max(highest, p.y);
    }
    // The two straight legs alone would be about 2.83 long, or roughly 0.024 a frame, so some
    // frame has to land this close to the waypoint if the curve goes through it.
    EXPECT_LT(closest, 0.03f);
    EXPECT_GT(highest, 0.95f);
    // The curve may rise a little above the waypoint's height of 1, but not swing far out.
    EXPECT_LT(highest, 1.2f);
    w.Frames(1);
    EXPECT_EQ(o.GetTransform().Position(), end);
}

// ---------------------------------------------------------------- time

TEST(TweenTime, DelayWaitsAndTheStartValueIsReadAfterIt) {
    TestWorld w;
    SceneObject& o = w.Create("o");
    Tweens::MoveX(o.GetTransform(), 10, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
    w.Seconds(0.25);
    EXPECT_EQ(X(o), 0.0f);
    o.GetTransform().SetPosition({4, 0, 0});  // moved during the delay
    w.Seconds(0.5);                           // 0.25 s into the tween
    // Half of the way from 4 to 10 is 7. A start value read when the tween was created would give
    // 5.
    EXPECT_NEAR(X(o), 7.0f, 1e-3f);
    w.Seconds(0.25);
    EXPECT_EQ(X(o), 10.0f);
}

TEST(TweenTime, RestartAndYoyoLoopsAtEachLoopEnd) {
    struct Case {
        LoopType type;
        int loops;
        // The x seen by each loop callback, so there must be as many entries as loops.
        std::vector<float> atLoopEnds;
        float midSecondLoop;  // 0.75 s
        float last;
    };
    // An odd number of yoyo loops ends on the target and an even number ends back at the start,
    // hence 10 for three loops and 0 for two.
    const Case cases[] = {
        {LoopType::Restart, 3, {10, 10, 10}, 5, 10},
        {LoopType::Yoyo, 3, {10, 0, 10}, 5, 10},
        {LoopType::Yoyo, 2, {10, 0}, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type == LoopType::Restart ? "restart" : "yoyo");
        TestWorld w;
        SceneObject& o = w.Create("o");
        std::vector<float> seen;
        int completes = 0;
        Tweens::MoveX(o.GetTransform(), 10, 0.5f)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { seen.push_back(X(o)); })
            .OnComplete([&] { ++completes; });
        w.Seconds(0.6);
        // This is 0.1 s into the second loop, a fifth of it: 2 on a fresh run upwards, or 10 - 2 =
        // 8 on the way back.
        EXPECT_NEAR(X(o), c.type == LoopType::Restart ? 2.0f : 8.0f, 1e-3f);
        w.Seconds(0.15);
        EXPECT_NEAR(X(o), c.midSecondLoop, 1e-3f);
        w.Seconds(1.0);
        EXPECT_EQ(seen, c.atLoopEnds);
        EXPECT_EQ(completes, 1);
        EXPECT_EQ(X(o), c.last);
    }
}

TEST(TweenTime, EndlessLoopsKeepGoingAndCountEveryLoop) {
    TestWorld w;
    SceneObject& o = w.Create("o");
    int loops = 0, completes = 0;
    Tween t = Tweens::MoveY(o.GetTransform(), 1, 0.5f)
                  .SetLoops(-1, LoopType::Yoyo)
                  .OnStepComplete([&] { ++loops; })
                  .OnComplete([&] { ++completes; });
    w.Seconds(10);
    // 10 s of 0.5 s loops. The loop callback keeps running, but completion is not reached.
    EXPECT_EQ(loops, 20);
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(t.IsPlaying());
    // A negative length stands for an endless tween, so callers must not add it to other times.
    EXPECT_LT(t.FullDuration(), 0);
}

TEST(TweenTime, PauseHoldsTheValueAndPlayGoesOn) {
    TestWorld w;
    SceneObject& o = w.Create("o");
    Tween t = Tweens::MoveX(o.GetTransform(), 10, 1.0f).SetEase(Ease::Linear);
    w.Seconds(0.5);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    w.Seconds(2);
    // The two seconds spent paused do not count. After Play the tween goes on from 0.5 s, so
    // another 0.25 s brings it to 7.5.
    EXPECT_NEAR(X(o), 5.0f, 1e-3f);
    t.Play();
    w.Seconds(0.25);
    EXPECT_NEAR(X(o), 7.5f, 1e-3f);
}

TEST(TweenTime, TimeScaleSlowsTweensExceptThoseThatIgnoreIt) {
    TestWorld w;
    SceneObject& a = w.Create("a");
    SceneObject& b = w.Create("b");
    Tweens::SetTimeScale(0.5f);
    Tweens::MoveX(a.GetTransform(), 1, 1.0f).SetEase(Ease::Linear);
    Tweens::MoveX(b.GetTransform(), 1, 1.0f).SetEase(Ease::Linear).SetIgnoreTimeScale();
    w.Seconds(0.5);
    // Half a second at scale 0.5 is 0.25 s of tween time for a, while b takes the full 0.5 s.
    EXPECT_NEAR(X(a), 0.25f, 1e-3f);
    EXPECT_NEAR(X(b), 0.5f, 1e-3f);
    // At scale zero a stands still without being paused, and b runs on to its end.
    Tweens::SetTimeScale(0);
    w.Seconds(0.5);
    EXPECT_NEAR(X(a), 0.25f, 1e-3f);
    EXPECT_EQ(X(b), 1.0f);
}

TEST(TweenTime, ZeroDurationSetsTheEndValueOnTheNextStep) {
    TestWorld w;
    float fill = 0.3f;
    int done = 0;
    // With no length there is no fraction of time to ease over, so a single frame has to write the
    // end value and run the completion.
    Tweens::To(
        TweenTarget::Key(&fill), [&] { return fill; }, [&](float v) { fill = v; }, 1.0f, 0)
        .SetEase(Ease::Linear)
        .OnComplete([&] { ++done; });
    w.Frames(1);
    EXPECT_EQ(fill, 1.0f);
    EXPECT_EQ(done, 1);
}

// ---------------------------------------------------------------- From and relative

TEST(TweenFrom, JumpsToTheGivenValueAtOnceAndReturnsToTheCurrentOne) {
    TestWorld w;
    SceneObject& o = w.Create("o");
    o.GetTransform().SetLocalScale({2, 2, 2});
    // From swaps the ends: 0.322 becomes the start and the current scale of 2 the end. The start
    // is written during this call, so no frame is shown at the old scale.
    Tweens::Scale(o.GetTransform(), 0.322f, 0.25f).SetEase(Ease::Linear).From();
    EXPECT_EQ(o.GetTransform().LocalScale(), (Vec3{0.322f, 0.322f, 0.322f})) << "before any frame";
    w.Seconds(0.25);
    EXPECT_EQ(o.GetTransform().LocalScale(), (Vec3{2, 2, 2}));
}

TEST(TweenFrom, RelativeFromStartsAtAnOffsetAndDelayHoldsIt) {
    TestWorld w;
    SceneObject& o = w.Create("o");
    o.GetTransform().SetPosition({5, 1, 0});
    // The start is the current x plus the offset, 5 + 2 = 7, and the end is the 5 it had. The
    // delay is set after From and must not bring the old value back while it runs.
    Tweens::MoveX(o.GetTransform(), 2, 0.5f).SetRelative().From().SetDelay(0.5f);
    EXPECT_EQ(X(o), 7.0f);
    w.Seconds(0.4);
    EXPECT_EQ(X(o), 7.0f);
    w.Seconds(0.6);
    EXPECT_EQ(X(o), 5.0f);
}

TEST(TweenFrom, RelativeEndIsAddedToTheStartReadWhenItStarts) {
    TestWorld w;
    SceneObject& o = w.Create("o");
    o.GetTransform().SetPosition({3, 0, 0});
    Tweens::Move(o.GetTransform(), {1, -1, 0}, 0.5f).SetRelative().SetDelay(0.1f);
    o.GetTransform().SetPosition({10, 0, 0});
    w.Seconds(0.6);
    // The start is read after the 0.1 s delay, so the end is 10 + 1 = 11 and not 3 + 1 = 4.
    EXPECT_EQ(o.GetTransform().Position(), (Vec3{11, -1, 0}));
}

TEST(TweenFrom, FromAfterTheTweenStartedIsAnErrorAndChangesNothing) {
    TestWorld w;
    SceneObject& o = w.Create("o");
    Tween t = Tweens::MoveX(o.GetTransform(), 4, 1.0f);
    // Once the tween has read its start and moved the object, the ends can no longer be swapped.
    // The call is reported and the tween goes on to 4 as before.
    w.Frames(2);
    float before = X(o);
    t.From();
    EXPECT_EQ(X(o), before);
    EXPECT_EQ(w.Errors().size(), 1u);
    w.Seconds(1);
    EXPECT_EQ(X(o), 4.0f);
}

// ---------------------------------------------------------------- callbacks

TEST(TweenCallbacks, StartUpdateAndCompleteRunInOrderOnTheRightFrames) {
    TestWorld w;
    SceneObject& o = w.Create("o");
    std::vector<std::string> log;
    int updates = 0;
    Tweens::MoveX(o.GetTransform(), 1, 0.1f)
        .SetDelay(0.05f)
        .OnStart([&] { log.push_back("start@" + std::to_string(w.engine().GetClock().Frame())); })
        .OnUpdate([&] { ++updates; })
        .OnComplete([&] {
            log.push_back("complete@" + std::to_string(w.engine().GetClock().Frame()));
            log.push_back("x=" + std::to_string(X(o)));
        });
    w.Frames(20);
    // The 0.05 s delay is 3 frames and the 0.1 s move is 6 more, giving frames 3 and 9. The
    // completion callback already sees the final x.
    EXPECT_EQ(log, (std::vector<std::string>{"start@3", "complete@9", "x=1.000000"}));
    EXPECT_EQ(updates, 7);  // frames 3 to 9
}

// ---------------------------------------------------------------- kill, restart, ids

TEST(TweenKill, ByTargetStopsOnlyThatTargetAndRunsNoCallbacks) {
    TestWorld w;
    SceneObject& a = w.Create("a");
    SceneObject& b = w.Create("b");
    int aDone = 0, bDone = 0;
    Tweens::MoveX(a.GetTransform(), 10, 1.0f).OnComplete([&] { ++aDone; });
    Tweens::Scale(a.GetTransform(), 3, 1.0f).OnComplete([&] { ++aDone; });
    Tweens::MoveX(b.GetTransform(), 10, 1.0f).OnComplete([&] { ++bDone; });
    w.Seconds(0.5);
    float held = X(a);
    EXPECT_TRUE(Tweens::IsTweening(&a.GetTransform()));
    // The move and the scale share the transform as their target, so one call ends both. The
    // return value counts tweens, not targets.
    EXPECT_EQ(Tweens::KillTweensOf(&a.GetTransform()), 2);
    EXPECT_FALSE(Tweens::IsTweening(&a.GetTransform()));
    w.Seconds(1);
    EXPECT_EQ(X(a), held);
    EXPECT_EQ(aDone, 0);
    EXPECT_EQ(bDone, 1);
    EXPECT_EQ(X(b), 10.0f);
}

TEST(TweenKill, ByTargetWithCompleteJumpsToTheEndAndCallsOnComplete) {
    TestWorld w;
    SceneObject& a = w.Create("a");
    int done = 0;
    // Three yoyo loops finish on 10. Killing with completion goes to the end of the whole tween,
    // where an even number of loops would leave x at 0.
    Tweens::MoveX(a.GetTransform(), 10, 1.0f).SetLoops(3, LoopType::Yoyo).OnComplete([&] {
        ++done;
    });
    w.Seconds(0.2);
    EXPECT_EQ(Tweens::KillTweensOf(&a.GetTransform(), true), 1);
    EXPECT_EQ(X(a), 10.0f);
    EXPECT_EQ(done, 1);
    w.Seconds(1);
    EXPECT_EQ(done, 1);
}

TEST(TweenKill, ByIdAndRestartById) {
    TestWorld w;
    SceneObject& o = w.Create("o");
    o.GetTransform().SetPosition({1, 0, 0});
    int done = 0;
    Tween kept =
        Tweens::MoveX(o.GetTransform(), 3, 0.5f).SetId("bob").SetAutoKill(false).OnComplete([&] {
            ++done;
        });
    Tweens::MoveY(o.GetTransform(), 3, 0.5f).SetId("other");
    w.Seconds(0.5);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(kept.IsActive());
    EXPECT_TRUE(kept.IsComplete());
    EXPECT_EQ(Tweens::Restart("bob"), 1);
    EXPECT_EQ(X(o), 1.0f) << "restart puts the start value back";
    w.Seconds(0.5);
    // A restarted tween completes again and runs its callback a second time.
    EXPECT_EQ(done, 2);
    EXPECT_EQ(X(o), 3.0f);
    EXPECT_EQ(Tweens::Restart("nobody"), 0);
    // Kill removes a finished tween that was being kept, so after this the handle is dead and the
    // id finds nothing.
    EXPECT_EQ(Tweens::Kill("bob"), 1);
    EXPECT_FALSE(kept.IsActive());
    EXPECT_EQ(Tweens::Restart("bob"), 0);
}

TEST(TweenKill, DestroyedTargetKillsTheTweenSilently) {
    TestWorld w;
    SceneObject& o = w.Create("o");
    int done = 0, updates = 0;
    Tween t =
        Tweens::MoveX(o.GetTransform(), 10, 1.0f).OnUpdate([&] { ++updates; }).OnComplete([&] {
            ++done;
        });
    w.Seconds(0.25);
    int before = updates;
    // The tween holds a target that is going away. It must end without running the completion
    // callback and without an error.
    w.engine().Destroy(&o);
    w.Seconds(1.5);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(done, 0);
    EXPECT_LE(updates, before + 1);  // at most the frame of the destroy call
    EXPECT_EQ(Tweens::Current()->Count(), 0u);
    EXPECT_TRUE(w.Errors().empty());
}

// An empty component whose lifetime the linked tween below follows.
class Owner : public Behaviour {};

TEST(TweenKill, TweenLinkedToADestroyedOwnerDies) {
    TestWorld w;
    SceneObject& o = w.Create("o");
    Owner& owner = o.Add<Owner>();
    float v = 0;
    int done = 0;
    Tween t = Tweens::To(
                  TweenTarget::Key(&v), [&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f)
                  .SetLink(owner)
                  .OnComplete([&] { ++done; });
    w.Seconds(0.2);
    w.engine().Destroy(&owner);
    w.Seconds(1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(done, 0);
    EXPECT_LT(v, 1.0f);
}

// ---------------------------------------------------------------- structural changes

TEST(TweenCallbacks, CompletionMayKillAndStartTweensWhileTweensAdvance) {
    TestWorld w;
    SceneObject& a = w.Create("a");
    SceneObject& b = w.Create("b");
    SceneObject& c = w.Create("c");
    int bDone = 0, cDone = 0;
    Tweens::MoveX(a.GetTransform(), 1, 0.5f).OnComplete([&] {
        // The count of 1 shows that b's tween was still alive when a completed, although both run
        // out in this same frame. The order in which they were created decides this.
        EXPECT_EQ(Tweens::KillTweensOf(&b.GetTransform()), 1);
        // The inner callback runs long after this one has returned. That works because capturing
        // cDone by reference here refers to the test's own variable, not to something inside this
        // callback.
        Tweens::MoveX(c.GetTransform(), 2, 0.5f).OnComplete([&] { ++cDone; });
        // Made and killed inside the same callback: never runs.
        Tweens::MoveY(c.GetTransform(), 5, 0.1f).SetId("gone");
        Tweens::Kill("gone");
    });
    // Same length, advanced after a's tween in the same frame: killed before it ends.
    Tweens::MoveX(b.GetTransform(), 1, 0.5f).OnComplete([&] { ++bDone; });
    w.Seconds(0.5);
    EXPECT_EQ(bDone, 0);
    EXPECT_EQ(X(c), 0.0f) << "a tween started in a callback first moves in the next frame";
    w.Seconds(0.5);
    EXPECT_EQ(cDone, 1);
    EXPECT_EQ(X(c), 2.0f);
    EXPECT_EQ(c.GetTransform().Position().y, 0.0f);
    EXPECT_EQ(bDone, 0);
}

TEST(TweenCallbacks, ATweenMayKillOrRestartItselfFromItsOwnCallbacks) {
    TestWorld w;
    SceneObject& o = w.Create("o");
    int updates = 0;
    // Declared before the assignment so that the callback can capture the handle by reference; by
    // the time it runs, the handle refers to the new tween.
    Tween self;
    self = Tweens::MoveX(o.GetTransform(), 10, 1.0f).OnUpdate([&] {
        if (++updates == 3) self.Kill();
    });
    w.Seconds(1);
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(self.IsActive());

    int rounds = 0;
    Tween again;
    again = Tweens::MoveY(o.GetTransform(), 1, 0.25f).OnComplete([&] {
        // The restart comes from inside the completion, before the tween is removed, and has to
        // win over that removal. Three rounds of 0.25 s take about 0.75 s of the second, and the
        // third is left to end normally.
        if (++rounds < 3) again.Restart();
    });
    w.Seconds(1.0);
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(again.IsActive());
    EXPECT_EQ(o.GetTransform().Position().y, 1.0f);
}

TEST(TweenHandles, EmptyAndDeadHandlesDoNothing) {
    TestWorld w;
    Tween none;
    // Setters on an empty handle still return a handle, so a chain needs no check in the middle.
    none.SetEase(Ease::InBack).SetLoops(3).OnComplete([] {});
    none.Kill(true);
    none.Restart();
    EXPECT_FALSE(none.IsActive());
    EXPECT_FALSE(none.IsPlaying());
    SceneObject& o = w.Create("o");
    Tween t = Tweens::MoveX(o.GetTransform(), 1, 0.1f);
    w.Seconds(0.2);
    // This tween finished after 0.1 s and was removed, so the handle is dead. Restart and Pause
    // are ignored without an error, and x keeps its end value.
    t.Restart();
    t.Pause();
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(X(o), 1.0f);
    EXPECT_TRUE(w.Errors().empty());
}

}  // namespace
}  // namespace cs
