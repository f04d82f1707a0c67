// The frame clock. Headless runs advance by a fixed step; the window advances by the
// real time between frames (capped, so a stall does not jump the game). Nothing else
// in the engine reads the wall clock.
//
// The calendar date (for things that happen once a day) is a day number: days since
// 1970-01-01 in local time. On the real-time clock it is the wall clock's date. On a fixed
// step it is the date and time of day the clock was made at (or was given with
// SetStartDate) plus the simulated time, so a run is not at the mercy of the wall clock and
// a long enough wait moves it to the next day.
#pragma once

#include <chrono>
#include <cstdint>

namespace cs {

class Clock {
public:
    static constexpr float kDefaultStep = 1.0f / 60.0f;  // seconds
    static constexpr float kMaxRealStep = 0.1f;          // seconds; longer stalls are clipped
    static constexpr double kSecondsPerDay = 86400;

    Clock();

    void UseFixedStep(double seconds);
    void UseRealTime();
    bool IsFixed() const { return fixed_; }
    float Step() const { return step_; }

    // Moves the clock one frame on and returns that frame's delta in seconds.
    float Advance();
    // A frame while the game is held (an advert over it): measures the frame as Advance
    // would and returns its length, but scene time stands still (Now and Frame keep their
    // values, Delta reads 0).
    float Hold();

    float Delta() const { return delta_; }
    double Now() const { return now_; }  // simulated seconds since the engine started
    int64_t Frame() const { return frame_; }

    // Today's day number (see above).
    int64_t Today() const;
    // Fixed step: the simulated time 0 falls `secondsIntoDay` (0 .. 86400) into day `day`.
    void SetStartDate(int64_t day, double secondsIntoDay);
    // The day number of a calendar date (proleptic Gregorian; month 1..12).
    static int64_t DayNumber(int year, int month, int day);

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
    int64_t startDay_ = 0;        // fixed step: the date at simulated time 0
    double startDaySeconds_ = 0;  // and how far into that day
};

}  // namespace cs
