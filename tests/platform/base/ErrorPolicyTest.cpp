// The error policy: a programming fault asserts and stops the program, naming the condition
// and the message; a fault that a scene, a save or outside input can cause is logged and the
// operation dropped (CS_FAIL_IF) or given a safe value (CS_FAIL_IF_RETURN).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Assert.h"
#include "testworld/TestWorld.h"

using namespace cs;

namespace {

int g_built = 0;  // how often a message part was built
std::string Counted(const std::string& text) {
    ++g_built;
    return text;
}

// Drops the rest of the operation when `coins` is negative.
void Spend(int coins, int& spent) {
    CS_FAIL_IF(coins < 0, "shop: cannot spend ", Counted("a negative amount"), " (", coins, ")");
    spent += coins;
}

// A safe default when the slot does not exist.
int PriceOf(int slot) {
    CS_FAIL_IF_RETURN(slot < 0 || slot > 2, -1, "shop: no slot ", slot);
    const int prices[] = {100, 250, 500};
    return prices[slot];
}

class ErrorPolicy : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
    TestWorld w;  // collects every error logged
};

}  // namespace

TEST_F(ErrorPolicy, AFailedAssertionStopsTheProgramNamingTheConditionAndTheMessage) {
    int coins = 3;
    EXPECT_DEATH(CS_ASSERT(coins > 5, "the purse holds ", coins, " coins"),
                 "assertion 'coins > 5' failed: the purse holds 3 coins");
    EXPECT_DEATH(CS_ASSERT(coins == 0),
                 "ErrorPolicyTest\\.cpp:[0-9]+: assertion 'coins == 0' failed");
    CS_ASSERT(coins == 3, "never printed");  // a holding condition does nothing
}

TEST_F(ErrorPolicy, FailIfLogsTheErrorAndDropsTheRestOfTheOperation) {
    int spent = 0;
    g_built = 0;
    Spend(40, spent);
    EXPECT_EQ(spent, 40);
    EXPECT_TRUE(w.Errors().empty());
    EXPECT_EQ(g_built, 0) << "the message is only put together when the condition holds";

    Spend(-5, spent);
    EXPECT_EQ(spent, 40) << "dropped";
    EXPECT_EQ(w.Errors(), std::vector<std::string>{"shop: cannot spend a negative amount (-5)"});
    EXPECT_EQ(g_built, 1);
}

TEST_F(ErrorPolicy, FailIfReturnGivesTheSafeValueAndLogs) {
    EXPECT_EQ(PriceOf(1), 250);
    EXPECT_TRUE(w.Errors().empty());
    EXPECT_EQ(PriceOf(7), -1);
    EXPECT_EQ(w.Errors(), std::vector<std::string>{"shop: no slot 7"});
}
