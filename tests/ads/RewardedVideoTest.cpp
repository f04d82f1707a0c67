// AdMob's rewarded adverts and the mediation network's video: the load chain high -> medium ->
// low from the start-up call on (its switches and guards, which tiers keep their advert while
// they load again), what each show operation raises and sends for one watched advert, and the
// mediation video's availability, show, close, failed show and revenue.
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/AdmobAdsManager.h"
#include "ads/AdsManager.h"
#include "ads/FirebaseInitialize.h"
#include "ads/GameAnalytics.h"
#include "ads/MediationRewardedVideo.h"
#include "platform/services/AdLog.h"
#include "platform/services/AdNetworks.h"
#include "platform/services/AnalyticsLog.h"
#include "platform/services/DeviceQueries.h"
#include "platform/services/SimulationSettings.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

using A = AdmobAdsManager;

// "action network.tier" of the rewarded adverts' records (not the rewarded interstitials')
// of `network` from `from` on.
std::vector<std::string> VideoRecords(TestWorld& world, const std::string& network,
                                      size_t from = 0) {
    const auto& records = world.engine().System<AdLog>().Records();
    std::vector<std::string> out;
    for (size_t i = from; i < records.size(); ++i) {
        const AdRecord& r = records[i];
        if (r.kind != "rewarded" || !r.format.empty() || r.network != network) continue;
        out.push_back(r.action + " " + r.network + (r.tier.empty() ? "" : "." + r.tier));
    }
    return out;
}

std::string Held(const AdmobAdsManager& admob) {
    std::string out;
    if (admob.rewardedAdHigh) out += "H";
    if (admob.rewardedAdMedium) out += "M";
    if (admob.rewardedAd) out += "L";
    return out;
}

// ---------------------------------------------------------------- the load chain

struct ChainCase {
    const char* name;
    const char* high;  // what a load of each unit gets
    const char* medium;
    const char* all;
    bool threeIds = true;    // UseRewarded3Ids, set before the manager is made
    bool review = false;     // the review switch on
    bool rewardedOn = true;  // UseRewardedVideo
    bool oldDevice = false;  // an "Android OS 8.1.0" phone with 512 MB when the chain starts
    std::vector<std::string> records;
    const char* held;
};

class RewardedVideoChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(RewardedVideoChain, StartsFiveSecondsInAndFallsThroughToTheFirstThatLoads) {
    const ChainCase& c = GetParam();
    TestWorld world;
    auto& settings = world.engine().System<SimulationSettings>();
    settings.SetAds("admob.rewarded.high", c.high);
    settings.SetAds("admob.rewarded.medium", c.medium);
    settings.SetAds("admob.rewarded.all", c.all);
    AdmobAdsManager::Reviewbool = c.review;
    // Held inactive so the switches are in place when the manager is made.
    SceneObject& holder = world.Create("AdmobAdsManager");
    holder.SetActive(false);
    AdmobAdsManager& admob = holder.Add<AdmobAdsManager>();
    admob.UseRewarded3Ids = c.threeIds;
    admob.UseRewardedVideo = c.rewardedOn;
    holder.SetActive(true);
    EXPECT_EQ(admob.RewardedAdIDHigh.empty(), !c.threeIds);
    EXPECT_EQ(admob.RewardedAdIDMedium.empty(), !c.threeIds);
    EXPECT_EQ(admob.RewardedAdIDLow, "all");

