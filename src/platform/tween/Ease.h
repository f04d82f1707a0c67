// The standard easing curves. Evaluate maps linear progress t in [0, 1] to eased progress;
// every curve gives exactly 0 at 0 and exactly 1 at 1 (Back and Elastic overshoot between).
// OutQuad is the default of every tween that names no easing.
#pragma once

#include <string>

namespace cs {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Count
};

constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);

// "OutQuad", "InOutBack", ...; EaseFromName is false (and leaves `out`) for unknown names.
const char* EaseName(Ease ease);
bool EaseFromName(const std::string& name, Ease& out);

}  // namespace cs
