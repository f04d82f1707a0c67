#include "platform/app/AppOptions.h"

#include <gtest/gtest.h>

using namespace cs;

TEST(AppOptions, ReadsEveryFlag) {
    AppOptions o;
    std::string err = ParseAppOptions({"--headless", "--frames", "120", "--data-dir", "/tmp/x", "--seconds",
                                       "2.5", "--log-level", "error", "--seed", "7", "--scene", "Demo",
                                       "--screenshot", "a.png", "--after", "1.5"},
                                      o);
    EXPECT_EQ(err, "");
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.logLevel, LogLevel::Error);
    EXPECT_EQ(o.seed, 7u);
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
        {{"--wobble"}, "--wobble"},
        {{"--headless", "--script", "play.txt"}, "--report"},
    };
    for (const auto& c : cases) {
        AppOptions o;
        std::string err = ParseAppOptions(c.args, o);
        EXPECT_NE(err.find(c.mentions), std::string::npos) << "args[0]=" << c.args[0] << " err=" << err;
    }
}
