/*
 * Turns linear progress into eased progress and maps curves to and from their names. Evaluate
 * picks the formula by enum value; the power and bounce families share small helpers and the rest
 * are written in place. Out curves are In curves turned around, 1 - In(1 - t), and InOut curves
 * run an In half and an Out half that meet at 0.5. Nothing here keeps state or clamps t, so
 * callers pass progress already in [0, 1].
 */
#include "platform/tween/Ease.h"

#include <cmath>

#include "platform/core/Math.h"

namespace cs {
namespace {

constexpr float kBackOvershoot = 1.70158f;  // about 10 % overshoot
// Each half of an InOut curve is drawn at half height, so the plain constant would overshoot by
// only about 5 %; the larger factor brings it back to about 10 %.
constexpr float kBackOvershootInOut = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;  // of the unit timeline
constexpr float kElasticPeriodInOut = 0.45f;
constexpr float kHalfPi = kPi * 0.5f;

// Four parabolas with the same steepness, each moved sideways and up. Because n equals d * d,
// neighbours meet at exactly 1: at t = 1 / d the first gives n / (d * d) = 1, and the second gives
// 0.25 + 0.75 = 1. Changing one constant alone opens a jump between the arcs.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t >= 1) return 1;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InPow(float t, int p) {
    float r = t;
    for (int i = 1; i < p; ++i) r *= t;
    return r;
}
float OutPow(float t, int p) {
    return 1 - InPow(1 - t, p);
}
// Both halves reach 0.5 in the middle. With p = 2, t = 0.25 gives 0.5 * 0.5 * 0.5 = 0.125 and t =
// 0.75 gives 1 - 0.125 = 0.875.
float InOutPow(float t, int p) {
    return t < 0.5f ? InPow(2 * t, p) * 0.5f : 1 - InPow(2 - 2 * t, p) * 0.5f;
}

// Indexed by the enum value, so the order must match Ease. The assert below catches a missing or
// extra name, but not two swapped ones.
const char* const kNames[] = {
    "Linear",    "InSine",     "OutSine",    "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",    "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce"};
static_assert(sizeof(kNames) / sizeof(kNames[0]) == static_cast<int>(Ease::Count));

}  // namespace

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            // The test on t pins the end to exactly 1, whatever rounding cos brings; the next two
            // cases do the same.
            return t >= 1 ? 1 : 1 - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return t >= 1 ? 1 : std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return t >= 1 ? 1 : -0.5f * (std::cos(kPi * t) - 1);
        case Ease::InQuad:
            return InPow(t, 2);
        case Ease::OutQuad:
            return OutPow(t, 2);
        case Ease::InOutQuad:
            return InOutPow(t, 2);
        case Ease::InCubic:
            return InPow(t, 3);
        case Ease::OutCubic:
            return OutPow(t, 3);
        case Ease::InOutCubic:
            return InOutPow(t, 3);
        case Ease::InQuart:
            return InPow(t, 4);
        case Ease::OutQuart:
            return OutPow(t, 4);
        case Ease::InOutQuart:
            return InOutPow(t, 4);
        case Ease::InQuint:
            return InPow(t, 5);
        case Ease::OutQuint:
            return OutPow(t, 5);
        case Ease::InOutQuint:
            return InOutPow(t, 5);
        case Ease::InExpo:
            // The power never reaches 0: at t = 0 it would give 2^-10, about 0.001, so the end
            // point is set by hand. OutExpo has the same gap at t = 1.
            return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10)
                            : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
        case Ease::InCirc:
            // The max keeps rounding from handing sqrt a negative number, which would give NaN.
            return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Ease::OutCirc:
            return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
        case Ease::InOutCirc:
            return t < 0.5f ? 0.5f * (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t)))
                            : 0.5f * (std::sqrt(std::max(0.0f, 1 - (2 * t - 2) * (2 * t - 2))) + 1);
        case Ease::InBack:
            // Dips to about -0.1 near t = 0.42 before it climbs to 1.
            return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + u * u * ((kBackOvershoot + 1) * u + kBackOvershoot);
        }
        case Ease::InOutBack: {
            constexpr float s = kBackOvershootInOut;
            if (t < 0.5f) {
                float u = 2 * t;
                return 0.5f * u * u * ((s + 1) * u - s);
            }
            float u = 2 * t - 2;
            return 0.5f * (u * u * ((s + 1) * u + s) + 2);
        }
        case Ease::InElastic: {
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            // A quarter period of shift puts the sine at -1 when u = 0, so the curve arrives at 1
            // on a crest. The tests above remove the small ripple left at the far end.
            constexpr float s = kElasticPeriod / 4;
            float u = t - 1;
            return -std::pow(2.0f, 10 * u) * std::sin((u - s) * (2 * kPi) / kElasticPeriod);
        }
        case Ease::OutElastic: {
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            constexpr float s = kElasticPeriod / 4;
            return std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / kElasticPeriod) + 1;
        }
        case Ease::InOutElastic: {
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            constexpr float p = kElasticPeriodInOut, s = p / 4;
            // u runs from -1 to 1, and at u = 0 the sine is -1, so both branches give 0.5.
            float u = 2 * t - 1;
            if (u < 0) return -0.5f * std::pow(2.0f, 10 * u) * std::sin((u - s) * (2 * kPi) / p);
            return 0.5f * std::pow(2.0f, -10 * u) * std::sin((u - s) * (2 * kPi) / p) + 1;
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t))
                            : 0.5f * OutBounce(2 * t - 1) + 0.5f;
        case Ease::Count:
            break;
    }
    // Reached for Count or a value cast from outside the enum; the result matches kDefaultEase and
    // the name EaseName falls back to.
    return OutPow(t, 2);
}

const char* EaseName(Ease ease) {
    int i = static_cast<int>(ease);
    return i >= 0 && i < static_cast<int>(Ease::Count) ? kNames[i] : "OutQuad";
}

// The match is exact and case-sensitive, so "outquad" is not found.
bool EaseFromName(const std::string& name, Ease& out) {
    for (int i = 0; i < static_cast<int>(Ease::Count); ++i)
        if (name == kNames[i]) {
            out = static_cast<Ease>(i);
            return true;
        }
    return false;
}

}  // namespace cs
