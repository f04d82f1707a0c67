#include <gtest/gtest.h>

#include "platform/app/AppOptions.h"

using namespace cs;

TEST(AppOptions, ReadsEveryFlag) {
    AppOptions o;
    std::string err = ParseAppOptions(
        {"--headless", "--frames", "120", "--data-dir", "/tmp/x", "--seconds", "2.5", "--log-level",
         "error", "--seed", "7", "--scene", "Demo", "--screenshot", "a.png", "--after", "1.5"},
        o);
    EXPECT_EQ(err, "");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.logLevel, LogLevel::Error);
    ASSERT_TRUE(o.seed.has_value());
    EXPECT_EQ(*o.seed, 7u);
    EXPECT_EQ(o.scene, "Demo");
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_DOUBLE_EQ(o.after, 1.5);
}

TEST(AppOptions, ErrorsNameTheFlagOrValueAtFault) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    const Case cases[] = {
        {{"--frames"}, "--frames"},
        {{"--frames", "ten"}, "ten"},
        {{"--frames", "-3"}, "-3"},
        {{"--seconds", "1s"}, "1s"},
        {{"--log-level", "loud"}, "loud"},
        {{"--seed", "1.5"}, "1.5"},
        {{"--seed", "-4"}, "-4"},
        {{"--seed", "18446744073709551616"}, "18446744073709551616"},  // 2^64
        {{"--wobble"}, "--wobble"},
        {{"--headless", "--script", "play.txt"}, "--report"},
    };
    for (const auto& c : cases) {
        AppOptions o;
        std::string err = ParseAppOptions(c.args, o);
        EXPECT_NE(err.find(c.mentions), std::string::npos)
            << "args[0]=" << c.args[0] << " err=" << err;
    }
}

TEST(AppOptions, TheSeedIsUnsetUnlessGivenAndEvery64BitValueReadsExactly) {
    AppOptions none;
    ASSERT_EQ(ParseAppOptions({"--headless"}, none), "");
    EXPECT_FALSE(none.seed.has_value()) << "no --seed: the run draws a fresh one";
    // A seed read back from a report replays only if it survives the command line whole; a
    // detour through a double would round this one.
    AppOptions big;
    ASSERT_EQ(ParseAppOptions({"--seed", "18446744073709551615"}, big), "");
    ASSERT_TRUE(big.seed.has_value());
    EXPECT_EQ(*big.seed, 18446744073709551615ull);
    ASSERT_EQ(ParseAppOptions({"--seed", "9007199254740993"}, big), "");  // 2^53 + 1
    EXPECT_EQ(*big.seed, 9007199254740993ull);
}

TEST(AppOptions, HelpGivesEveryFlagItsOwnLine) {
    const std::string usage = AppUsage();
    for (const char* flag :
         {"--headless", "--frames", "--seconds", "--data-dir", "--log-level", "--seed", "--script",
          "--report", "--screenshot", "--scene", "--after", "--render", "--keep-log", "--help"}) {
        size_t at = usage.find(std::string("\n  ") + flag + " ");
        ASSERT_NE(at, std::string::npos) << flag << " is not listed";
        size_t end = usage.find('\n', at + 1);
        std::string line = usage.substr(at + 1, end - at - 1);
        EXPECT_GT(line.size(), 24u) << flag << " has no explanation: '" << line << "'";
        EXPECT_EQ(usage.find(std::string("\n  ") + flag + " ", at + 1), std::string::npos)
            << flag << " is listed twice";
    }
}
