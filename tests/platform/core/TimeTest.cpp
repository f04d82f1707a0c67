// Delayed calls by operation name, timed routines and the clock.
#include <gtest/gtest.h>

#include "testworld/TestWorld.h"

using namespace cs;

namespace {

// Serves both kinds of delayed work: operations found by name and routines that suspend. Most
// tests read the result from ticks, because routines and named calls both raise it.
class Counter : public Behaviour {
public:
    int ticks = 0;
    int value = 0;
    void Tick() { ++ticks; }
    void SetValue(int v) { value = v; }
    const OperationTable* Operations() const override {
        // A function-local static: built on the first call and shared by all Counters, so the
        // returned pointer stays valid. Names must match the strings passed to Invoke and
        // CallOperation exactly.
        static const OperationTable table = OperationTable::Of<Counter>()
                                                .Add("Tick", &Counter::Tick)
                                                .Add("SetValue", &Counter::SetValue);
        return &table;
    }

    std::vector<std::string> steps;
    Routine Steps() {
        steps.push_back("start");
        co_await NextFrame{};
        steps.push_back("next frame");
        co_await WaitSeconds{0.5};
        steps.push_back("half second");
        co_await EndOfFrame{};
        steps.push_back("end of frame");
    }
    // Has no end of its own, so it goes away only when stopped by id, or when its object is
    // deactivated or destroyed.
    Routine Forever() {
        while (true) {
            co_await WaitSeconds{0.1};
            ++ticks;
        }
    }
    Routine StopsItself() {
        ++ticks;
        co_await NextFrame{};
        // Called from inside the running coroutine, whose frame is still in use; freeing it at
        // this point would pull the ground from under the next line.
        StopAllRoutines();
        ++ticks;  // runs to the next suspension, then the frame is freed
        co_await NextFrame{};
        ++ticks;
    }
};

}  // namespace

TEST(DelayedCalls, OnceRepeatingAndCancel) {
    TestWorld w;
    auto& c = w.Create("c").Add<Counter>();
    c.Invoke("Tick", 0.5f);
    EXPECT_TRUE(c.IsInvoking("Tick"));
    // 0.4 s and then 0.6 s in total lie well to either side of the 0.5 s delay, so frame rounding
    // cannot decide the result.
    w.Seconds(0.4);
    EXPECT_EQ(c.ticks, 0);
    w.Seconds(0.2);
    EXPECT_EQ(c.ticks, 1);
    EXPECT_FALSE(c.IsInvoking("Tick"));

    c.ticks = 0;
    c.InvokeRepeating("Tick", 0, 1);
    // The extra 0.1 s makes sure that the call due at 3 s falls inside the run.
    w.Seconds(3.1);  // now, and 1, 2 and 3 s later
    EXPECT_EQ(c.ticks, 4);
    c.CancelInvoke("Tick");
    w.Seconds(3);
    EXPECT_EQ(c.ticks, 4);
}

TEST(DelayedCalls, CancelAllLeavesOtherBehavioursAlone) {
    TestWorld w;
    auto& a = w.Create("a").Add<Counter>();
    // Both behaviours have a pending "Tick", so cancelling has to go by owner and not by operation
    // name.
    auto& b = w.Create("b").Add<Counter>();
    a.Invoke("Tick", 0.2f);
    a.InvokeRepeating("Tick", 0.2f, 0.2f);
    b.Invoke("Tick", 0.2f);
    // Without a name it drops everything the behaviour has pending, the single call and the
    // repeating one alike.
    a.CancelInvoke();
    EXPECT_FALSE(a.IsInvoking());
    w.Seconds(1);
    EXPECT_EQ(a.ticks, 0);
    EXPECT_EQ(b.ticks, 1);
}

TEST(DelayedCalls, EndWhenTheBehaviourIsDestroyedButSurviveDeactivation) {
    TestWorld w;
    auto& o = w.Create("o");
    auto& c = o.Add<Counter>();
    c.Invoke("Tick", 0.2f);
    // Unlike routines, which end on deactivation, a pending call still fires on an inactive
    // object.
    o.SetActive(false);
    w.Seconds(0.5);
    EXPECT_EQ(c.ticks, 1);
    c.InvokeRepeating("Tick", 0.1f, 0.1f);
    w.engine().Destroy(&o);
    w.Seconds(1);  // the behaviour is gone; nothing may touch it
    // c dangles here, so the absence of errors is checked and not its ticks.
    EXPECT_TRUE(w.Errors().empty());
}

