// The services' settings file and the tester's commands over it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/services/ServicesConfig.h"
#include "platform/services/SimulationSettings.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

// One folder per process, so parallel runs stay apart. Creating it again is harmless:
// create_directories accepts a folder that already exists.
std::string TempFolder() {
    auto dir =
        std::filesystem::temp_directory_path() / ("cs-services-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir.string();
}

TEST(ServicesConfig, AMissingFileIsWrittenWithTheDefaultsAndReadsBackTheSame) {
    TestWorld world;
    const std::string path = TempFolder() + "/services.json";
    // Clears a leftover file, since Load would read that one and the writing of the defaults would
    // go untested.
    std::filesystem::remove(path);
    ServicesConfig first = ServicesConfig::Load(path);
    ASSERT_TRUE(std::filesystem::exists(path));
    ServicesConfig again = ServicesConfig::Load(path);
    // The first Load must write the defaults and the second read them back. This value is compared
    // with a freshly built config and the port with the first result, so both routes are covered.
    EXPECT_EQ(again.ads.rewardedSeconds, ServicesConfig{}.ads.rewardedSeconds);
    EXPECT_EQ(again.connectivity.port, first.connectivity.port);
    EXPECT_TRUE(world.Errors().empty());
    std::filesystem::remove(path);
}

TEST(ServicesConfig, ReadsEverySettingItKnows) {
    TestWorld world;
    // Text settings become flags: "manual" makes closeManually true, "denied" makes consentGranted
    // false and "rate" makes reviewRates true. The outcomes keep their dotted names as map keys.
    ServicesConfig c = ServicesConfig::Parse(R"({
        "ads": {"latency": 1.5, "interstitialSeconds": 3, "rewardedSeconds": 4,
                "close": "manual", "consent": "denied", "review": "rate",
                "outcomes": {"admob.interstitial.high": "fail"}},
        "remote": {"source": "http://127.0.0.1:9/remote.json", "timeoutSeconds": 0.5},
        "connectivity": {"host": "127.0.0.1", "port": 8080, "timeoutSeconds": 0.25}})",
                                             "services.json");
    EXPECT_EQ(c.ads.latency, 1.5);
    EXPECT_EQ(c.ads.interstitialSeconds, 3);
    EXPECT_EQ(c.ads.rewardedSeconds, 4);
    EXPECT_TRUE(c.ads.closeManually);
    EXPECT_FALSE(c.ads.consentGranted);
    EXPECT_TRUE(c.ads.reviewRates);
    EXPECT_EQ(c.ads.outcomes.at("admob.interstitial.high"), "fail");
    EXPECT_EQ(c.remote.source, "http://127.0.0.1:9/remote.json");
    EXPECT_EQ(c.remote.timeoutSeconds, 0.5);
    EXPECT_EQ(c.connectivity.host, "127.0.0.1");
    EXPECT_EQ(c.connectivity.port, 8080);
    EXPECT_EQ(c.connectivity.timeoutSeconds, 0.25);
    EXPECT_TRUE(world.Errors().empty());
}

struct BadCase {
    const char* text;
    const char* named;  // what the one error names
};

class BadServicesFile : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadServicesFile, NamesTheFileAndKeyAndKeepsTheDefault) {
    // Parse is given no engine, but what it logs shows up in this world's Errors(), so the world
    // is made first.
    TestWorld world;
    // The path is only a name for the messages; the text is passed in and no such file is needed.
    ServicesConfig c = ServicesConfig::Parse(GetParam().text, "data/services.json");
    ServicesConfig d;
    // All of these are checked in every case, whichever key was bad, so one bad value must not
    // disturb its neighbours either.
    EXPECT_EQ(c.ads.latency, d.ads.latency);
    EXPECT_EQ(c.ads.closeManually, d.ads.closeManually);
    EXPECT_EQ(c.connectivity.port, d.connectivity.port);
    // An entry with an unknown outcome, such as "maybe", is dropped and not kept for later use.
    EXPECT_TRUE(c.ads.outcomes.empty());
    ASSERT_EQ(world.Errors().size(), 1u);
    EXPECT_NE(world.Errors()[0].find("data/services.json"), std::string::npos);
    EXPECT_NE(world.Errors()[0].find(GetParam().named), std::string::npos) << world.Errors()[0];
}

