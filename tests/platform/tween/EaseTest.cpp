// Easing curves: the ends, known midpoints, the shapes that must not overshoot, and names.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Ease.h"

namespace cs {
namespace {

// Samples the easing curves at chosen points and compares them with fixed numbers, bounds and
// names. The list built here casts each integer from 0 up to Ease::Count, so it relies on the
// enumerators running without gaps from zero with Count last. A curve added before Count then
// joins the end-point and name tests by itself, while the other tests name their curves one by one
// and need it added by hand.
std::vector<Ease> AllEases() {
    std::vector<Ease> out;
    for (int i = 0; i < static_cast<int>(Ease::Count); ++i) out.push_back(static_cast<Ease>(i));
    return out;
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease e : AllEases()) {
        SCOPED_TRACE(EaseName(e));
        // The tolerance is tighter than the bare exponential formula: 2^(10(t - 1)) is about
        // 0.00098 at t = 0, so InExpo has to be pinned to 0 there.
        EXPECT_NEAR(Evaluate(e, 0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(Evaluate(e, 1.0f), 1.0f, 1e-6f);
    }
}

TEST(Ease, MidpointsOfTheClassicCurves) {
    struct Case {
        Ease ease;
        float t;
        float want;
    };
    // OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375. InOutBounce at 0.25 is half of InBounce at 0.5,
    // 0.234375 / 2 = 0.1171875. OutBack mirrors InBack: 1 - (-0.0876975) = 1.0876975.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},           {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},         {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},       {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InQuint, 0.5f, 0.03125f},      {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 0.2928932f},     {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},      {Ease::InCirc, 0.5f, 0.1339746f},
        {Ease::OutCirc, 0.5f, 0.8660254f},    {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},    {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::InBack, 0.5f, -0.0876975f},    {Ease::OutBack, 0.5f, 1.0876975f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.want, 1e-5f);
    }
}

TEST(Ease, InOutCurvesPassThroughTheMiddle) {
    for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart,
                   Ease::InOutQuint, Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack,
                   Ease::InOutElastic, Ease::InOutBounce}) {
        SCOPED_TRACE(EaseName(e));
        // The two halves of an in-out curve meet at this point, so a wrong scale or offset in
        // either half shows up here.
        EXPECT_NEAR(Evaluate(e, 0.5f), 0.5f, 1e-5f);
    }
}

TEST(Ease, PowerCurvesRiseSteadilyWithoutOvershoot) {
    for (Ease e :
         {Ease::InSine,    Ease::OutSine,    Ease::InOutSine, Ease::InQuad,     Ease::OutQuad,
          Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,  Ease::InOutCubic, Ease::InQuart,
          Ease::OutQuart,  Ease::InOutQuart, Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,
          Ease::InExpo,    Ease::OutExpo,    Ease::InOutExpo, Ease::InCirc,     Ease::OutCirc,
          Ease::InOutCirc}) {
        SCOPED_TRACE(EaseName(e));
        float prev = 0;
        // The last sample is 200 / 200.0f, exactly 1. The 1e-6 slack below absorbs rounding
        // between neighbouring samples.
        for (int i = 1; i <= 200; ++i) {
            float v = Evaluate(e, i / 200.0f);
            ASSERT_GE(v, prev - 1e-6f) << "at " << i / 200.0f;
            ASSERT_LE(v, 1.0f + 1e-6f);
            prev = v;
        }
    }
}

TEST(Ease, BackAndElasticOvershootOnTheirSide) {
    auto minOver = [](Ease e) {
        float m = 1;
        // Samples 0.01 to 0.99 and leaves the ends out, since they are pinned to 0 and 1.
        for (int i = 1; i < 100; ++i) m = std::min(m, Evaluate(e, i / 100.0f));
        return m;
    };
    auto maxOver = [](Ease e) {
        float m = 0;
        for (int i = 1; i < 100; ++i) m = std::max(m, Evaluate(e, i / 100.0f));
        return m;
    };
    EXPECT_LT(minOver(Ease::InBack), 0.0f);
    EXPECT_GT(maxOver(Ease::OutBack), 1.0f);
    EXPECT_LT(minOver(Ease::InElastic), 0.0f);
    EXPECT_GT(maxOver(Ease::OutElastic), 1.0f);
    // A bounce touches 1 between its arcs but must not pass it, unlike back and elastic.
    EXPECT_LE(maxOver(Ease::OutBounce), 1.0f);
    EXPECT_GE(minOver(Ease::OutBounce), 0.0f);
}

TEST(Ease, NamesReadBackAndUnknownNamesAreRefused) {
    for (Ease e : AllEases()) {
        Ease back = Ease::Linear;
        ASSERT_TRUE(EaseFromName(EaseName(e), back)) << EaseName(e);
        EXPECT_EQ(back, e);
    }
    // InBack is neither the first enumerator nor the default ease, so a refused lookup that still
    // wrote a fallback would be noticed.
    Ease keep = Ease::InBack;
    EXPECT_FALSE(EaseFromName("outquad", keep));
    EXPECT_EQ(keep, Ease::InBack);
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace
}  // namespace cs
