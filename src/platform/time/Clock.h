// The frame clock. Headless runs advance by a fixed step; the window advances by the
// real time between frames (capped, so a stall does not jump the game). Nothing else
// in the engine reads the wall clock.
#pragma once

#include <chrono>
#include <cstdint>

namespace cs {

class Clock {
public:
    static constexpr float kDefaultStep = 1.0f / 60.0f;  // seconds
    static constexpr float kMaxRealStep = 0.1f;          // seconds; longer stalls are clipped

    void UseFixedStep(double seconds);
    void UseRealTime();
    bool IsFixed() const { return fixed_; }
    float Step() const { return step_; }

    // Moves the clock one frame on and returns that frame's delta in seconds.
    float Advance();

    float Delta() const { return delta_; }
    double Now() const { return now_; }  // simulated seconds since the engine started
    int64_t Frame() const { return frame_; }

private:
    bool fixed_ = true;
    float step_ = kDefaultStep;
    double exactStep_ = 1.0 / 60.0;  // the fixed step as asked, so that time does not drift
    double fixedSince_ = 0;          // clock time when the fixed step was last set
    int64_t fixedFrames_ = 0;        // frames run at that step since then
    float delta_ = 0;
    double now_ = 0;
    int64_t frame_ = 0;
    std::chrono::steady_clock::time_point last_{};
    bool started_ = false;
};

}  // namespace cs
