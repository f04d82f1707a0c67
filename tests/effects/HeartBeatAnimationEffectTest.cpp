#include <gtest/gtest.h>

#include <algorithm>

#include "effects/HeartBeatAnimationEffect.h"
#include "platform/core/SceneObject.h"
#include "testworld/TestWorld.h"

using namespace cs;

namespace {
struct Trace {
    float peak = 1;      // the x scale farthest from 1
    double peakAt = 0;   // seconds after enabling
    double backAt = -1;  // first time x is at rest again after the peak
    double nextAt = -1;  // first time x leaves rest again after that
    bool zKept = true;
    bool xyTogether = true;
};

Trace Follow(TestWorld& w, const Transform& t, double seconds) {
    Trace trace;
    double now = 0;
    for (int i = 0; now < seconds; ++i) {
        w.Frames(1);
        now += kTestStep;
        const Vec3 s = t.LocalScale();
        trace.zKept = trace.zKept && s.z == 2;
        trace.xyTogether = trace.xyTogether && std::abs(s.x - s.y) < 1e-5f;
        if (std::abs(s.x - 1) > std::abs(trace.peak - 1)) {
            trace.peak = s.x;
            trace.peakAt = now;
        }
        if (trace.peakAt > 0 && trace.backAt < 0 && s.x == 1) trace.backAt = now;
        if (trace.backAt > 0 && trace.nextAt < 0 && s.x != 1) trace.nextAt = now;
    }
    return trace;
}
}  // namespace

TEST(HeartBeatAnimationEffect, SmoothStepEndsExactlyAndClamps) {
    struct Case {
        float a, b, u, expected;
    };
    const Case cases[] = {{1, 1.1f, 0, 1},        {1, 1.1f, 1, 1.1f}, {1, 0.8f, 1, 0.8f},
                          {1, 2, 0.5f, 1.5f},     {1, 2, -3, 1},      {1, 2, 7, 2},
                          {0, 1, 0.25f, 0.15625f}};
    for (const Case& c : cases)
        EXPECT_EQ(HeartBeatAnimationEffect::SmoothStep(c.a, c.b, c.u), c.expected)
            << c.a << " " << c.b << " " << c.u;
}

// One beat: a 0.1 s rest, a grow at 5.5 x speed per second, a shrink at 2 x speed per second,
// a 0.1 s rest; then the next beat.
TEST(HeartBeatAnimationEffect, BeatsToItsIntensityAndBack) {
    struct Case {
        float intensity, speed;
    };
    const Case cases[] = {{1.1f, 1}, {0.8f, 1}, {1.3f, 2}};
    for (const Case& c : cases) {
        TestWorld w;
        SceneObject& button = w.Create("Play");
        button.GetTransform().SetLocalScale({1, 1, 2});
        button.SetActive(false);
        auto& beat = button.Add<HeartBeatAnimationEffect>();
        beat.intensity = c.intensity;
        beat.animSpeed = c.speed;
        button.SetActive(true);
        const Trace trace = Follow(w, button.GetTransform(), 2.0);

        const double growEnds = 0.1 + 1 / (5.5 * c.speed);
        const double shrinkEnds = growEnds + 1 / (2 * c.speed);
        const double slack = 3 * kTestStep;
        SCOPED_TRACE(testing::Message() << "intensity " << c.intensity << " speed " << c.speed);
        EXPECT_FLOAT_EQ(trace.peak, c.intensity);
        EXPECT_NEAR(trace.peakAt, growEnds, slack);
        EXPECT_NEAR(trace.backAt, shrinkEnds, slack);
        // Two rests of 0.1 s, each ending on a frame, and the frame that starts the next beat.
        EXPECT_GE(trace.nextAt - trace.backAt, 0.2 - kTestStep);
        EXPECT_LE(trace.nextAt - trace.backAt, 0.2 + 6 * kTestStep);
        EXPECT_TRUE(trace.zKept);
        EXPECT_TRUE(trace.xyTogether);
    }
}

TEST(HeartBeatAnimationEffect, DisablingStopsTheBeatAtRestAndEnablingStartsAgain) {
    TestWorld w;
    SceneObject& button = w.Create("Play");
    button.GetTransform().SetLocalScale({1, 1, 2});
    auto& beat = button.Add<HeartBeatAnimationEffect>();
    w.Seconds(0.25);
    ASSERT_GT(button.GetTransform().LocalScale().x, 1.01f) << "mid-grow";
    beat.SetEnabled(false);
    EXPECT_EQ(button.GetTransform().LocalScale(), (Vec3{1, 1, 2}));
    w.Seconds(1);
    EXPECT_EQ(button.GetTransform().LocalScale(), (Vec3{1, 1, 2})) << "no beat while disabled";

    // Enabling twice in a row leaves one beat, not two fighting over the scale.
    beat.SetEnabled(true);
    beat.SetEnabled(false);
    beat.SetEnabled(true);
    const Trace trace = Follow(w, button.GetTransform(), 1.0);
    EXPECT_FLOAT_EQ(trace.peak, 1.1f);
    EXPECT_NEAR(trace.peakAt, 0.1 + 1 / 5.5, 3 * kTestStep);
    EXPECT_EQ(w.engine().Routines().CountOf(static_cast<Behaviour*>(&beat)), 1u);
}

TEST(HeartBeatAnimationEffect, ASpeedNotAboveZeroIsLoggedAndDoesNotBeat) {
    for (float speed : {0.0f, -1.0f}) {
        TestWorld w;
        SceneObject& button = w.Create("Play");
        button.SetActive(false);
        button.Add<HeartBeatAnimationEffect>().animSpeed = speed;
        button.SetActive(true);
        w.Seconds(1);
        EXPECT_EQ(button.GetTransform().LocalScale(), (Vec3{1, 1, 1}));
        ASSERT_EQ(w.Errors().size(), 1u) << speed;
        EXPECT_NE(w.Errors()[0].find("animSpeed"), std::string::npos);
    }
}
