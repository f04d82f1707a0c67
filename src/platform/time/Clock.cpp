#include "platform/time/Clock.h"

#include <algorithm>

namespace cs {

void Clock::UseFixedStep(double seconds) {
    fixed_ = true;
    exactStep_ = seconds > 0 ? seconds : 1.0 / 60.0;
    step_ = static_cast<float>(exactStep_);
    fixedSince_ = now_;
    fixedFrames_ = 0;
}

void Clock::UseRealTime() {
    fixed_ = false;
    fixedFrames_ = 0;
    started_ = false;
}

float Clock::Advance() {
    if (fixed_) {
        delta_ = step_;
        ++frame_;
        // Counted, not summed: 45 frames at 1/60 s are 0.75 s, not 0.7500000004.
        now_ = fixedSince_ + static_cast<double>(++fixedFrames_) * exactStep_;
        return delta_;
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
