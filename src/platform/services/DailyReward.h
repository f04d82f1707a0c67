// The daily reward: a calendar of seven days of coin prizes, one claim per calendar day.
//
// The first claim pays day 1's prize. A claim on the calendar day right after the last one
// pays the next day's prize; after day 7 the calendar starts again at day 1, and so it does
// after a missed day (a calendar day without a claim between two claims). Days are the
// engine clock's day numbers (Clock::Today), so nothing here reads the wall clock.
//
// Progress lives in the settings store: "DailyRewardDay" (0..6, the day a claim on the next
// calendar day pays) and "DailyRewardLastClaim" (the day number of the last claim; absent:
// never claimed). A stored value out of range (a day outside 0..6, a claim date before 2000
// or after today) is logged naming the key and reset (day 1, never claimed).
//
// Paying is the game's business: SetPayer gives the function that credits the coins. A claim
// without a payer is a logged error and changes nothing. PrizeClaimed (day 0..6, amount) is
// raised after the payer has been called.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "platform/core/Engine.h"
#include "platform/core/Listeners.h"

namespace cs {

class DailyReward : public EngineSystem {
public:
    static constexpr int kDays = 7;
    static constexpr const char* kDayKey = "DailyRewardDay";
    static constexpr const char* kLastClaimKey = "DailyRewardLastClaim";
    static constexpr std::array<int, kDays> kDefaultRewards{50, 75, 100, 150, 200, 300, 500};

    explicit DailyReward(Engine& engine) : engine_(engine) {}

    // A prize can be claimed today.
    bool CanClaim();
    // The calendar's day today (0..6): the one a claim pays now, or the one claimed today.
    int CurrentDay();
    // How many days of the running week are claimed (0..7), today's claim included.
    int ClaimedDays();
    // Coins of a day (0..6); another day is a logged error and reads 0.
    int RewardAmount(int day) const;
    // A scene sets its own prizes; a negative amount is a logged error and the prizes stay.
    void SetRewards(const std::array<int, kDays>& coins);
    // Pays today's prize through the payer. False when there is nothing to claim today or
    // no payer is set (an error).
    bool Claim();

    void SetPayer(std::function<void(int amount)> payer) { payer_ = std::move(payer); }

    Listeners<int, int> PrizeClaimed;  // (day, amount)

private:
    struct Progress {
        int nextDay = 0;        // what a claim on the day after the last one pays
        bool claimed = false;   // there was a claim before
        int64_t lastClaim = 0;  // its day number
    };
    Progress Read();
    // The day a claim today would pay (valid when one is possible).
    static int DayFor(const Progress& p, int64_t today);

    Engine& engine_;
    std::array<int, kDays> rewards_ = kDefaultRewards;
    std::function<void(int)> payer_;
};

}  // namespace cs
