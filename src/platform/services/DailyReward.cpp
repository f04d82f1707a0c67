/*
 * Works out which prize is due from two stored numbers and the clock's day, and pays it. CanClaim,
 * CurrentDay, ClaimedDays and Claim each start from Read, which loads the progress afresh and
 * repairs it if it is out of range, so even a query can write to the store. DayFor turns that
 * progress into a day, and Claim stores the new progress before it calls the payer and then the
 * listeners.
 */
#include "platform/services/DailyReward.h"

#include "platform/base/Log.h"
#include "platform/store/SettingsStore.h"

namespace cs {

namespace {
// No claim can be older than the game: earlier dates are damage.
const int64_t kEarliestClaim = Clock::DayNumber(2000, 1, 1);
}  // namespace

DailyReward::Progress DailyReward::Read() {
    SettingsStore& store = engine_.System<SettingsStore>();
    const int64_t today = engine_.GetClock().Today();
    Progress p;
    if (store.HasKey(kDayKey)) {
        int day = store.GetInt(kDayKey, -1);
        if (day < 0 || day >= kDays) {
            Log::Error(Str("daily reward: stored '", kDayKey, "' is ", day,
                           ", not a day from 0 to 6; the calendar starts again at day 1"));
            store.SetInt(kDayKey, 0);
            // Without a claim date the progress reads as never claimed, so a prize can be claimed
            // at once.
            store.DeleteKey(kLastClaimKey);
            return p;
        }
        p.nextDay = day;
    }
    if (store.HasKey(kLastClaimKey)) {
        int last = store.GetInt(kLastClaimKey, -1);
        if (last < kEarliestClaim || last > today) {
            Log::Error(Str("daily reward: stored '", kLastClaimKey, "' is ", last,
                           ", not a day number from ", kEarliestClaim, " to today (", today,
                           "); the calendar starts again at day 1"));
            store.SetInt(kDayKey, 0);
            store.DeleteKey(kLastClaimKey);
            return Progress{};
        }
        p.claimed = true;
        p.lastClaim = last;
    }
    return p;
}

// With a last claim on day 100 and nextDay 3, today 101 gives 3 and today 102 gives 0. Today 100
// gives 0 as well, so callers must first deal with a claim already made today.
int DailyReward::DayFor(const Progress& p, int64_t today) {
    // Only a claim yesterday carries the week on; a missed day starts it again.
    return p.claimed && today == p.lastClaim + 1 ? p.nextDay : 0;
}

bool DailyReward::CanClaim() {
    Progress p = Read();
    return !p.claimed || engine_.GetClock().Today() > p.lastClaim;
}

int DailyReward::CurrentDay() {
    Progress p = Read();
    const int64_t today = engine_.GetClock().Today();
    // nextDay already points past today's claim, so this steps back one: 3 gives 2, and 0 gives 6.
    // Adding kDays keeps the remainder from going negative.
    if (p.claimed && today == p.lastClaim) return (p.nextDay + kDays - 1) % kDays;
    return DayFor(p, today);
}

int DailyReward::ClaimedDays() {
    Progress p = Read();
    const int64_t today = engine_.GetClock().Today();
    if (!p.claimed) return 0;
    // After the seventh claim nextDay has wrapped to 0, which on that same day means a full week,
    // not an empty one.
    if (today == p.lastClaim) return p.nextDay == 0 ? kDays : p.nextDay;
    // Days count from 0, so the day now due equals the number claimed before it: day 3 due means
    // three are done.
    return DayFor(p, today);
}

int DailyReward::RewardAmount(int day) const {
    if (day < 0 || day >= kDays) {
        Log::Error(Str("daily reward: no day ", day, " (days are 0 to 6)"));
        return 0;
    }
    return rewards_[static_cast<size_t>(day)];
}

void DailyReward::SetRewards(const std::array<int, kDays>& coins) {
    // The whole set is checked before it is stored, so a rejected one leaves no half-changed
    // prizes.
    for (int i = 0; i < kDays; ++i) {
        if (coins[static_cast<size_t>(i)] < 0) {
            Log::Error(Str("daily reward: day ", i, " cannot pay ", coins[static_cast<size_t>(i)],
                           " coins; the prizes stay as they were"));
            return;
        }
    }
    rewards_ = coins;
}

bool DailyReward::Claim() {
    if (!CanClaim()) return false;
    if (!payer_) {
        Log::Error("daily reward: a claim with nothing to pay the coins to (no payer set)");
        return false;
    }
    Progress p = Read();
    const int64_t today = engine_.GetClock().Today();
    const int day = DayFor(p, today);
    const int amount = RewardAmount(day);
    SettingsStore& store = engine_.System<SettingsStore>();
    // Stored before paying, so a payer or listener that calls Claim again finds today already
    // claimed and gets false. Claiming day 6 stores (6 + 1) % 7 = 0.
    store.SetInt(kDayKey, (day + 1) % kDays);
    store.SetInt(kLastClaimKey, static_cast<int>(today));
    payer_(amount);
    PrizeClaimed.Call(day, amount);
    return true;
}

}  // namespace cs
