// The daily reward's calendar: one claim per calendar day, the week carried on by a claim
// on each following day and started again after day 7 or a missed day, progress kept in
// the store (across a restart on a file store), damaged stored values, no payer; and the
// engine clock's date that it counts days by.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/app/Boot.h"
#include "platform/services/DailyReward.h"
#include "platform/store/SettingsStore.h"
#include "testworld/TestWorld.h"

using namespace cs;

namespace {

// Base date of the tests, a real Monday. Other days are written as offsets from it, so kMonday + 7
// is the first day of the following week.
const int64_t kMonday = Clock::DayNumber(2026, 3, 2);

class DailyRewardTest : public ::testing::Test {
protected:
    // Sets the date before any test body runs, then records both effects of a claim: what the
    // payer was asked to pay goes to `paid`, what the event announced goes to `claimed`. Tests
    // compare the two separately.
    DailyRewardTest() {
        OnDay(kMonday);
        reward().SetPayer([this](int amount) { paid.push_back(amount); });
        sub = reward().PrizeClaimed.Add([this](int day, int amount) {
            claimed.push_back({day, amount});
        });
    }
    DailyReward& reward() { return w.engine().System<DailyReward>(); }
    // Moves the calendar to `day` at noon (the simulated time so far is taken off).
    void OnDay(int64_t day) {
        // The clock adds the simulated time to the start offset, so time already run has to come
        // off. After 60 simulated seconds the offset is 43200 - 60 = 43140, and the clock again
        // reads 43200, noon.
        w.engine().GetClock().SetStartDate(day, 12 * 3600.0 - w.engine().Now());
    }

