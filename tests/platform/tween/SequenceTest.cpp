// Sequences: append, intervals and callbacks at their times and in order, join and insert,
// prepending, loops of a whole timeline, and nested tweens whose targets are killed or
// destroyed while the sequence runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

// Builds timelines by chaining steps onto a Sequence, advances a fixed-step TestWorld, and
// compares transforms, callback records and error counts with the times worked out from the chain.
// Building has to be finished before the first frame, because a sequence that has started refuses
// changes and reports an error. Callbacks capture the tests' locals by reference, so those locals
// must stay alive while the world is being advanced. A step placed in a sequence is driven by that
// sequence, yet it can still be found and killed through its target.
constexpr double kStep = 1.0 / 60.0;  // seconds, the test world's fixed step

float X(SceneObject& o) {
    return o.GetTransform().Position().x;
}

// A snapshot taken while a callback runs: its label, the engine time and the object's x at that
// moment, so order, timing and value can be checked afterwards.
struct Mark {
    std::string what;
    double at;
    float x;
};

TEST(Sequence, AppendedStepsIntervalsAndCallbacksRunInOrderAtTheirTimes) {
    TestWorld w;
    SceneObject& o = w.Create("o");
    std::vector<Mark> marks;
    auto mark = [&](const char* what) {
        // The label is captured by value because the parameter is gone once mark returns; the rest
        // refers to locals of the test.
        return [&marks, &w, &o, what] { marks.push_back({what, w.engine().Now(), X(o)}); };
    };
    Sequence s = Tweens::NewSequence();
    // The first move fills 0 to 0.5 s, A fires at 0.5, the gap lasts until 0.75 where B fires, and
    // the second move ends at 1.25. The callback inserted at 0.3 adds no length, although it is
    // chained last.
    s.Append(Tweens::MoveX(o.GetTransform(), 1, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(mark("A"))
        .AppendInterval(0.25f)
        .AppendCallback(mark("B"))
        .Append(Tweens::MoveX(o.GetTransform(), 2, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.3f, mark("early"));
    s.OnComplete(mark("done"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);

    w.Seconds(1.0);
    // At 1.0 s the second move is 0.25 s into its 0.5 s, half of the way from 1 to 2.
    EXPECT_NEAR(X(o), 1.5f, 1e-3f) << "the second move starts from where the first ended";
    w.Seconds(0.5);
    const std::vector<std::pair<std::string, double>> want = {
        {"early", 0.3}, {"A", 0.5}, {"B", 0.75}, {"done", 1.25}};
    ASSERT_EQ(marks.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(want[i].first);
        EXPECT_EQ(marks[i].what, want[i].first);
        // A callback runs on the first frame that reaches its time, so it may be up to one step
        // late; the 1e-6 allows for rounding in the clock.
        EXPECT_GE(marks[i].at, want[i].second - 1e-6);
        EXPECT_LT(marks[i].at, want[i].second + kStep);
    }
    EXPECT_EQ(marks[1].x, 1.0f) << "a callback after a step sees the step's exact end value";
    EXPECT_EQ(marks[3].x, 2.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST(Sequence, JoinRunsWithTheLastStepAndInsertAtItsOwnTime) {
    TestWorld w;
    SceneObject& o = w.Create("o");
    Transform& t = o.GetTransform();
    Sequence s = Tweens::NewSequence();
    // Join starts the scale together with the move, at 0, not after it. The inserted y move runs
    // from 0.25 to 0.75 s. Both end before the first move does, so the length stays 1 s.
    s.Append(Tweens::MoveX(t, 1, 1.0f).SetEase(Ease::Linear))
        .Join(Tweens::Scale(t, 2, 0.5f).SetEase(Ease::Linear))
        .Insert(0.25f, Tweens::MoveY(t, 1, 0.5f).SetEase(Ease::Linear));
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    w.Seconds(0.25);
    EXPECT_NEAR(t.Position().x, 0.25f, 1e-3f);
    // The scale is halfway through its 0.5 s: from 1 to 2 gives 1.5.
    EXPECT_NEAR(t.LocalScale().x, 1.5f, 1e-3f);
    EXPECT_NEAR(t.Position().y, 0.0f, 1e-4f) << "the inserted step is just beginning";
    w.Seconds(0.25);
    EXPECT_EQ(t.LocalScale(), (Vec3{2, 2, 2}));
    EXPECT_NEAR(t.Position().y, 0.5f, 1e-3f);
    w.Seconds(0.5);
    EXPECT_EQ(t.Position(), (Vec3{1, 1, 0}));
}

TEST(Sequence, PrependIntervalAndPrependMoveEverythingLater) {
    TestWorld w;
    SceneObject& o = w.Create("o");
    Transform& t = o.GetTransform();
    std::vector<double> fired;
    Sequence s = Tweens::NewSequence();
    // The x move and its callback start out at 0. The prepended interval pushes them to 0.5 s, and
    // the prepended y move pushes them again to 0.75 s, which leaves y at 0 to 0.25, the gap at
    // 0.25 to 0.75 and x at 0.75 to 1.25.
    s.Append(Tweens::MoveX(t, 1, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.0f, [&] { fired.push_back(w.engine().Now()); })
        .PrependInterval(0.5f)
        .Prepend(Tweens::MoveY(t, 1, 0.25f));
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
    w.Seconds(0.25);
    EXPECT_EQ(t.Position(), (Vec3{0, 1, 0}));
    w.Seconds(0.5);
    EXPECT_NEAR(t.Position().x, 0.0f, 1e-4f) << "the prepended interval holds the move back";
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_NEAR(fired[0], 0.75, kStep);
    w.Seconds(0.5);
    EXPECT_EQ(t.Position(), (Vec3{1, 1, 0}));
}

TEST(Sequence, RestartLoopsReplayEveryStepAndCallback) {
    TestWorld w;
    SceneObject& o = w.Create("o");
    Transform& t = o.GetTransform();
    std::vector<float> atLoopEnd;
    int calls = 0, done = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::MoveX(t, 1, 0.25f).SetEase(Ease::Linear))
        .Append(Tweens::MoveX(t, 3, 0.25f).SetEase(Ease::Linear))
        .InsertCallback(0.1f, [&] { ++calls; });
    s.SetLoops(3, LoopType::Restart)
        .OnStepComplete([&] { atLoopEnd.push_back(X(o)); })
        .OnComplete([&] { ++done; });
    w.Seconds(0.6);  // 0.1 s into the second run of the first step
    // The second run starts again from x = 0, not from the 3 the first run ended on: 0.1 of 0.25 s
    // is 0.4.
    EXPECT_NEAR(X(o), 0.4f, 1e-3f);
    w.Seconds(1.0);
    // The loop callback must run before the rewind to the start, otherwise it would see 0 instead
    // of 3.
    EXPECT_EQ(atLoopEnd, (std::vector<float>{3, 3, 3}));
    // One call in each 0.5 s run, at about 0.1, 0.6 and 1.1 s.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(X(o), 3.0f);
}

TEST(Sequence, YoyoLoopsRunTheTimelineBackwards) {
    TestWorld w;
    SceneObject& o = w.Create("o");
    Transform& t = o.GetTransform();
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::MoveX(t, 1, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::MoveY(t, 1, 0.5f).SetEase(Ease::Linear));
    // Forward takes 0 to 1 s and backward 1 to 2 s. On the way back y is undone first, from 1 to
    // 1.5 s, and x after it, from 1.5 to 2 s, so x must hold 1 while y returns.
    s.SetLoops(2, LoopType::Yoyo);
    w.Seconds(1.25);  // back through the y step
    EXPECT_EQ(t.Position().x, 1.0f);
    EXPECT_NEAR(t.Position().y, 0.5f, 1e-3f);
    w.Seconds(0.5);
    EXPECT_NEAR(t.Position().x, 0.5f, 1e-3f);
    EXPECT_EQ(t.Position().y, 0.0f);
    w.Seconds(0.5);
    EXPECT_EQ(t.Position(), (Vec3{0, 0, 0}));
    EXPECT_FALSE(s.IsActive());
}

TEST(Sequence, KillingATargetStopsItsStepsAndTheRestRunsOn) {
    TestWorld w;
    SceneObject& a = w.Create("a");
    SceneObject& b = w.Create("b");
    int aDone = 0, seqDone = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::MoveX(a.GetTransform(), 1, 0.5f).OnComplete([&] { ++aDone; }))
        .Join(Tweens::MoveX(b.GetTransform(), 1, 0.5f))
        .Append(Tweens::MoveX(a.GetTransform(), 5, 0.5f));
    s.OnComplete([&] { ++seqDone; });
    w.Seconds(0.25);
    float held = X(a);
    EXPECT_TRUE(Tweens::IsTweening(&a.GetTransform()));
    // Two, because the second move of a counts as well although its turn has not come yet.
    EXPECT_EQ(Tweens::KillTweensOf(&a.GetTransform()), 2);
    w.Seconds(1.0);
    EXPECT_EQ(X(a), held);
    EXPECT_EQ(X(b), 1.0f);
    EXPECT_EQ(aDone, 0);
    // The killed steps do not hold the sequence up: b finishes its move and the sequence completes
    // once.
    EXPECT_EQ(seqDone, 1);
}

TEST(Sequence, DestroyedTargetInsideASequenceDiesSilently) {
    TestWorld w;
    SceneObject& a = w.Create("a");
    SceneObject& b = w.Create("b");
    int aDone = 0, seqDone = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::MoveX(a.GetTransform(), 1, 0.5f).OnComplete([&] {
         ++aDone;
     })).Append(Tweens::MoveX(b.GetTransform(), 1, 0.5f));
    s.OnComplete([&] { ++seqDone; });
    w.Seconds(0.25);
    // The first step loses its target halfway. The step for b at 0.5 s must still run, and nothing
    // may be reported as an error.
    w.engine().Destroy(&a);
    w.Seconds(1.0);
    EXPECT_EQ(aDone, 0);
    EXPECT_EQ(X(b), 1.0f);
    EXPECT_EQ(seqDone, 1);
    EXPECT_TRUE(w.Errors().empty());
}

TEST(Sequence, ACallbackThatKillsItsSequenceStopsTheRest) {
    TestWorld w;
    SceneObject& o = w.Create("o");
    std::vector<std::string> log;
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([&] {
         log.push_back("first");
         // Both callbacks sit at time 0 and are due in the same frame, so the kill has to take
         // effect between one callback and the next. It also skips the completion callback.
         s.Kill();
     })
        .AppendCallback([&] { log.push_back("second"); })
        .Append(Tweens::MoveX(o.GetTransform(), 1, 0.5f));
    s.OnComplete([&] { log.push_back("done"); });
    w.Seconds(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_EQ(X(o), 0.0f);
}

TEST(Sequence, ChangesAfterItStartedAndReusedStepsAreRefused) {
    TestWorld w;
    SceneObject& o = w.Create("o");
    Tween step = Tweens::MoveX(o.GetTransform(), 1, 0.5f);
    Sequence s = Tweens::NewSequence();
    s.Append(step);
    Sequence other = Tweens::NewSequence();
    other.Append(step);  // already in s
    EXPECT_EQ(w.Errors().size(), 1u);
    // One frame is enough to start the sequence; from here on it is closed to changes.
    w.Frames(1);
    s.AppendInterval(1);
    s.Append(Tweens::MoveY(o.GetTransform(), 1, 0.5f));
    // One error from the reused step and one from each of the two late additions. The duration
    // stays 0.5 because neither addition was taken.
    EXPECT_EQ(w.Errors().size(), 3u);
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
    step.Restart();  // only the sequence drives its steps
    w.Seconds(0.5);
    EXPECT_EQ(X(o), 1.0f);
}

}  // namespace
}  // namespace cs
