// The swipe step check: the dominant axis strictly above the threshold, measured from the last
// step.
#include <gtest/gtest.h>

#include "platform/input/SwipeStep.h"

using namespace cs;

TEST(SwipeStep, StepNeedsTheDominantAxisStrictlyAboveTheThreshold) {
    using D = SwipeDirection;
    struct Case {
        Vec2 move;
        D expected;
    };
    const Case cases[] = {
        {{0, 20}, D::None},   {{0, 20.01f}, D::Up}, {{0, -20}, D::None},   {{0, -21}, D::Down},
        {{20, 0}, D::None},   {{21, 0}, D::Right},  {{-21, 0}, D::Left},   {{30, 30}, D::None},
        {{21, 20}, D::Right}, {{20, 21}, D::Up},    {{-30, -29}, D::Left}, {{5, -40}, D::Down},
    };
    for (auto& c : cases) {
        SwipeStep s;
        s.Begin({100, 100});
        s.Sample(Vec2{100, 100} + c.move);
        EXPECT_EQ(s.Check(), c.expected) << c.move.x << "," << c.move.y;
        Vec2 ref = c.expected == D::None ? Vec2{100, 100} : Vec2{100, 100} + c.move;
        EXPECT_EQ(s.Reference(), ref) << "the reference moves only on a step";
    }
}

TEST(SwipeStep, SlowFingerStepsInBurstsMeasuredFromTheLastStep) {
    SwipeStep s;
    s.Begin({0, 0});
    int steps = 0;
    for (int y = 8; y <= 80; y += 8) {  // 8 pixels a sample
        s.Sample({0, static_cast<float>(y)});
        if (s.Check() == SwipeDirection::Up) ++steps;
    }
    // Steps at 24, 48 and 72: each needs more than 20 pixels from the previous one.
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(s.Reference(), Vec2(0, 72));

    SwipeStep custom;
    custom.threshold = 5;
    custom.Begin({0, 0});
    custom.Sample({6, 0});
    EXPECT_EQ(custom.Check(), SwipeDirection::Right);
}
