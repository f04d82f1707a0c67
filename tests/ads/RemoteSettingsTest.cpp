// The remote settings as the game applies them: the interval and scene A/B tests with their
// game-analytics fall-back, values out of range or of the wrong kind, and the run's fetch
// (applied when it succeeds, not at all when it fails).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

#include "ads/ABTest_Script.h"
#include "ads/AdmobAdsManager.h"
#include "ads/AdsManager.h"
#include "ads/GameAnalytics.h"
#include "ads/InternetConnectivity.h"
#include "ads/MediationInitialization.h"
#include "ads/RemoteSettingLoader.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/SimulationSettings.h"
#include "state/GameManager.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

// Runs the remote settings loader on a simulated engine and checks where each value lands: in
// fields of the persistent objects, in static switches and in the store. RemoteWorld creates the
// receiving objects; a test then writes the tester's values or names a document as the source, and
// only afterwards starts the loader, which reads what is set by then. StartLoader returns once the
// fetch has ended, so the checks can follow directly. The constant serves as the default when the
// store is read, so a key that was never written shows up as -1.
constexpr int kUnset = -1;

// The persistent objects the remote values land on.
struct RemoteWorld {
    // Has to stay the first member: the references below are initialised from it in order of
    // declaration, and it is destroyed after them.
    TestWorld world;
    AdmobAdsManager& admob = world.Create("AdmobAdsManager").Add<AdmobAdsManager>();
    AdsManager& ads = world.Create("AdsManager").Add<AdsManager>();
    GameManager& game = world.Create("GameManager").Add<GameManager>();
    InternetConnectivity& connectivity =
        world.Create("InternetConnectivity").Add<InternetConnectivity>();
    ABTest_Script& tests = world.Create("ABTest_Script").Add<ABTest_Script>();
    // Null until StartLoader runs, so that a test can prepare values, store and source first.
    RemoteSettingLoader* loader = nullptr;

    SimulationSettings& settings() { return world.engine().System<SimulationSettings>(); }
    void Remote(const std::string& key, const std::string& value) {
        settings().SetRemote(key, value);
    }
    // Zero is a real stored choice, so a lacking key needs an answer of its own.
    int Stored(const char* key) { return world.store().GetInt(key, kUnset); }
    // The loader starts (and fetches) on the next frame.
    void StartLoader() {
        loader = &world.Create("RemoteSettingLoader").Add<RemoteSettingLoader>();
        world.Frames(1);
        // The document is read on a worker: give it the time it needs.
        for (int tries = 0; tries < 2000 && Fetching(); ++tries) {
            // The worker runs in real time, which simulated frames don't move on, hence a real
            // sleep beside each frame. After 2000 rounds, at least two seconds, the wait gives up
            // and the test's own checks fail instead of hanging.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            world.Frames(1);
        }
        world.Frames(1);
    }
    bool Fetching() {
        // Success and failure both end the wait; telling them apart is left to the tests.
        return world.engine().System<RemoteConfig>().GetState() == RemoteConfig::State::Fetching;
    }
    void Source(const std::string& path) {
        // Works on a copy of the whole configuration, so that everything but the source goes back
        // unchanged.
        ServicesConfig config = settings().Config();
        config.remote.source = path;
        settings().SetConfig(config);
    }
};

// A document in a file of its own, removed with the case.
struct DocumentFile {
    std::string path;
    explicit DocumentFile(const std::string& text, const char* name) {
        path = ::testing::TempDir() + name;
        // The temporary stream closes at the end of the statement, so the text is fully written
        // before a loader can open the file.
        std::ofstream(path) << text;
    }
    // The file goes with the object, so it has to stay in scope until StartLoader has returned.
    ~DocumentFile() { std::remove(path.c_str()); }
};

