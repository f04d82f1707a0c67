// Animators: keyframes, states, speed, events by operation name and Rebind.
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

// RunTo multiplies by this to turn seconds into frames, so it has to match the step the world
// really takes.
constexpr int kFps = 60;  // TestWorld's fixed step

// Counts the operations animation events send to its object.
class Counter : public Behaviour {
public:
    // Both totals only grow, so a test that plays several clips on one Counter has to zero them
    // itself between runs.
    int hits = 0;
    int sum = 0;
    void Hit() { ++hits; }
    void Add(int n) { sum += n; }
    const OperationTable* Operations() const override {
        // The table is a function-local static: it is built on the first call, and the pointer
        // handed out stays valid for the rest of the program.
        static const OperationTable t =
            OperationTable::Of<Counter>().Add("Hit", &Counter::Hit).Add("Add", &Counter::Add);
        return &t;
    }
};

// A fade that a sprite would expose: the animator only sees a setter and a getter.
struct Fade : Behaviour {
    float alpha = 1;
};

// The path goes 10 to the right in the first second and 20 up in the next, so 0.5 s is at (5, 0,
// 0) and 1.5 s at (10, 10, 0). The positions expected in most tests below are read off these three
// keys, so changing one changes them all.
AnimationClip Slide(std::string name = "Slide", bool loop = false) {
    AnimationClip c;
    c.name = std::move(name);
    c.duration = 2;
    c.loop = loop;
    c.Track(AnimProperty::LocalPosition, "",
            {{0, Vec3(0, 0, 0)}, {1, Vec3(10, 0, 0)}, {2, Vec3(10, 20, 0)}});
    return c;
}

// The tolerance absorbs rounding, since play time is a sum of 1/60 s steps and 1/60 has no exact
// binary form.
void ExpectVec(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3);
    EXPECT_NEAR(got.y, want.y, 1e-3);
    EXPECT_NEAR(got.z, want.z, 1e-3);
}

TEST(AnimationTrack, EvaluatesKeysLinearlyOrHeld) {
    AnimationTrack t;
    t.keys = {{0.5f, 2.0f}, {1.5f, 4.0f}, {2.0f, -4.0f}};
    struct Case {
        Interpolation mode;
        float time, want;
    };
    // Outside the keys the nearest end value holds: 2 before 0.5 s and -4 after 2 s. Linear at
    // 1.75 s is halfway from 4 to -4, hence 0. Step keeps the earlier key's value until the next
    // key's time is reached, so 1.5 s already gives 4 and 1.99 s still does.
    for (Case c :
         {Case{Interpolation::Linear, 0.0f, 2.0f}, Case{Interpolation::Linear, 1.0f, 3.0f},
          Case{Interpolation::Linear, 1.75f, 0.0f}, Case{Interpolation::Linear, 9.0f, -4.0f},
          Case{Interpolation::Step, 1.0f, 2.0f}, Case{Interpolation::Step, 1.5f, 4.0f},
          Case{Interpolation::Step, 1.99f, 4.0f}, Case{Interpolation::Step, 2.5f, -4.0f}}) {
        t.interpolation = c.mode;
        EXPECT_FLOAT_EQ(t.Evaluate(c.time).x, c.want) << "t=" << c.time;
    }
}

class AnimatorTest : public ::testing::Test {
protected:
    TestWorld w;
    // Members are initialised in the order they are declared, so the world has to come first, then
    // the object, then its components. The animator and the counter share one object, which is how
    // events reach the counter.
    SceneObject& obj = w.Create("Character");
    Animator& anim = obj.Add<Animator>();
    Counter& counter = obj.Add<Counter>();

    // Runs frames until `seconds` of animation time have passed since the test began.
    void RunTo(double seconds) {
        // The argument is a point on the test's own timeline, not a length: RunTo(0.5) runs 30
        // frames and a following RunTo(0.7) runs 12 more. Adding 0.5 rounds to the nearest frame,
        // so a product just under a whole number does not lose one.
        int target = static_cast<int>(seconds * kFps + 0.5);
        w.Frames(target - frames_);
        frames_ = target;
    }
    // Frames run through w.Frames or w.Seconds directly are not counted here, so a later RunTo
    // would overshoot by that many.
    int frames_ = 0;
};

