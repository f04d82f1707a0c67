// The daily reward as the game wires it: the boot step's payer credits the day's coins once,
// and RewardManager only logs what was claimed.
#include <gtest/gtest.h>

#include "economy/RewardManager.h"
#include "platform/base/Log.h"
#include "platform/services/DailyReward.h"
#include "scenes/PersistentSingletons.h"
#include "state/GameManager.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

// A world with the persistent objects made, a zero balance and a log listener that keeps just the
// daily reward lines. The members are built first and the listener last, so both tests start from
// a known state and read the outcome from `lines`, the store and GameManager.
struct DailyWorld {
    TestWorld world;
    std::vector<std::string> lines;
    int listener = 0;
    DailyWorld() {
        // This must come first, since GameManager::Instance is used two lines below.
        EnsurePersistentSingletons(world.engine());
        // The balance lives in the store and in GameManager. Both are set to zero so that each
        // must equal the day's amount exactly after one claim.
        world.store().SetInt("coins", 0);
        GameManager::Instance->SetCoins(0);
        // The lambda holds `this`, so a DailyWorld must stay where it was built for as long as the
        // listener is registered.
        listener = Log::AddListener([this](LogLevel, const std::string& message) {
            if (message.find("Daily Rewarde") != std::string::npos) lines.push_back(message);
        });
    }
    // Without the removal, a later log message would reach a listener whose `lines` no longer
    // exists.
    ~DailyWorld() { Log::RemoveListener(listener); }
    DailyReward& daily() { return world.engine().System<DailyReward>(); }
};

TEST(RewardManager, LogsTheClaimedDaysAmountAndTheCoinsArePaidOnce) {
    DailyWorld d;
    ASSERT_TRUE(RewardManager::instance) << "the boot step makes the listener";
    // If this copy stayed and listened too, the claim would be logged twice. The test expects one
    // line and the object gone.
    d.world.Create("SecondRewardManager").Add<RewardManager>();  // a later scene's copy
    d.world.Frames(1);
    ASSERT_TRUE(d.daily().CanClaim());
    const int amount = d.daily().RewardAmount(d.daily().CurrentDay());

    ASSERT_TRUE(d.daily().Claim());
    d.world.Frames(1);

    EXPECT_EQ(GameManager::Instance->Coins(), amount);
    EXPECT_EQ(d.world.store().GetInt("coins"), amount);
    EXPECT_EQ(d.lines, (std::vector<std::string>{"Getting Daily Rewarde Coins././././././ : " +
                                                 std::to_string(amount)}));
    EXPECT_EQ(d.world.engine().Find("SecondRewardManager"), nullptr);
    EXPECT_FALSE(d.daily().Claim()) << "one claim a day";
    EXPECT_EQ(GameManager::Instance->Coins(), amount);
}

TEST(RewardManager, HearsNothingWhileDisabled) {
    DailyWorld d;
    d.world.Frames(1);
    ASSERT_TRUE(RewardManager::instance);
    // Disabling the listener silences the log line but must not stop the payment, which does not
    // depend on RewardManager.
    RewardManager::instance->SetEnabled(false);
    ASSERT_TRUE(d.daily().Claim());
    EXPECT_TRUE(d.lines.empty());
    EXPECT_EQ(GameManager::Instance->Coins(), d.daily().RewardAmount(d.daily().CurrentDay()));
}

}  // namespace
}  // namespace cs