// Remote and stored numbers are different codes. Remote 0, 2 and 3 choose 20, 30 and 45 seconds
// outright and are stored as 0, 1 and 2. Other remote numbers, such as 1 or 7, leave the choice to
// a stored 1 or 2, and failing that to the game analytics' text.
struct IntervalCase {
    const char* name;
    const char* remote;  // "AdsTimerAB"
    int storedBefore;    // kUnset: nothing stored
    const char* arm;     // the game analytics' text; nullptr: none set
    bool ready;
    int seconds;
    int stored;
};

class IntervalTest : public ::testing::TestWithParam<IntervalCase> {};

TEST_P(IntervalTest, PicksTheArmAndStoresIt) {
    const IntervalCase& c = GetParam();
    RemoteWorld w;
    w.Remote("AdsTimerAB", c.remote);
    // A value none of the arms uses, so 25 seconds can only mean that no arm was applied.
    w.Remote("AdTimer", "25");
    if (c.storedBefore != kUnset) w.world.store().SetInt("AdsTimerAB", c.storedBefore);
    // A null arm leaves the key unset altogether.
    if (c.arm) w.Remote("ga.AdsTimerAB", c.arm);
    if (!c.ready) w.Remote("ga.ready", "false");
    int notified = 0;
    // Subscribed before the loader starts, so an update raised during start-up is counted as well.
    Subscription updated = GameAnalytics::OnRemoteConfigsUpdated.Add([&] { ++notified; });
    w.StartLoader();  // the tester's values stand for the fetched document
    EXPECT_EQ(w.ads.AdsTimerThreshold, c.seconds);
    EXPECT_EQ(w.Stored("AdsTimerAB"), c.stored);
    // The game analytics are asked only when neither the remote value nor the store decide.
    const bool asked = std::string(c.name).rfind("Analytics", 0) == 0;
    // What is expected hangs on the row's name: one that begins with "Analytics" must have asked,
    // any other must not. A new or renamed row has to keep to this.
    EXPECT_EQ(notified > 0, asked);
    EXPECT_TRUE(w.world.Errors().empty()) << w.world.Errors().front();
}