// The first two texts are refused whole. The others are objects with one bad entry, which the
// error names by its dotted path, or by the section's name when "ads" is not an object. Port 70000
// is above 65535, the highest there is.
INSTANTIATE_TEST_SUITE_P(
    Table, BadServicesFile,
    ::testing::Values(BadCase{"{\"ads\": {\"latency\": ", "not a JSON object"},
                      BadCase{"[1, 2]", "not a JSON object"},
                      BadCase{R"({"ads": {"latency": -1}})", "ads.latency"},
                      BadCase{R"({"ads": {"latency": "soon"}})", "ads.latency"},
                      BadCase{R"({"ads": {"close": "sometimes"}})", "ads.close"},
                      BadCase{R"({"ads": {"outcomes": {"admob.banner": "maybe"}}})",
                              "admob.banner"},
                      BadCase{R"({"ads": 3})", "'ads'"},
                      BadCase{R"({"connectivity": {"port": 70000}})", "connectivity.port"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(SimulationSettings, TheTestersCommandsWinOverTheFile) {
    TestWorld world;
    auto& s = world.engine().System<SimulationSettings>();
    ServicesConfig c;
    c.ads.rewardedSeconds = 4;
    c.ads.latency = 1;
    c.ads.outcomes["admob.rewarded"] = "fail";
    s.SetConfig(c);
    EXPECT_EQ(s.AdvertSeconds(true), 4);
    // The file names only "admob.rewarded", and that covers each level under it, here "high".
    // Mediation has no entry and so loads normally.
    EXPECT_EQ(s.Outcome("admob", "rewarded", "high"), UnitOutcome::Fail);
    EXPECT_EQ(s.Outcome("mediation", "rewarded", ""), UnitOutcome::Ok);
    // One length serves both kinds of advert: it replaces the file's 4 seconds for rewarded ones
    // and the interstitial length as well.
    s.SetAds("length", "3");
    s.SetAds("latency", "0");
    s.SetAds("admob.rewarded.high", "ok");
    // Names no network, so it reaches admob and mediation alike. It was set after the command for
    // "high", which still holds below because the more exact name wins.
    s.SetAds("rewarded", "none");
    EXPECT_EQ(s.AdvertSeconds(true), 3);
    EXPECT_EQ(s.AdvertSeconds(false), 3);
    EXPECT_EQ(s.LoadLatency(), 0);
    EXPECT_EQ(s.Outcome("admob", "rewarded", "high"), UnitOutcome::Ok);
    // No command names "medium", so the tester's general "rewarded" applies, ahead of the file's
    // "fail" for admob.
    EXPECT_EQ(s.Outcome("admob", "rewarded", "medium"), UnitOutcome::None);
    EXPECT_EQ(s.Outcome("mediation", "rewarded", ""), UnitOutcome::None);
    EXPECT_TRUE(world.Errors().empty());
}

TEST(SimulationSettings, NonsenseSetByATestIsNamedAndTheFileDecides) {
    TestWorld world;
    auto& s = world.engine().System<SimulationSettings>();
    s.SetAds("length", "long");
    s.SetAds("close", "later");
    // Compared with the config's own value and not with a number, so the test holds if the default
    // length changes.
    EXPECT_EQ(s.AdvertSeconds(false), s.Config().ads.interstitialSeconds);
    EXPECT_FALSE(s.CloseManually());
    // One error for each bad word, in the order checked below, and each must quote the word
    // itself.
    ASSERT_EQ(world.Errors().size(), 2u);
    EXPECT_NE(world.Errors()[0].find("long"), std::string::npos);
    EXPECT_NE(world.Errors()[1].find("later"), std::string::npos);
}

}  // namespace
}  // namespace cs