    // Declared first, so destroyed last: `sub` goes while the engine that owns the event still
    // exists.
    TestWorld w;
    std::vector<int> paid;
    std::vector<std::pair<int, int>> claimed;
    Subscription sub;
};

TEST_F(DailyRewardTest, OneClaimPerDayAndEachFollowingDayPaysTheNextPrize) {
    EXPECT_TRUE(reward().CanClaim());
    // Days count from 0 here, so 0 is the first prize, while ClaimedDays() below is a count and
    // reads 1 after the same claim.
    EXPECT_EQ(reward().CurrentDay(), 0);
    EXPECT_TRUE(reward().Claim());
    EXPECT_FALSE(reward().CanClaim());
    EXPECT_FALSE(reward().Claim()) << "a second claim the same day";
    EXPECT_EQ(reward().CurrentDay(), 0) << "today stays the day claimed";
    EXPECT_EQ(reward().ClaimedDays(), 1);

    // `d` is both the calendar offset and the expected day index. That works because day 0 was
    // claimed above and no day is skipped.
    for (int d = 1; d < DailyReward::kDays; ++d) {
        OnDay(kMonday + d);
        EXPECT_EQ(reward().CurrentDay(), d);
        EXPECT_TRUE(reward().Claim());
    }
    EXPECT_EQ(reward().ClaimedDays(), 7);
    EXPECT_EQ(paid, (std::vector<int>{50, 75, 100, 150, 200, 300, 500}));
    ASSERT_EQ(claimed.size(), 7u);
    // Index 3 is the fourth claim, and the event carries the same 0-based day with its prize, 150.
    EXPECT_EQ(claimed[3], std::make_pair(3, 150));

    // After day 7 the next day is day 1 again.
    OnDay(kMonday + 7);
    // The new week shows before anything is claimed: moving the date is enough to bring both the
    // day and the count back to 0.
    EXPECT_EQ(reward().CurrentDay(), 0);
    EXPECT_EQ(reward().ClaimedDays(), 0);
    EXPECT_TRUE(reward().Claim());
    EXPECT_EQ(paid.back(), 50);
}

TEST_F(DailyRewardTest, AMissedDayStartsTheWeekAgain) {
    struct Case {
        int gap;       // calendar days from one claim to the next
        int expected;  // day paid by the third claim
    };
    // Claims fall on Monday and Tuesday, then `gap` days later. Gap 1 is Wednesday, which carries
    // on to index 2 and pays 100. Gap 2 is Thursday, so Wednesday was missed and index 0 pays 50.
    const Case cases[] = {{1, 2}, {2, 0}, {30, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        // Each case goes back to kMonday, so the last claim of the case before would lie in the
        // future and count as a damaged value. An empty store prevents that.
        w.store().DeleteAll();
        paid.clear();
        OnDay(kMonday);
        reward().Claim();
        OnDay(kMonday + 1);
        reward().Claim();
        OnDay(kMonday + 1 + c.gap);
        EXPECT_EQ(reward().CurrentDay(), c.expected);
        EXPECT_TRUE(reward().Claim());
        EXPECT_EQ(paid.back(), reward().RewardAmount(c.expected));
    }
}

TEST_F(DailyRewardTest, ALongWaitMovesTheCalendarToTheNextDay) {
    // Starts 90 seconds before midnight. The first 60 seconds leave 30 to go, so it is still
    // Monday; the next 60 end 30 seconds into Tuesday.
    w.engine().GetClock().SetStartDate(kMonday, 86400 - 90 - w.engine().Now());
    reward().Claim();
    w.Seconds(60);
    EXPECT_FALSE(reward().CanClaim()) << "still Monday";
    w.Seconds(60);
    EXPECT_EQ(w.engine().GetClock().Today(), kMonday + 1);
    EXPECT_TRUE(reward().CanClaim());
    EXPECT_EQ(reward().CurrentDay(), 1);
}

TEST_F(DailyRewardTest, WithoutAPayerAClaimIsAnErrorAndChangesNothing) {
    reward().SetPayer(nullptr);
    EXPECT_FALSE(reward().Claim());
    ASSERT_EQ(w.Errors().size(), 1u);
    EXPECT_NE(w.Errors()[0].find("payer"), std::string::npos) << w.Errors()[0];
    EXPECT_TRUE(claimed.empty());
    EXPECT_TRUE(reward().CanClaim()) << "the prize is still there";
    // Nothing may be written when the payer is missing. A stored claim date would use up the day
    // without the prize having been paid.
    EXPECT_FALSE(w.store().HasKey(DailyReward::kLastClaimKey));
}

TEST_F(DailyRewardTest, DamagedStoredValuesAreLoggedByKeyAndReset) {
    struct Case {
        const char* key;
        int value;
    };
    // Day indexes run from 0 to 6, so -1 and 7 are the nearest values outside. The claim dates are
    // a negative number, a day before 2000 and a day that has not come yet.
    const Case cases[] = {
        {DailyReward::kDayKey, -1},
        {DailyReward::kDayKey, 7},
        {DailyReward::kLastClaimKey, -5},
        {DailyReward::kLastClaimKey, static_cast<int>(Clock::DayNumber(1999, 12, 31))},
        {DailyReward::kLastClaimKey, static_cast<int>(kMonday + 1)},  // tomorrow
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.value));
        w.store().DeleteAll();
        // A believable week in progress, last claimed yesterday, is stored first and then one key
        // is spoiled. Getting day 0 below therefore comes from the reset and not from an empty
        // store.
        w.store().SetInt(DailyReward::kDayKey, 4);
        w.store().SetInt(DailyReward::kLastClaimKey, static_cast<int>(kMonday - 1));
        w.store().SetInt(c.key, c.value);
        // Errors pile up over the cases in one world, so each case counts from where the last one
        // ended.
        size_t before = w.Errors().size();
        // This read is what finds the damage, logs it and resets the progress; no claim is needed
        // for that.
        EXPECT_EQ(reward().CurrentDay(), 0);
        ASSERT_EQ(w.Errors().size(), before + 1);
        EXPECT_NE(w.Errors().back().find(std::string("'") + c.key + "'"), std::string::npos)
            << w.Errors().back();
        // Reset once: the next look is clean, and a claim pays day 1.
        EXPECT_TRUE(reward().Claim());
        EXPECT_EQ(w.Errors().size(), before + 1);
        EXPECT_EQ(paid.back(), 50);
    }
}