    world.Seconds(4.9);
    ASSERT_TRUE(AdmobAdsManager::Ready());
    EXPECT_TRUE(VideoRecords(world, AdNetworks::kAdmob).empty());
    if (c.oldDevice)
        world.engine().System<DeviceQueries>().SetDevice("Android OS 8.1.0 / API-27", 512);
    world.Seconds(3);  // the chain and long after: nothing more once it has stopped
    EXPECT_EQ(VideoRecords(world, AdNetworks::kAdmob), c.records);
    EXPECT_EQ(Held(admob), std::string(c.held));
    EXPECT_EQ(AdmobAdsManager::IsRewardedVideoAvaialable(), *c.held != '\0');
    EXPECT_TRUE(world.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, RewardedVideoChain,
    ::testing::Values(
        ChainCase{"HighLoads",
                  "ok",
                  "ok",
                  "ok",
                  true,
                  false,
                  true,
                  false,
                  {"load admob.high", "loaded admob.high"},
                  "H"},
        ChainCase{
            "HighFailsMediumLoads",
            "fail",
            "ok",
            "ok",
            true,
            false,
            true,
            false,
            {"load admob.high", "failed admob.high", "load admob.medium", "loaded admob.medium"},
            "M"},
        ChainCase{"MediumFailsLowLoads",
                  "none",
                  "fail",
                  "ok",
                  true,
                  false,
                  true,
                  false,
                  {"load admob.high", "failed admob.high", "load admob.medium",
                   "failed admob.medium", "load admob.all", "loaded admob.all"},
                  "L"},
        ChainCase{"StopsAfterLow",
                  "none",
                  "fail",
                  "fail",
                  true,
                  false,
                  true,
                  false,
                  {"load admob.high", "failed admob.high", "load admob.medium",
                   "failed admob.medium", "load admob.all", "failed admob.all"},
                  ""},
        ChainCase{"OneIdLoadsOnlyLow",
                  "ok",
                  "ok",
                  "ok",
                  false,
                  false,
                  true,
                  false,
                  {"load admob.all", "loaded admob.all"},
                  "L"},
        ChainCase{"TheReviewSwitchStopsIt", "ok", "ok", "ok", true, true, true, false, {}, ""},
        ChainCase{"NoneWithoutRewardedVideo", "ok", "ok", "ok", true, false, false, false, {}, ""},
        ChainCase{"NoneOnAnOldSmallDevice", "ok", "ok", "ok", true, false, true, true, {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A manager past its start-up chains (nothing loaded) that loads rewarded tiers on demand.
struct Manager {
    TestWorld world;
    SimulationSettings& settings = world.engine().System<SimulationSettings>();
    FirebaseInitialize& firebase = world.Create("Firebase").Add<FirebaseInitialize>();
    AdmobAdsManager& admob = MakeAdmobAdsManager(world.engine());

    Manager() {
        settings.SetAds("admob.rewarded-interstitial", "fail");
        settings.SetAds("admob.rewarded", "fail");
        settings.SetAds("mediation.rewarded", "none");
        world.Seconds(5.3);
        EXPECT_EQ(Held(admob), "");
    }
    void Set(const char* high, const char* medium, const char* all) {
        settings.SetAds("admob.rewarded.high", high);
        settings.SetAds("admob.rewarded.medium", medium);
        settings.SetAds("admob.rewarded.all", all);
    }
    // Loads every tier: one chain each, lowest first, the tiers above it failing.
    void LoadAll() {
        Set("fail", "fail", "ok");
        AdmobAdsManager::RequestRewardedVideoHigh();
        world.Frames(6);
        Set("fail", "ok", "ok");
        AdmobAdsManager::RequestRewardedVideoHigh();
        world.Frames(6);
        Set("ok", "ok", "ok");
        AdmobAdsManager::LoadRewardedVideo();
        world.Frames(6);
        ASSERT_EQ(Held(admob), "HML");
    }
};

// Loading again: the medium and low tiers drop what they hold as their load starts, the high
// tier keeps its advert when the new load fails.
TEST(RewardedVideoChain, OnlyTheHighTierKeepsItsAdvertWhileItLoadsAgain) {
    Manager m;
    m.LoadAll();
    m.Set("fail", "fail", "fail");
    AdmobAdsManager::RequestRewardedVideoHigh();
    EXPECT_EQ(Held(m.admob), "HML");  // the high tier's load is out, nothing dropped yet
    m.world.Frames(1);
    EXPECT_EQ(Held(m.admob), "HL");  // high failed; medium dropped as its load started
    m.world.Frames(6);
    EXPECT_EQ(Held(m.admob), "H");
    EXPECT_TRUE(AdmobAdsManager::IsRewardedVideoAvaialable());
}

// ---------------------------------------------------------------- one show of each operation

struct ShowCase {
    const char* name;
    void (*show)();
    bool analytics;  // the "rewarded_video" events go with the reward
};

class RewardedVideoShow : public ::testing::TestWithParam<ShowCase> {};

TEST_P(RewardedVideoShow, OneRewardItsEventsAndTheChainAgainAfterTheShowAndTheClose) {
    const ShowCase& c = GetParam();
    Manager m;
    m.Set("ok", "fail", "fail");
    AdmobAdsManager::RequestRewardedVideoHigh();
    m.world.Frames(3);
    ASSERT_EQ(Held(m.admob), "H");
    int rewards = 0, shows = 0, closes = 0, interstitialRewards = 0, noVideo = 0;
    std::vector<Subscription> counters;
    counters.push_back(A::OnRewardedVideoCompleted.Add([&] { ++rewards; }));
    counters.push_back(A::OnRewardedAdShow.Add([&] { ++shows; }));
    counters.push_back(A::OnRewardedAdClose.Add([&] { ++closes; }));
    counters.push_back(A::OnRewardedInterstitialCompleted.Add([&] { ++interstitialRewards; }));
    counters.push_back(A::NoVideoAvailble.Add([&] { ++noVideo; }));
    AdmobAdsManager::AdPlacement = "Shop_reward_Case7";
    auto events = [&] {
        return m.world.EventCount("rewarded_video_Shop_reward_Case7",
                                  FirebaseInitialize::kChannel) +
               m.world.EventCount("rewarded_video", FirebaseInitialize::kChannel) +
               m.world.EventCount("RewardedVideo", GameAnalytics::kChannel);
    };
    const size_t from = m.world.engine().System<AdLog>().Records().size();

    c.show();
    EXPECT_EQ(Held(m.admob), "");  // used up
    EXPECT_TRUE(AdmobAdsManager::blockAppOpen);
    m.world.Frames(2);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(events(), 0);  // not before the reward
    m.world.Seconds(kTestAdvertSeconds + 0.1);
    EXPECT_FALSE(m.world.engine().System<AdNetworks>().CardShowing());
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(interstitialRewards, 0);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(noVideo, 0);
    EXPECT_EQ(events(), c.analytics ? 3 : 0);
    // The show and the close each start the chain; both loads find the high tier.
    const std::vector<std::string> records = VideoRecords(m.world, AdNetworks::kAdmob, from);
    EXPECT_EQ(std::count(records.begin(), records.end(), "show admob.high"), 1);
    EXPECT_EQ(std::count(records.begin(), records.end(), "reward admob.high"), 1);
    EXPECT_EQ(std::count(records.begin(), records.end(), "load admob.high"), 2);
    EXPECT_EQ(Held(m.admob), "H");
    EXPECT_EQ(m.world.EventCount("ad_revenue", "adjust"), 1);
    m.world.Seconds(1.1);
    EXPECT_FALSE(AdmobAdsManager::blockAppOpen);
    EXPECT_TRUE(m.world.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, RewardedVideoShow,
    ::testing::Values(ShowCase{"ShowRewardedVideo", &A::ShowRewardedVideo, true},
                      ShowCase{"ShowRewardedInterstitialVideo", &A::ShowRewardedInterstitialVideo,
                               false},
                      ShowCase{"ShowRewardedVideoAPI", &A::ShowRewardedVideoAPI, true},
                      // No mediation video: the mediation layer hands over to ShowRewardedVideo.
                      ShowCase{"MediationButtonFallsBack",
                               &MediationRewardedVideo::ShowRewardedVideoButtonClicked, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A show that cannot go up ends like a close: the offer hears it, nothing is earned.
TEST(RewardedVideoShow, AFailedShowEndsWithACloseAndNoReward) {
    TestWorld world;
    auto& settings = world.engine().System<SimulationSettings>();
    settings.SetAds("rewarded", "fail");  // loads, but the show fails at once
    settings.SetAds("mediation.rewarded", "none");
    settings.SetAds("admob.rewarded-interstitial", "fail");
    AdmobAdsManager& admob = MakeAdmobAdsManager(world.engine());
    world.Seconds(5.3);
    ASSERT_EQ(Held(admob), "H");
    int rewards = 0, closes = 0;
    Subscription onReward = A::OnRewardedVideoCompleted.Add([&] { ++rewards; });
    Subscription onClose = A::OnRewardedAdClose.Add([&] { ++closes; });
    const size_t from = world.engine().System<AdLog>().Records().size();
    AdmobAdsManager::ShowRewardedVideo();
    world.Seconds(1);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(closes, 1);
    const std::vector<std::string> records = VideoRecords(world, AdNetworks::kAdmob, from);
    EXPECT_EQ(std::count(records.begin(), records.end(), "fail admob.high"), 1);
    EXPECT_EQ(std::count(records.begin(), records.end(), "show admob.high"), 0);
    world.Seconds(0.5);
    EXPECT_FALSE(AdmobAdsManager::blockAppOpen);
    EXPECT_TRUE(world.Errors().empty());
}

// ---------------------------------------------------------------- the mediation video

TEST(MediationRewardedVideo, LoadsWhenTheSdkStartsAndAfterEachCloseAndIsAskedForAfresh) {
    TestWorld world;
    auto& settings = world.engine().System<SimulationSettings>();
    settings.SetAds("mediation.rewarded", "none");
    EXPECT_FALSE(MediationRewardedVideo::IsRewardedAvailable());  // no SDK yet: no load either
    EXPECT_TRUE(VideoRecords(world, AdNetworks::kMediation).empty());
    MakeAdmobAdsManager(world.engine());
    world.Frames(3);
    EXPECT_EQ(VideoRecords(world, AdNetworks::kMediation),
              (std::vector<std::string>{"load mediation", "failed mediation"}));
    settings.SetAds("mediation.rewarded", "ok");
    EXPECT_FALSE(MediationRewardedVideo::IsRewardedAvailable());  // asks for one
    EXPECT_FALSE(MediationRewardedVideo::IsRewardedAvailable());  // one load at a time
    world.Frames(2);
    EXPECT_TRUE(MediationRewardedVideo::IsRewardedAvailable());
    EXPECT_EQ(VideoRecords(world, AdNetworks::kMediation),
              (std::vector<std::string>{"load mediation", "failed mediation", "load mediation",
                                        "loaded mediation"}));
    // On an old small phone the mediation video is never offered.
    world.engine().System<DeviceQueries>().SetDevice("Android OS 8.1.0 / API-27", 512);
    EXPECT_FALSE(MediationRewardedVideo::IsRewardedAvailable());
}

struct MediationCase {
    const char* name;
    const char* setting;  // `ads rewarded`
    std::vector<std::string> shown;
    int rewards;
    int impressions;  // mediation revenue reports
};

class MediationVideoShow : public ::testing::TestWithParam<MediationCase> {};

TEST_P(MediationVideoShow, RaisesTheRewardAndTheCloseAndLoadsTheNext) {
    const MediationCase& c = GetParam();
    TestWorld world;
    world.Create("Firebase").Add<FirebaseInitialize>();
    world.engine().System<SimulationSettings>().SetAds("rewarded", c.setting);
    MakeAdmobAdsManager(world.engine());
    AdsManager& ads = world.Create("AdsManager").Add<AdsManager>();
    world.Seconds(1.2);
    ASSERT_TRUE(MediationRewardedVideo::IsRewardedAvailable());
    ads.AdsTimerThreshold = 1;
    ads.StartTimer();
    world.Seconds(1.1);
    ASSERT_TRUE(AdsManager::ShowAd);
    int rewards = 0, closes = 0, admobShows = 0;
    std::vector<Subscription> counters;
    counters.push_back(A::OnRewardedVideoCompleted.Add([&] { ++rewards; }));
    counters.push_back(A::OnRewardedAdClose.Add([&] { ++closes; }));
    counters.push_back(A::OnRewardedAdShow.Add([&] { ++admobShows; }));
    AdmobAdsManager::AdPlacement = "LevelScene_reward_doublecoins";
    const size_t from = world.engine().System<AdLog>().Records().size();

    MediationRewardedVideo::ShowRewardedVideoButtonClicked();
    EXPECT_TRUE(AdmobAdsManager::blockAppOpen);
    EXPECT_FALSE(AdsManager::ShowAd);  // the interval timer starts again with the show
    world.Seconds(kTestAdvertSeconds + 0.1);
    EXPECT_FALSE(world.engine().System<AdNetworks>().CardShowing());
    std::vector<std::string> shown;
    for (const std::string& r : VideoRecords(world, AdNetworks::kMediation, from))
        if (r.rfind("load", 0) != 0) shown.push_back(r);
    EXPECT_EQ(shown, c.shown);
    EXPECT_TRUE(VideoRecords(world, AdNetworks::kAdmob, from).empty());  // not AdMob's
    EXPECT_EQ(rewards, c.rewards);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(admobShows, 0);
    int impressions = 0;
    for (const AnalyticsEvent& e : world.engine().System<AnalyticsLog>().Events())
        if (e.name == "ad_impression") {
            ++impressions;
            EXPECT_EQ(e.params, (EventParams{{"ad_platform", "ironSource"},
                                             {"ad_source", "mediation"},
                                             {"ad_unit_name", "rewarded_video"},
                                             {"ad_format", "rewarded_video"},
                                             {"currency", "USD"},
                                             {"value", "0.012"}}));
        }
    EXPECT_EQ(impressions, c.impressions);
    EXPECT_EQ(world.EventCount("ad_revenue", "adjust"), c.impressions);
    world.Seconds(1.1);
    EXPECT_FALSE(AdmobAdsManager::blockAppOpen);
    EXPECT_TRUE(MediationRewardedVideo::IsRewardedAvailable());  // the next one has loaded
    EXPECT_TRUE(world.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, MediationVideoShow,
                         ::testing::Values(MediationCase{"Watched",
                                                         "grant",
                                                         {"show mediation", "paid mediation",
                                                          "reward mediation", "close mediation"},
                                                         1,
                                                         1},
                                           MediationCase{
                                               "ShowFails", "fail", {"fail mediation"}, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cs