// In "Zero" the remote value beats a stored 2 and overwrites it. In "AnalyticsForty" remote 1 and
// stored 0 decide nothing, so "Forty" gives 45 seconds and stores 2. "Sixty" is no known arm: the
// 25 seconds stay and nothing is stored. When the analytics have no arm set or aren't ready, the
// result is 20 seconds, stored as 0.
INSTANTIATE_TEST_SUITE_P(
    Table, IntervalTest,
    ::testing::Values(IntervalCase{"Zero", "0", 2, "Forty", true, 20, 0},
                      IntervalCase{"Two", "2", kUnset, nullptr, true, 30, 1},
                      IntervalCase{"Three", "3", 0, nullptr, true, 45, 2},
                      IntervalCase{"StoredThirty", "1", 1, "Forty", true, 30, 1},
                      IntervalCase{"StoredFortyFive", "7", 2, "Twenty", true, 45, 2},
                      IntervalCase{"AnalyticsThirty", "1", kUnset, "Thirty", true, 30, 1},
                      IntervalCase{"AnalyticsForty", "1", 0, "Forty", true, 45, 2},
                      IntervalCase{"AnalyticsNothing", "1", kUnset, nullptr, true, 20, 0},
                      IntervalCase{"AnalyticsEmpty", "1", kUnset, "", true, 20, 0},
                      IntervalCase{"AnalyticsOther", "1", kUnset, "Sixty", true, 25, kUnset},
                      IntervalCase{"AnalyticsNotReady", "1", kUnset, "Forty", false, 20, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Works like the interval table, but with two outcomes only, stored as 0 or 2.
struct SceneCase {
    const char* name;
    const char* remote;  // "ABLvlToModTest"
    int storedBefore;
    const char* arm;
    bool ready;
    int stored;
};

class SceneTest : public ::testing::TestWithParam<SceneCase> {};

TEST_P(SceneTest, StoresWhereTheFirstLevelLeadsTo) {
    const SceneCase& c = GetParam();
    RemoteWorld w;
    w.Remote("ABLvlToModTest", c.remote);
    if (c.storedBefore != kUnset) w.world.store().SetInt("ABLvlToModTest", c.storedBefore);
    if (c.arm) w.Remote("ga.ABLvlToModTest", c.arm);
    if (!c.ready) w.Remote("ga.ready", "false");
    w.StartLoader();  // the tester's values stand for the fetched document
    EXPECT_EQ(w.Stored("ABLvlToModTest"), c.stored);
    // The getter gives the remote number as it came, not the outcome: in "AnalyticsNothing" it is
    // 5 while the store holds 0.
    EXPECT_EQ(GameManager::ABLvlToModTest(), std::stoi(c.remote));
}

// A stored 2 wins over the analytics' text, as "StoredTwo" shows, but a remote 0 overrides even
// that. When the analytics decide, "levelsection" stores 2 and "ModeSelection" stores 0, while an
// unknown text such as "Levels" leaves the key unwritten.
INSTANTIATE_TEST_SUITE_P(
    Table, SceneTest,
    ::testing::Values(SceneCase{"Zero", "0", 2, "levelsection", true, 0},
                      SceneCase{"Two", "2", kUnset, "ModeSelection", true, 2},
                      SceneCase{"StoredTwo", "1", 2, "ModeSelection", true, 2},
                      SceneCase{"AnalyticsLevelList", "1", kUnset, "levelsection", true, 2},
                      SceneCase{"AnalyticsModes", "1", 2 - 2, "ModeSelection", true, 0},
                      SceneCase{"AnalyticsNothing", "5", kUnset, nullptr, true, 0},
                      SceneCase{"AnalyticsOther", "1", kUnset, "Levels", true, kUnset},
                      SceneCase{"AnalyticsNotReady", "1", kUnset, "levelsection", false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The value is the raw text of a setting: inner quotes make it a string, which is the wrong kind
// for a number or a switch.
struct BadValueCase {
    const char* key;
    const char* value;
};

class BadRemoteValue : public ::testing::TestWithParam<BadValueCase> {};

TEST_P(BadRemoteValue, GivesTheDefaultAndSaysWhich) {
    RemoteWorld w;
    w.Remote("AdsTimerAB", "1");
    w.Remote("ga.AdsTimerAB", "Sixty");  // leaves the AdTimer value in place
    w.Remote(GetParam().key, GetParam().value);
    w.StartLoader();  // the tester's values stand for the fetched document
    // Each row spoils one key and leaves the other two unset, so all three defaults can be checked
    // every time.
    EXPECT_EQ(w.ads.AdsTimerThreshold, RemoteSettingLoader::kDefaultAdTimer);
    EXPECT_EQ(w.connectivity.ping, RemoteSettingLoader::kDefaultPingLimit);
    EXPECT_FALSE(w.game.IsInGameAdsOn());
    // Exactly one message, and it names the key, so the good values beside it raise no complaint.
    ASSERT_EQ(w.world.Errors().size(), 1u);
    EXPECT_NE(w.world.Errors()[0].find(GetParam().key), std::string::npos) << w.world.Errors()[0];
}

// The rows cover a number below the range (0 and -1), a fraction where a whole number is needed,
// and text in place of a number or a switch. The index is part of the name because "AdTimer"
// appears three times.
INSTANTIATE_TEST_SUITE_P(
    Table, BadRemoteValue,
    ::testing::Values(BadValueCase{"AdTimer", "0"}, BadValueCase{"AdTimer", "\"soon\""},
                      BadValueCase{"AdTimer", "12.5"}, BadValueCase{"PingThreshold", "-1"},
                      BadValueCase{"IsInGameAdsOn", "\"yes\""}),
    [](const auto& info) { return std::string(info.param.key) + std::to_string(info.index); });

TEST(RemoteSettingLoader, AFetchedDocumentIsAppliedOnceInTheRun) {
    RemoteWorld w;
    DocumentFile doc(R"({"AdsTimerAB": 3, "PingThreshold": 80, "IsInGameAdsOn": true,
                         "cancheckinternet": true, "AdmobFirstInGame": true,
                         "UseInterstitialToUnlock": true, "ABLvlToModTest": 2})",
                     "remote_applied.json");
    w.Source(doc.path);
    w.StartLoader();
    // The document's 3 selects 45 seconds and is stored as 2, just as a tester's value would be.
    EXPECT_EQ(w.ads.AdsTimerThreshold, 45);
    EXPECT_EQ(w.world.store().GetInt("AdsTimerAB"), 2);
    EXPECT_EQ(w.world.store().GetInt("ABLvlToModTest"), 2);
    EXPECT_EQ(w.connectivity.ping, 80);
    EXPECT_TRUE(w.connectivity.CanCheckInterConnection);
    EXPECT_TRUE(w.game.IsInGameAdsOn());
    EXPECT_TRUE(w.ads.AdmobFirstInGame);
    // The document sets only AdmobFirstInGame, so this shows that the two similar switches aren't
    // mixed up.
    EXPECT_FALSE(w.ads.AdmobFirst);
    EXPECT_TRUE(AdsManager::UseInterstitialToUnlock);
    // A later loader (a scene carrying its own) neither fetches nor applies again.
    w.ads.AdsTimerThreshold = 30;
    // The threshold was just changed by hand to 30; a second application of the document would put
    // it back to 45.
    w.world.Create("SecondLoader").Add<RemoteSettingLoader>();
    w.world.Frames(5);
    EXPECT_EQ(w.ads.AdsTimerThreshold, 30);
    EXPECT_TRUE(w.world.Errors().empty()) << w.world.Errors().front();
}

struct FailedFetchCase {
    const char* name;
    const char* text;  // nullptr: no file at all
};

class FailedFetch : public ::testing::TestWithParam<FailedFetchCase> {};

TEST_P(FailedFetch, LeavesTheBuiltInValues) {
    RemoteWorld w;
    // Held by pointer because one row has no file, and declared out here so that the file outlives
    // the block that writes it.
    std::unique_ptr<DocumentFile> doc;
    std::string path = ::testing::TempDir() + "remote_missing.json";
    if (GetParam().text) {
        doc = std::make_unique<DocumentFile>(GetParam().text, "remote_failed.json");
        path = doc->path;
    }
    w.Source(path);
    // Stored beforehand to show that a failed fetch leaves an earlier choice alone; the scene key,
    // never written, must stay that way.
    w.world.store().SetInt("AdsTimerAB", 1);
    w.StartLoader();
    EXPECT_EQ(w.world.engine().System<RemoteConfig>().GetState(), RemoteConfig::State::Failed);
    EXPECT_EQ(w.ads.AdsTimerThreshold, 30);
    EXPECT_EQ(w.connectivity.ping, 130);
    EXPECT_FALSE(w.game.IsInGameAdsOn());
    EXPECT_EQ(w.world.store().GetInt("AdsTimerAB"), 1);
    EXPECT_EQ(w.world.store().GetInt("ABLvlToModTest", kUnset), kUnset);
    ASSERT_EQ(w.world.Errors().size(), 1u);
    // The one message has to name the path, so a reader can tell which source failed.
    EXPECT_NE(w.world.Errors()[0].find(path), std::string::npos) << w.world.Errors()[0];
}

// A lacking file, a text cut off after its first entry and valid JSON that isn't an object all end
// in the same failed state.
INSTANTIATE_TEST_SUITE_P(Table, FailedFetch,
                         ::testing::Values(FailedFetchCase{"NoFile", nullptr},
                                           FailedFetchCase{"NotJson", "{\"AdsTimerAB\": 3,"},
                                           FailedFetchCase{"NotAnObject", "[3, 4]"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cs

namespace cs {
namespace {

// The position is 1 for the top, 2 for the bottom and 0 where the loader left it alone.
struct MediationBannerCase {
    const char* name;
    bool sceneHadIt;  // the scene turned the mediation banner on itself
    bool remote;      // "UseMediationBanner0.6"
    bool bottom;      // "IsMediationBottomBanner0.6"
    bool on;
    int position;  // MediationInitialization::position afterwards
};

class MediationBannerSwitch : public ::testing::TestWithParam<MediationBannerCase> {};

TEST_P(MediationBannerSwitch, TakesTheTopOrBottomPlaceOnlyWhenTheSceneHadItOff) {
    const MediationBannerCase& c = GetParam();
    RemoteWorld w;
    w.admob.UseMediationBanner = c.sceneHadIt;
    // A static value, so it is put to 0 here; otherwise an earlier row's place could pass for this
    // one's.
    MediationInitialization::position = 0;
    w.Remote("UseMediationBanner0.6", c.remote ? "true" : "false");
    w.Remote("IsMediationBottomBanner0.6", c.bottom ? "true" : "false");
    w.StartLoader();  // the tester's values stand for the fetched document
    EXPECT_EQ(w.admob.UseMediationBanner, c.on);
    EXPECT_EQ(MediationInitialization::position, c.position);
    // The bottom flag follows the remote value in every row, even where the banner stays off or
    // the scene had already turned it on.
    EXPECT_EQ(AdsManager::IsMediationBottomBanner, c.bottom);
}

// "SceneHadIt" asks for the bottom place but keeps position 0, because a banner the scene turned
// on itself isn't moved. "SwitchedOff" shows that the bottom setting alone doesn't turn a banner
// on.
INSTANTIATE_TEST_SUITE_P(
    Table, MediationBannerSwitch,
    ::testing::Values(MediationBannerCase{"Top", false, true, false, true, 1},
                      MediationBannerCase{"Bottom", false, true, true, true, 2},
                      MediationBannerCase{"SwitchedOff", false, false, true, false, 0},
                      MediationBannerCase{"SceneHadIt", true, true, true, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RemoteSettingLoader, TheReviewSwitchIsReadUnderTheNameTheSceneGives) {
    for (const char* keyName : {"ReviewBuild", ""}) {
        SCOPED_TRACE(keyName);
        RemoteWorld w;
        // ReviewBool holds the name of the key to read, while the switch itself is the static
        // Reviewbool. The name must be in place before the loader starts.
        w.admob.ReviewBool = keyName;
        w.Remote("ReviewBuild", "true");
        w.Remote("", "true");
        w.StartLoader();
        // "ReviewBuild" is true in the remote settings both times, so only the name given by the
        // scene makes the difference.
        EXPECT_EQ(AdmobAdsManager::Reviewbool, std::string(keyName) == "ReviewBuild");
    }
}

}  // namespace
}  // namespace cs

namespace cs {
namespace {

TEST(RemoteSettingLoader, TheTestersValuesStandForTheDocumentOnlyWithoutASource) {
    for (bool source : {false, true}) {
        SCOPED_TRACE(source ? "a source that fails" : "no source");
        RemoteWorld w;
        // No file is ever written at this path, so the fetch is bound to fail.
        if (source) w.Source(::testing::TempDir() + "remote_nowhere.json");
        w.Remote("AdsTimerAB", "3");
        w.Remote("IsInGameAdsOn", "true");
        w.StartLoader();
        // Without a source the tester's 3 gives 45 seconds and is stored as 2. With a source that
        // fails, the same value isn't used as a fall-back: the built-in 30 stays and nothing is
        // stored.
        EXPECT_EQ(w.ads.AdsTimerThreshold, source ? 30 : 45);
        EXPECT_EQ(w.world.store().GetInt("AdsTimerAB", kUnset), source ? kUnset : 2);
        EXPECT_EQ(w.game.IsInGameAdsOn(), !source);
    }
}

}  // namespace
}  // namespace cs
