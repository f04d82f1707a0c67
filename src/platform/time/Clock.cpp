#include "platform/time/Clock.h"

#include <algorithm>

namespace cs {

void Clock::UseFixedStep(float seconds) {
    fixed_ = true;
    step_ = seconds > 0 ? seconds : kDefaultStep;
}

void Clock::UseRealTime() {
    fixed_ = false;
    started_ = false;
}

float Clock::Advance() {
    if (fixed_) {
        delta_ = step_;
    } else {
        auto t = std::chrono::steady_clock::now();
        delta_ = started_ ? std::chrono::duration<float>(t - last_).count() : kDefaultStep;
        delta_ = std::clamp(delta_, 0.0f, kMaxRealStep);
        last_ = t;
        started_ = true;
    }
    now_ += delta_;
    ++frame_;
    return delta_;
}

}  // namespace cs