TEST_F(AnimatorTest, TheDefaultStatePlaysFromEnableAndHoldsItsLastKey) {
    anim.AddState(Slide());
    // Nothing has called Play and no frame has run, so there is no current state yet; the first
    // frame enters the one state there is.
    EXPECT_EQ(anim.CurrentState(), "");
    struct Case {
        double time;
        Vec3 want;
    };
    for (Case c : {Case{0.5, {5, 0, 0}}, Case{1.5, {10, 10, 0}}, Case{2.5, {10, 20, 0}}}) {
        RunTo(c.time);
        EXPECT_EQ(anim.CurrentState(), "Slide");
        SCOPED_TRACE(c.time);
        ExpectVec(obj.GetTransform().LocalPosition(), c.want);
    }
    // A state that does not loop stops at 1, although 2.5 s of a 2 s clip would be 1.25.
    EXPECT_FLOAT_EQ(anim.NormalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, TracksDriveScaleRotationAFloatAndAChildsActiveFlag) {
    SceneObject& bubble = w.Create("Bubble", &obj);
    Fade& fade = bubble.Add<Fade>();
    AnimationClip c;
    c.name = "Think";
    c.duration = 1;
    c.Track(AnimProperty::LocalScale, "", {{0, Vec3(1, 1, 1)}, {1, Vec3(3, 2, 1)}});
    c.Track(AnimProperty::LocalRotation, "", {{0, 0.0f}, {1, 90.0f}});
    // The setter looks Fade up on the object it is given, because the clip knows its target only
    // by the path "Bubble".
    c.FloatTrack("Bubble", [](SceneObject& o, float a) { o.Get<Fade>()->alpha = a; },
                 {{0, 0.0f}, {1, 1.0f}});
    // With Step the flag stays at 1 until the 0.6 s key, so the child is still active at 0.5 s and
    // is switched off by 0.7 s.
    c.Track(AnimProperty::Active, "Bubble", {{0, 1.0f}, {0.6f, 0.0f}}).interpolation =
        Interpolation::Step;
    anim.AddState(c);
    anim.Play("Think");
    RunTo(0.5);
    ExpectVec(obj.GetTransform().LocalScale(), {2, 1.5f, 1});
    EXPECT_NEAR(obj.GetTransform().LocalRotation(), 45, 1e-3);
    EXPECT_NEAR(fade.alpha, 0.5f, 1e-3);
    EXPECT_TRUE(bubble.ActiveSelf());
    RunTo(0.7);
    EXPECT_FALSE(bubble.ActiveSelf());
}

TEST_F(AnimatorTest, AnAnimatedChildDestroyedMidPlayIsLetGoAndTheRestPlaysOn) {
    SceneObject& bubble = w.Create("Bubble", &obj);
    AnimationClip c;
    c.name = "Think";
    c.duration = 1;
    c.Track(AnimProperty::LocalScale, "", {{0, Vec3(1, 1, 1)}, {1, Vec3(3, 2, 1)}});
    c.Track(AnimProperty::LocalPosition, "Bubble", {{0, Vec3(0, 0, 0)}, {1, Vec3(0, 4, 0)}});
    anim.AddState(c);
    anim.Play("Think");
    RunTo(0.25);
    w.engine().Destroy(&bubble);
    RunTo(0.75);
    // At 0.75 s x is 1 + 2 * 0.75 = 2.5 and y is 1 + 0.75 = 1.75, the values of a clip that never
    // paused when the child went.
    ExpectVec(obj.GetTransform().LocalScale(), {2.5f, 1.75f, 1});
    EXPECT_TRUE(w.Errors().empty()) << "a bound target that goes is simply let go";
    anim.Rebind();  // finds its targets again: the one that is gone is named
    w.Frames(2);
    // Two frames have run since Rebind but there is one error: the missing target is reported
    // once, not on every frame.
    ASSERT_EQ(w.Errors().size(), 1u);
    EXPECT_NE(w.Errors()[0].find("Bubble"), std::string::npos) << w.Errors()[0];
    // Two frames into the restarted clip x is about 1 + 2 * 0.033 = 1.07. Had play gone on from
    // 0.75 s, it would be above 2.5.
    EXPECT_LT(obj.GetTransform().LocalScale().x, 1.1f) << "back near the state's start";
}

TEST_F(AnimatorTest, SpeedScalesTimeAndZeroHolds) {
    anim.AddState(Slide());
    anim.Play("Slide");
    anim.SetSpeed(2);
    RunTo(0.25);
    // At double speed 0.25 s of frames is 0.5 s of the clip: half of the first leg, and a quarter
    // of the 2 s duration.
    ExpectVec(obj.GetTransform().LocalPosition(), {5, 0, 0});
    EXPECT_NEAR(anim.NormalizedTime(), 0.25f, 1e-3);
    anim.SetSpeed(0);
    RunTo(1.0);
    ExpectVec(obj.GetTransform().LocalPosition(), {5, 0, 0});
}

TEST_F(AnimatorTest, ALoopingStateWrapsAndCountsPasses) {
    anim.AddState(Slide("Walk", true));
    anim.Play("Walk");
    RunTo(2.5);
    ExpectVec(obj.GetTransform().LocalPosition(), {5, 0, 0});
    // NormalizedTime keeps the finished passes, 2.5 / 2 = 1.25, while StateTime wraps and gives
    // the 0.5 s played of the current pass.
    EXPECT_NEAR(anim.NormalizedTime(), 1.25f, 1e-3);
    EXPECT_NEAR(anim.StateTime(), 0.5f, 1e-3);
}

TEST_F(AnimatorTest, EventsCallTheNamedOperationOncePerPass) {
    struct Case {
        bool loop;
        float eventTime;
        double run;
        int want;
    };
    // 2 s state: a one-pass state fires once however long it sits at its end; a looping
    // state fires on every pass, the start event included.
    for (Case c : {Case{false, 0.5f, 5.0, 1}, Case{false, 2.0f, 5.0, 1}, Case{false, 0.0f, 5.0, 1},
                   Case{true, 0.5f, 5.0, 3}, Case{true, 0.0f, 5.0, 3}, Case{true, 1.9f, 3.8, 1}}) {
        SCOPED_TRACE(testing::Message() << "loop " << c.loop << " at " << c.eventTime);
        AnimationClip clip = Slide("S", c.loop);
        clip.Event(c.eventTime, "Hit");
        // All rows use the name "S", so a looping row can count 3 only if Play starts the clip
        // added last and not the first one of that name.
        anim.AddState(clip);
        counter.hits = 0;
        anim.Play("S");
        // RunTo would not do here: it measures from the start of the test, so a second RunTo(5.0)
        // would run no frames at all.
        w.Seconds(c.run);
        // In 5 s a looping event at 0.5 s fires at 0.5, 2.5 and 4.5 s, and one at 0 s fires at 0,
        // 2 and 4 s. The last row stops at 3.8 s, just short of the second firing at 3.9 s.
        EXPECT_EQ(counter.hits, c.want);
    }
}

TEST_F(AnimatorTest, EventsPassTheirArgumentAndFireInTimeOrder) {
    AnimationClip clip = Slide();
    // The later event is added first, so a sum of 1 after one second shows that time decides the
    // order, not the order of adding.
    clip.Event(1.5f, "Add", 100).Event(0.5f, "Add", 1);
    anim.AddState(clip);
    anim.Play("Slide");
    RunTo(1.0);
    EXPECT_EQ(counter.sum, 1);
    RunTo(2.0);
    EXPECT_EQ(counter.sum, 101);
}

TEST_F(AnimatorTest, AnEventWithNoSuchOperationIsALoggedErrorAndPlayGoesOn) {
    AnimationClip clip = Slide();
    // The unknown name comes before "Hit", so the one hit shows that a failed event does not hold
    // back those after it.
    clip.Event(0.2f, "NoSuchOperation").Event(0.4f, "Hit");
    anim.AddState(clip);
    anim.Play("Slide");
    RunTo(0.5);
    ASSERT_EQ(w.Errors().size(), 1u);
    EXPECT_NE(w.Errors()[0].find("NoSuchOperation"), std::string::npos);
    EXPECT_EQ(counter.hits, 1);
    ExpectVec(obj.GetTransform().LocalPosition(), {5, 0, 0});
}

TEST_F(AnimatorTest, AnEventThatPlaysAnotherStateEndsTheFramesEvents) {
    AnimationClip a = Slide("A");
    // Both events are due at 0 s. The first switches to B, so the "Hit" left over from A must be
    // dropped; B has no events that could add a hit of its own.
    a.Event(0.0f, "Play", std::string("B")).Event(0.0f, "Hit");
    AnimationClip b = Slide("B");
    anim.AddState(a);
    anim.AddState(b);
    anim.Play("A");
    RunTo(0.1);
    EXPECT_EQ(anim.CurrentState(), "B");
    EXPECT_EQ(counter.hits, 0);
}

TEST_F(AnimatorTest, UnknownStatesAndMissingTargetsAreLoggedErrors) {
    anim.AddState(Slide());
    anim.Play("Slide");
    anim.Play("Nope");
    EXPECT_EQ(anim.CurrentState(), "Slide");
    AnimationClip c;
    c.name = "Ghost";
    c.Track(AnimProperty::LocalPosition, "Missing/Hand", {{0, Vec3(1, 1, 0)}});
    anim.AddState(c);
    anim.Play("Ghost");
    RunTo(0.2);
    // There is one error for the unknown name, logged first, and one for the missing path,
    // although Ghost ran for 12 frames.
    ASSERT_EQ(w.Errors().size(), 2u);
    EXPECT_NE(w.Errors()[0].find("Nope"), std::string::npos);
    EXPECT_NE(w.Errors()[1].find("Missing/Hand"), std::string::npos);
}

TEST_F(AnimatorTest, ADisabledAnimatorHoldsItsPoseAndResumes) {
    anim.AddState(Slide());
    anim.Play("Slide");
    RunTo(0.5);
    anim.SetEnabled(false);
    obj.GetTransform().SetLocalPosition({44, -189, 0});  // placed by code while disabled
    RunTo(1.5);
    // Still at the place set by code, so a disabled animator writes no pose over it.
    ExpectVec(obj.GetTransform().LocalPosition(), {44, -189, 0});
    EXPECT_NEAR(anim.StateTime(), 0.5f, 1e-3);
    anim.SetEnabled(true);
    RunTo(2.0);
    // Time spent disabled does not count: 0.5 s played before and 0.5 s after enabling make 1.0 s,
    // where the track is back in charge at (10, 0, 0).
    EXPECT_NEAR(anim.StateTime(), 1.0f, 1e-3);
    ExpectVec(obj.GetTransform().LocalPosition(), {10, 0, 0});
}

TEST_F(AnimatorTest, RebindRestoresDefaultsAndTheDefaultState) {
    SceneObject& hand = w.Create("Hand", &obj);
    // Moved before anything plays, so this is the default that Rebind has to bring back, and it
    // differs from every key of the clip.
    obj.GetTransform().SetLocalPosition({1, 1, 0});
    // Idle is added first, which makes it the default state. It has no tracks, so the values
    // checked after Rebind are restored ones and not written by a clip.
    AnimationClip idle;
    idle.name = "Idle";
    idle.duration = 1;
    idle.loop = true;
    AnimationClip pop = Slide("Pop");
    pop.Track(AnimProperty::Active, "Hand", {{0, 0.0f}});
    anim.AddState(idle);
    anim.AddState(pop);
    anim.Play("Pop");
    RunTo(1.0);
    ExpectVec(obj.GetTransform().LocalPosition(), {10, 0, 0});
    EXPECT_FALSE(hand.ActiveSelf());

    anim.Rebind();
    // No frame runs between Rebind and these checks, so the values, the flag and the state must
    // all be back when it returns.
    ExpectVec(obj.GetTransform().LocalPosition(), {1, 1, 0});
    EXPECT_TRUE(hand.ActiveSelf());
    EXPECT_EQ(anim.CurrentState(), "Idle");
    EXPECT_FLOAT_EQ(anim.NormalizedTime(), 0.0f);
}

}  // namespace
}  // namespace cs