TEST_F(DailyRewardTest, PrizesAreSettableButNeverNegative) {
    reward().SetRewards({10, 20, 30, 40, 50, 60, 70});
    EXPECT_EQ(reward().RewardAmount(6), 70);
    reward().SetRewards({10, 20, -30, 40, 50, 60, 70});
    EXPECT_EQ(reward().RewardAmount(2), 30) << "a bad table is refused whole";
    // Index 7 is past the last prize. It gives 0 and logs an error, the second one counted below;
    // the first came from the refused table.
    EXPECT_EQ(reward().RewardAmount(7), 0);
    EXPECT_EQ(w.Errors().size(), 2u);
    reward().Claim();
    EXPECT_EQ(paid, std::vector<int>{10});
}

TEST(DailyRewardRestart, ProgressSurvivesARestartOnAFileStore) {
    // mkdtemp writes the folder's real name over the X's, so this must be a writable array and not
    // a pointer to a literal.
    char tmpl[] = "/tmp/cs-daily-XXXXXX";
    std::string dir = mkdtemp(tmpl);
    // Builds a new engine over the same folder, so only what the store wrote there carries over.
    // The payer is set on each boot because it belongs to the engine and not to the stored
    // progress.
    auto boot = [&](int64_t day, std::vector<int>& paid) {
        auto engine = std::make_unique<Engine>();
        BootOptions o;
        o.dataDir = dir;
        o.seed = 1;
        InstallSystems(*engine, o);
        engine->GetClock().SetStartDate(day, 10 * 3600.0);
        engine->System<DailyReward>().SetPayer([&paid](int a) { paid.push_back(a); });
        return engine;
    };
    std::vector<int> paid;
    for (int d = 0; d < 3; ++d) {
        // The engine is destroyed at the end of each pass, before the next one opens the folder,
        // which is what makes this a restart.
        auto engine = boot(kMonday + d, paid);
        EXPECT_TRUE(engine->System<DailyReward>().Claim());
    }
    {
        auto engine = boot(kMonday + 2, paid);  // the same day again, after a restart
        EXPECT_FALSE(engine->System<DailyReward>().CanClaim());
        EXPECT_EQ(engine->System<DailyReward>().ClaimedDays(), 3);
    }
    EXPECT_EQ(paid, (std::vector<int>{50, 75, 100}));
    std::filesystem::remove_all(dir);
}

TEST(ClockDate, DayNumbersAndTheFixedStepDate) {
    EXPECT_EQ(Clock::DayNumber(1970, 1, 1), 0);
    // 2000 divides by 400 and has a 29 February, so the dates are two days apart. 2100 divides by
    // 100 but not by 400 and has none.
    EXPECT_EQ(Clock::DayNumber(2000, 3, 1) - Clock::DayNumber(2000, 2, 28), 2);  // leap year
    EXPECT_EQ(Clock::DayNumber(2100, 3, 1) - Clock::DayNumber(2100, 2, 28), 1);  // not one
    EXPECT_EQ(Clock::DayNumber(2027, 1, 1) - Clock::DayNumber(2026, 12, 31), 1);
    Clock c;
    c.UseFixedStep(60);
    // 150 seconds before midnight with steps of 60: two steps leave 30 seconds of day 100, and the
    // third lands 30 seconds into day 101.
    c.SetStartDate(100, 86400 - 150);
    EXPECT_EQ(c.Today(), 100);
    c.Advance();
    c.Advance();
    EXPECT_EQ(c.Today(), 100);
    c.Advance();
    EXPECT_EQ(c.Today(), 101);
}

}  // namespace
