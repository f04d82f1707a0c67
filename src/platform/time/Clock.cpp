/*
 * Moves simulated time on once a frame, by a fixed step or by the measured gap between
 * steady-clock readings, and works out the calendar day. The fixed_ flag decides which path
 * Advance, Hold and Today take. On the real-time path Advance and Hold share the reading in last_,
 * which counts only while started_ is set.
 */
#include "platform/time/Clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace cs {

namespace {

// The wall clock's local date and how far into it we are.
void WallDate(int64_t& day, double& secondsIntoDay) {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    day = Clock::DayNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    secondsIntoDay = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
}

}  // namespace

Clock::Clock() {
    WallDate(startDay_, startDaySeconds_);
}

int64_t Clock::DayNumber(int year, int month, int day) {
    // Days from civil (H. Hinnant's algorithm): March-based years so leap days come last.
    int64_t y = static_cast<int64_t>(year) - (month <= 2 ? 1 : 0);
    // Integer division rounds toward zero, so negative years are shifted first: y = -1 gives era
    // -1 and yoe 399, not a negative yoe.
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 y is 1969, era 4, yoe 369, doy 306 and doe 135080, so 584388 + 135080 -
    // 719468 gives 0.
    return era * 146097 + doe - 719468;
}

int64_t Clock::Today() const {
    if (!fixed_) {
        int64_t day = 0;
        double seconds = 0;
        WallDate(day, seconds);
        return day;
    }
    // With a start of 86390 s, a now_ of 10 gives 86400 / 86400 = 1, the next day.
    return startDay_ + static_cast<int64_t>(std::floor((startDaySeconds_ + now_) / kSecondsPerDay));
}

void Clock::SetStartDate(int64_t day, double secondsIntoDay) {
    startDay_ = day;
    startDaySeconds_ = std::clamp(secondsIntoDay, 0.0, kSecondsPerDay);
}

void Clock::UseFixedStep(double seconds) {
    fixed_ = true;
    exactStep_ = seconds > 0 ? seconds : 1.0 / 60.0;
    step_ = static_cast<float>(exactStep_);
    // Counting restarts from the present time, so a change of step does not make now_ jump.
    fixedSince_ = now_;
    fixedFrames_ = 0;
}

void Clock::UseRealTime() {
    fixed_ = false;
    fixedFrames_ = 0;
    // Drops the old reading, so the first real-time frame lasts kDefaultStep and not the whole
    // time since last_.
    started_ = false;
}

float Clock::Hold() {
    delta_ = 0;
    if (fixed_) return step_;
    auto t = std::chrono::steady_clock::now();
    float held = started_ ? std::chrono::duration<float>(t - last_).count() : kDefaultStep;
    // The reading moves on although now_ does not, so the next Advance leaves the held time out.
    last_ = t;
    started_ = true;
    return std::clamp(held, 0.0f, kMaxRealStep);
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