TEST(DelayedCalls, MissingOperationIsALoggedErrorNotACrash) {
    TestWorld w;
    auto& c = w.Create("obj").Add<Counter>();
    c.Invoke("NoSuchThing", 0);
    // Two frames but one error: a call that fails is not tried again.
    w.Frames(2);
    ASSERT_EQ(w.Errors().size(), 1u);
    EXPECT_NE(w.Errors()[0].find("NoSuchThing"), std::string::npos);
    EXPECT_NE(w.Errors()[0].find("obj"), std::string::npos);
}

TEST(Operations, ByNameWithArgumentAndOnEveryBehaviourOfAnObject) {
    TestWorld w;
    auto& o = w.Create("o");
    auto& a = o.Add<Counter>();
    auto& b = o.Add<Counter>();
    EXPECT_TRUE(a.CallOperation("SetValue", OpArg{7}));
    EXPECT_EQ(a.value, 7);
    EXPECT_TRUE(o.SendOperation("Tick"));
    // Each of the two Counters ticks once, 1 + 1 = 2, so the send does not stop at the first one
    // that answers.
    EXPECT_EQ(a.ticks + b.ticks, 2);
    EXPECT_FALSE(o.SendOperation("Missing"));
    // One error for the object, not one for each of its two behaviours.
    EXPECT_EQ(w.Errors().size(), 1u);
    EXPECT_EQ(a.TypeName(), "Counter");
}

TEST(Routines, WaitKindsResumeInOrder) {
    TestWorld w;
    auto& c = w.Create("c").Add<Counter>();
    c.StartRoutine(c.Steps());
    EXPECT_EQ(c.steps, (std::vector<std::string>{"start"}));  // runs at once to its first wait
    w.Frames(1);
    EXPECT_EQ(c.steps.back(), "next frame");
    // 0.45 s falls short of the half-second wait, and the next 0.1 s takes it past.
    w.Seconds(0.45);
    EXPECT_EQ(c.steps.size(), 2u);
    w.Seconds(0.1);
    EXPECT_EQ(c.steps.back(), "end of frame");  // the wait and the end of that same frame
}

TEST(Routines, StopWithTheirBehaviourAndOnRequest) {
    TestWorld w;
    auto& o = w.Create("o");
    auto& c = o.Add<Counter>();
    auto id = c.StartRoutine(c.Forever());
    // Covers the waits that end near 0.1, 0.2 and 0.3 s and stops short of the fourth.
    w.Seconds(0.35);
    int seen = c.ticks;
    EXPECT_EQ(seen, 3);
    c.StopRoutine(id);
    w.Seconds(0.5);
    EXPECT_EQ(c.ticks, seen);

    c.StartRoutine(c.Forever());
    c.StartRoutine(c.Forever());
    // Two runs of the same routine on one behaviour are counted, and kept, separately.
    EXPECT_EQ(w.engine().Routines().CountOf(&c), 2u);
    o.SetActive(false);
    // Deactivation ends routines at once, with no frame in between.
    EXPECT_EQ(w.engine().Routines().CountOf(&c), 0u);
    // Needed before the next StartRoutine, which is refused on an inactive object.
    o.SetActive(true);

    c.StartRoutine(c.Forever());
    w.engine().Destroy(&o);
    w.Frames(1);
    // Asks for the engine-wide count, because c no longer exists to be asked about.
    EXPECT_EQ(w.engine().Routines().Count(), 0u);
}

TEST(Routines, ARoutineMayStopItself) {
    TestWorld w;
    auto& c = w.Create("c").Add<Counter>();
    c.StartRoutine(c.StopsItself());
    // The first tick comes at the start and the second in the first frame; the frames left over
    // would expose a third.
    w.Frames(3);
    EXPECT_EQ(c.ticks, 2);
    EXPECT_EQ(w.engine().Routines().Count(), 0u);
}

TEST(Routines, CannotStartOnAnInactiveObject) {
    TestWorld w;
    auto& o = w.Create("o");
    auto& c = o.Add<Counter>();
    o.SetActive(false);
    EXPECT_FALSE(c.StartRoutine(c.Forever()));
    EXPECT_EQ(w.Errors().size(), 1u);
}

TEST(Clock, FixedStepAdvancesExactly) {
    TestWorld w;
    // Sixty steps of 1/60 s make one second; no real time is waited for.
    w.Frames(60);
    EXPECT_NEAR(w.engine().Now(), 1.0, 1e-6);
    EXPECT_FLOAT_EQ(w.engine().DeltaTime(), 1.0f / 60);
    EXPECT_EQ(w.engine().GetClock().Frame(), 60);
}
