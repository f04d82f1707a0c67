// AdMob's rewarded interstitials: the load chain high -> medium -> default from the start-up
// call on, which unit each rewarded show picks for the tiers that are loaded and the rewarded
// adverts and the mediation video loaded (and where ShowInterstitialVideoAd puts the mediation
// interstitial), and one show from the offer to its payment (one reward, the events, the
// revenue, the app-open block lifted 1 s after the close).
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "ads/AdmobAdsManager.h"
#include "ads/AdsManager.h"
#include "ads/FirebaseInitialize.h"
#include "ads/MediationInterstitial.h"
#include "ads/MediationRewardedVideo.h"
#include "ads/RewardedCoinsTarget.h"
#include "ads/WatchVideo.h"
#include "platform/services/AdLog.h"
#include "platform/services/AdNetworks.h"
#include "platform/services/AnalyticsLog.h"
#include "platform/services/SimulationSettings.h"
#include "state/GameManager.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

constexpr const char* kFormat = "rewarded-interstitial";

// "action network.tier" of the rewarded interstitials' records from `from` on.
std::vector<std::string> InterstitialRecords(TestWorld& world, size_t from = 0) {
    const auto& records = world.engine().System<AdLog>().Records();
    std::vector<std::string> out;
    for (size_t i = from; i < records.size(); ++i) {
        const AdRecord& r = records[i];
        if (r.format != kFormat) continue;
        EXPECT_EQ(r.kind, "rewarded");  // the report keeps its five kinds
        out.push_back(r.action + " " + r.network + "." + r.tier);
    }
    return out;
}

// The first full-screen show from record `from` on: "network.tier format", "" for none.
std::string FirstShow(TestWorld& world, size_t from) {
    const auto& records = world.engine().System<AdLog>().Records();
    for (size_t i = from; i < records.size(); ++i) {
        const AdRecord& r = records[i];
        if (r.action != "show") continue;
        return r.network + (r.tier.empty() ? "" : "." + r.tier) + " " +
               (r.format.empty() ? r.kind : r.format);
    }
    return "";
}

// The parameter `key` of an analytics event ("" without it).
std::string Param(const AnalyticsEvent& event, const std::string& key) {
    for (const auto& [name, value] : event.params)
        if (name == key) return value;
    return "";
}

// How many game-analytics advert events of rewarded adverts have the action `action`.
int RewardedAdEvents(TestWorld& world, const std::string& action) {
    int n = 0;
    for (const AnalyticsEvent& e : world.engine().System<AnalyticsLog>().Events())
        if (e.name == "ad" && Param(e, "format") == "rewardedvideo" && Param(e, "action") == action)
            ++n;
    return n;
}

std::string Flags(const AdmobAdsManager& admob) {
    std::string out;
    if (admob.isRewardedInterHighLoaded) out += "H";
    if (admob.isRewardedInterMediumLoaded) out += "M";
    if (admob.isRewardedInterDefaultLoaded) out += "D";
    return out;
}

// ---------------------------------------------------------------- the load chain

struct ChainCase {
    const char* name;
    const char* high;  // what a load of each unit gets
    const char* medium;
    const char* all;
    bool threeIds = true;    // UseRewardedInterstitial3Ids, set before the manager is made
    bool review = false;     // the review switch on
    bool rewardedOn = true;  // UseRewardedVideo
    std::vector<std::string> records;
    const char* flags;
};

class RewardedInterstitialChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(RewardedInterstitialChain, StartsFiveSecondsInAndFallsThroughToTheFirstThatLoads) {
    const ChainCase& c = GetParam();
    TestWorld world;
    auto& settings = world.engine().System<SimulationSettings>();
    settings.SetAds("admob.rewarded-interstitial.high", c.high);
    settings.SetAds("admob.rewarded-interstitial.medium", c.medium);
    settings.SetAds("admob.rewarded-interstitial.all", c.all);
    AdmobAdsManager::Reviewbool = c.review;
    // Held inactive so the switches are in place when the manager is made.
    SceneObject& holder = world.Create("AdmobAdsManager");
    holder.SetActive(false);
    AdmobAdsManager& admob = holder.Add<AdmobAdsManager>();
    admob.UseRewardedInterstitial3Ids = c.threeIds;
    admob.UseRewardedVideo = c.rewardedOn;
    holder.SetActive(true);
    EXPECT_EQ(admob.Rewarded_Interstitial_High.empty(), !c.threeIds);
    EXPECT_EQ(admob.Rewarded_Interstitial_Medium.empty(), !c.threeIds);
    EXPECT_EQ(admob.Rewarded_Interstitial_Default, "all");

    world.Seconds(4.9);
    ASSERT_TRUE(AdmobAdsManager::Ready());
    EXPECT_TRUE(InterstitialRecords(world).empty());
    world.Seconds(3);  // the chain and long after: nothing more once it has stopped
    EXPECT_EQ(InterstitialRecords(world), c.records);
    EXPECT_EQ(Flags(admob), std::string(c.flags));
    // Every load of either rewarded format sends its request event.
    int loads = 0;
    for (const AdRecord& r : world.engine().System<AdLog>().Records())
        loads += r.action == "load" && r.network == AdNetworks::kAdmob && r.kind == "rewarded";
    EXPECT_EQ(RewardedAdEvents(world, "request"), loads);
    EXPECT_TRUE(world.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, RewardedInterstitialChain,
    ::testing::Values(
        ChainCase{"HighLoads",
                  "ok",
                  "ok",
                  "ok",
                  true,
                  false,
                  true,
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
            {"load admob.high", "failed admob.high", "load admob.medium", "loaded admob.medium"},
            "M"},
        ChainCase{"StopsAfterDefault",
                  "none",
                  "fail",
                  "fail",
                  true,
                  false,
                  true,
                  {"load admob.high", "failed admob.high", "load admob.medium",
                   "failed admob.medium", "load admob.all", "failed admob.all"},
                  ""},
        ChainCase{"OneIdLoadsOnlyDefault",
                  "ok",
                  "ok",
                  "ok",
                  false,
                  false,
                  true,
                  {"load admob.all", "loaded admob.all"},
                  "D"},
        ChainCase{"TheReviewSwitchDoesNotStopIt",
                  "fail",
                  "fail",
                  "ok",
                  true,
                  true,
                  true,
                  {"load admob.high", "failed admob.high", "load admob.medium",
                   "failed admob.medium", "load admob.all", "loaded admob.all"},
                  "D"},
        ChainCase{"NoneWithoutRewardedVideo", "ok", "ok", "ok", true, false, false, {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- show orders

// An AdMob manager past its start-up chains (set to fail), with the rewarded adverts, the
// mediation video and the rewarded-interstitial tiers loaded as a case asks.
struct Orders {
    TestWorld world;
    SimulationSettings& settings = world.engine().System<SimulationSettings>();
    AdmobAdsManager& admob = MakeAdmobAdsManager(world.engine());
    int noVideo = 0;
    Subscription onNoVideo = AdmobAdsManager::NoVideoAvailble.Add([this] { ++noVideo; });

    Orders() {
        settings.SetAds("admob.rewarded-interstitial", "fail");
        settings.SetAds("admob.rewarded", "fail");
        settings.SetAds("mediation.rewarded", "none");
        world.Seconds(5.3);
        EXPECT_TRUE(AdmobAdsManager::Ready());
    }
    // `units`: the rewarded units loaded ("mediation", "admob.high", "admob.medium",
    // "admob.all"); AdMob's one chain for each, lowest first, the tiers above it failing.
    void RewardedUnits(const std::vector<std::string>& units) {
        auto wanted = [&](const std::string& unit) {
            return std::find(units.begin(), units.end(), unit) != units.end();
        };
        if (wanted("mediation")) {
            settings.SetAds("mediation.rewarded", "ok");
            MediationRewardedVideo::IsRewardedAvailable();  // starts its load
            world.Frames(3);
            settings.SetAds("mediation.rewarded", "none");
        }
        const char* tiers[] = {"high", "medium", "all"};
        for (int tier = 2; tier >= 0; --tier) {
            if (!wanted(std::string("admob.") + tiers[tier])) continue;
            for (int other = 0; other < 3; ++other)
                settings.SetAds(std::string("admob.rewarded.") + tiers[other],
                                other < tier ? "fail" : "ok");
            AdmobAdsManager::RequestRewardedVideoHigh();
            world.Frames(6);
        }
        for (const char* tier : tiers)
            settings.SetAds(std::string("admob.rewarded.") + tier, "fail");
        std::string held;
        if (admob.rewardedAdHigh) held += "admob.high ";
        if (admob.rewardedAdMedium) held += "admob.medium ";
        if (admob.rewardedAd) held += "admob.all ";
        std::string expected;
        for (const char* tier : tiers)
            if (wanted(std::string("admob.") + tier))
                expected += std::string("admob.") + tier + " ";
        ASSERT_EQ(held, expected);
        ASSERT_EQ(MediationRewardedVideo::IsRewardedAvailable(), wanted("mediation"));
    }
    // Loads the tiers of `flags` ("H", "M", "D"): one chain for each, lowest first, the tiers
    // above it failing (a chain forgets only the tiers it tries).
    void LoadTiers(const std::string& flags) {
        const char* units[] = {"high", "medium", "all"};
        for (int tier = 2; tier >= 0; --tier) {
            if (flags.find("HMD"[tier]) == std::string::npos) continue;
            for (int other = 0; other < 3; ++other)
                settings.SetAds(std::string("admob.rewarded-interstitial.") + units[other],
                                other < tier ? "fail" : "ok");
            AdmobAdsManager::RequestRewardedInterstitialHigh();
            world.Frames(6);
        }
        settings.SetAds("admob.rewarded-interstitial", "fail");  // later chains load nothing
        for (const char* unit : units)
            settings.SetAds(std::string("admob.rewarded-interstitial.") + unit, "fail");
        ASSERT_EQ(Flags(admob), flags);
    }
};

struct OrderCase {
    const char* name;
    void (*show)();
    std::vector<std::string> rewardedUnits;
    const char* loadedTiers;
    const char* shown;        // "" nothing
    bool saysNoVideo = true;  // a show that finds nothing raises NoVideoAvailble
};

class RewardedShowOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(RewardedShowOrder, PicksTheFirstReadyUnitInItsOrder) {
    const OrderCase& c = GetParam();
    Orders o;
    o.RewardedUnits(c.rewardedUnits);
    o.LoadTiers(c.loadedTiers);
    AdmobAdsManager::blockAppOpen = false;
    const size_t from = o.world.engine().System<AdLog>().Records().size();
    c.show();
    const bool nothing = !*c.shown;
    // The block is held from the show on, and let go at once when nothing shows.
    EXPECT_EQ(AdmobAdsManager::blockAppOpen, !nothing);
    o.world.Frames(6);
    EXPECT_EQ(FirstShow(o.world, from), c.shown);
    EXPECT_EQ(o.noVideo, nothing && c.saysNoVideo ? 1 : 0);
    EXPECT_TRUE(o.world.Errors().empty());
}

using A = AdmobAdsManager;
const std::vector<std::string> kAllUnits = {"mediation", "admob.high", "admob.medium", "admob.all"};

INSTANTIATE_TEST_SUITE_P(
    Table, RewardedShowOrder,
    ::testing::Values(
        // The mediation layer's show: its video first, AdMob's ShowRewardedVideo without it.
        OrderCase{"ButtonMediationFirst", &MediationRewardedVideo::ShowRewardedVideoButtonClicked,
                  kAllUnits, "HMD", "mediation rewarded"},
        OrderCase{"ButtonAdmobWithoutMediation",
                  &MediationRewardedVideo::ShowRewardedVideoButtonClicked,
                  {"admob.high", "admob.all"},
                  "HMD",
                  "admob.high rewarded"},
        OrderCase{
            "ButtonNothing", &MediationRewardedVideo::ShowRewardedVideoButtonClicked, {}, "", ""},
        // ShowRewardedVideo: rewarded high, medium, interstitial high, medium, rewarded low,
        // interstitial default; never the mediation video.
        OrderCase{"VideoHighFirst", &A::ShowRewardedVideo, kAllUnits, "HMD", "admob.high rewarded"},
        OrderCase{"VideoAdmobMediumBeforeInterstitials",
                  &A::ShowRewardedVideo,
                  {"admob.medium", "admob.all"},
                  "HMD",
                  "admob.medium rewarded"},
        OrderCase{"VideoInterstitialHighBeforeRewardedLow",
                  &A::ShowRewardedVideo,
                  {"admob.all"},
                  "HMD",
                  "admob.high rewarded-interstitial"},
        OrderCase{"VideoInterstitialMedium",
                  &A::ShowRewardedVideo,
                  {"admob.all"},
                  "MD",
                  "admob.medium rewarded-interstitial"},
        OrderCase{"VideoRewardedLowBeforeDefault",
                  &A::ShowRewardedVideo,
                  {"admob.all"},
                  "D",
                  "admob.all rewarded"},
        OrderCase{
            "VideoDefaultLast", &A::ShowRewardedVideo, {}, "D", "admob.all rewarded-interstitial"},
        OrderCase{"VideoNothing", &A::ShowRewardedVideo, {}, "", ""},
        // ShowRewardedInterstitialVideo: interstitial high, medium, the mediation video,
        // rewarded high, medium, low, interstitial default.
        OrderCase{"InterVideoHighFirst", &A::ShowRewardedInterstitialVideo, kAllUnits, "HD",
                  "admob.high rewarded-interstitial"},
        OrderCase{"InterVideoMediumBeforeVideos", &A::ShowRewardedInterstitialVideo, kAllUnits,
                  "MD", "admob.medium rewarded-interstitial"},
        OrderCase{"InterVideoMediationBeforeAdmobsVideos", &A::ShowRewardedInterstitialVideo,
                  kAllUnits, "D", "mediation rewarded"},
        OrderCase{"InterVideoRewardedHighWithoutMediation",
                  &A::ShowRewardedInterstitialVideo,
                  {"admob.high", "admob.medium"},
                  "D",
                  "admob.high rewarded"},
        OrderCase{"InterVideoRewardedMedium",
                  &A::ShowRewardedInterstitialVideo,
                  {"admob.medium", "admob.all"},
                  "D",
                  "admob.medium rewarded"},
        OrderCase{"InterVideoVideosBeforeDefault",
                  &A::ShowRewardedInterstitialVideo,
                  {"admob.all"},
                  "D",
                  "admob.all rewarded"},
        OrderCase{"InterVideoDefaultLast",
                  &A::ShowRewardedInterstitialVideo,
                  {},
                  "D",
                  "admob.all rewarded-interstitial"},
        OrderCase{"InterVideoNothing", &A::ShowRewardedInterstitialVideo, {}, "", ""},
        // ShowRewardedInterstitialAd: rewarded interstitials alone; nothing raises nothing.
        OrderCase{"AdSkipsTheVideos", &A::ShowRewardedInterstitialAd, kAllUnits, "D",
                  "admob.all rewarded-interstitial", false},
        OrderCase{"AdMediumBeforeDefault",
                  &A::ShowRewardedInterstitialAd,
                  {},
                  "MD",
                  "admob.medium rewarded-interstitial",
                  false},
        OrderCase{"AdNothing", &A::ShowRewardedInterstitialAd, kAllUnits, "", "", false},
        // ShowrewardedInterstitial: the same; ShowRewardedVideoAPI: the rewarded video alone.
        OrderCase{"AdOrLoadShowsDefault", &A::ShowrewardedInterstitial, kAllUnits, "D",
                  "admob.all rewarded-interstitial", false},
        OrderCase{"AdOrLoadNothing", &A::ShowrewardedInterstitial, kAllUnits, "", "", false},
        OrderCase{"VideoApiHighFirst",
                  &A::ShowRewardedVideoAPI,
                  {"mediation", "admob.high", "admob.all"},
                  "HMD",
                  "admob.high rewarded"},
        OrderCase{"VideoApiTheVideo",
                  &A::ShowRewardedVideoAPI,
                  {"admob.all"},
                  "HMD",
                  "admob.all rewarded"},
        OrderCase{"VideoApiNoInterstitials", &A::ShowRewardedVideoAPI, {}, "HMD", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ShowInterstitialVideoAd: AdMob's high tier, then the mediation interstitial, then AdMob's
// other tiers; the show's own analytics events name no fail-over.
struct InterstitialVideoCase {
    const char* name;
    const char* admobHigh;  // what a load of each unit gets
    const char* mediation;
    const char* shown;
};

class InterstitialVideoAdOrder : public ::testing::TestWithParam<InterstitialVideoCase> {};

TEST_P(InterstitialVideoAdOrder, TakesTheMediationInterstitialBetweenAdmobsTiers) {
    const InterstitialVideoCase& c = GetParam();
    TestWorld world;
    world.Create("Firebase").Add<FirebaseInitialize>();
    auto& settings = world.engine().System<SimulationSettings>();
    settings.SetAds("admob.interstitial.high", c.admobHigh);
    settings.SetAds("mediation.interstitial", c.mediation);
    MakeAdmobAdsManager(world.engine());
    world.Seconds(5.3);  // the start-up chain has loaded AdMob's best tier that loads
    MediationInterstitial::IsInterstitialAvailable();  // asks the mediation layer to load
    world.Frames(3);
    AdmobAdsManager::AdPlacement = "Menu_inter";
    const size_t from = world.engine().System<AdLog>().Records().size();
    EXPECT_TRUE(AdmobAdsManager::ShowInterstitialVideoAd());
    world.Frames(2);
    EXPECT_EQ(FirstShow(world, from), c.shown);
    const bool admob = std::string(c.shown).rfind("admob", 0) == 0;
    EXPECT_EQ(world.EventCount("interstitial_Menu_inter", FirebaseInitialize::kChannel),
              admob ? 1 : 0);
    EXPECT_EQ(world.EventCount("Admob_FailOver_Menu_inter"), 0);
    EXPECT_TRUE(world.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, InterstitialVideoAdOrder,
                         ::testing::Values(InterstitialVideoCase{"AdmobHighFirst", "ok", "ok",
                                                                 "admob.high interstitial"},
                                           InterstitialVideoCase{"MediationBeforeMedium", "fail",
                                                                 "ok", "mediation interstitial"},
                                           InterstitialVideoCase{"MediumWithoutMediation", "fail",
                                                                 "none",
                                                                 "admob.medium interstitial"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A shown tier no longer counts as loaded at once, the others still do (the chain the show
// starts forgets the high tier as it loads it afresh); a show that cannot go up (an advert is
// on screen already) leaves its tier empty too and says so in the advert events.
TEST(RewardedInterstitialFlags, ClearedByTheShowAndByAFailedShow) {
    for (bool blocked : {false, true}) {
        Orders o;
        o.RewardedUnits({});
        o.LoadTiers("MD");
        if (blocked) {
            AdmobAdsManager::HasInterstitialAvailable();
            o.world.Frames(3);
            ASSERT_TRUE(AdmobAdsManager::ShowInterstitial());
        }
        int opened = 0;
        Subscription onShow = AdmobAdsManager::OnRewardedAdShow.Add([&] { ++opened; });
        AdmobAdsManager::ShowRewardedInterstitialAd();
        EXPECT_EQ(Flags(o.admob), "D") << blocked;
        o.world.Frames(3);
        EXPECT_FALSE(o.admob.isRewardedInterMediumLoaded) << blocked;
        EXPECT_EQ(opened, blocked ? 0 : 1) << blocked;
        EXPECT_EQ(RewardedAdEvents(o.world, "failedshow"), blocked ? 1 : 0) << blocked;
    }
}

// ---------------------------------------------------------------- one show, start to end

class Payee : public Behaviour, public RewardedCoinsTarget {
public:
    int paid = 0;
    void PayRewardedCoins(int) override { ++paid; }
};

// The game's rewarded offer with only rewarded interstitials to be had: the facade's
// request reaches AdMob's ShowRewardedVideo, which takes the high tier.
struct Offer {
    TestWorld world;
    FirebaseInitialize& firebase = world.Create("Firebase").Add<FirebaseInitialize>();
    AdmobAdsManager& admob = MakeAdmobAdsManager(world.engine());
    GameManager& game = world.Create("GameManager").Add<GameManager>();
    AdsManager& ads = world.Create("AdsManager").Add<AdsManager>();
    Payee& payee = world.Create("CoinPanel").Add<Payee>();
    int interstitialRewards = 0, videoRewards = 0, shows = 0, closes = 0;
    std::vector<Subscription> counters;

    Offer() {
        auto& settings = world.engine().System<SimulationSettings>();
        settings.SetAds("mediation.rewarded", "none");
        settings.SetAds("admob.rewarded", "none");
        world.Seconds(5.3);  // the start-up chain has loaded the high tier
        EXPECT_TRUE(admob.isRewardedInterHighLoaded);
        WatchVideo::callBackObject = &payee.Object();
        using M = AdmobAdsManager;
        counters.push_back(
            M::OnRewardedInterstitialCompleted.Add([this] { ++interstitialRewards; }));
        counters.push_back(M::OnRewardedVideoCompleted.Add([this] { ++videoRewards; }));
        counters.push_back(M::OnRewardedAdShow.Add([this] { ++shows; }));
        counters.push_back(M::OnRewardedAdClose.Add([this] { ++closes; }));
    }
    // Runs until the advert has come up and closed.
    void WatchToTheEnd() {
        auto& networks = world.engine().System<AdNetworks>();
        for (int i = 0; i < 120 && !networks.CardShowing(); ++i) world.Frames(1);
        EXPECT_TRUE(networks.CardShowing());
        for (int i = 0; i < 120 && networks.CardShowing(); ++i) world.Frames(1);
        EXPECT_FALSE(networks.CardShowing());
    }
};

TEST(RewardedInterstitialShow, PaysOnceRaisesItsOwnEventsAndReportsItsRevenue) {
    Offer o;
    o.ads.ShowRewardedVideo("LevelScene_reward_doublecoins");
    o.ads.ShowRewardedVideo("LevelScene_reward_doublecoins");  // while the first is pending
    o.WatchToTheEnd();
    o.world.Seconds(2);
    EXPECT_EQ(o.payee.paid, 1);
    EXPECT_EQ(o.interstitialRewards, 1);
    EXPECT_EQ(o.videoRewards, 0);
    EXPECT_EQ(o.shows, 1);
    EXPECT_EQ(o.closes, 1);
    const std::vector<std::string> records = InterstitialRecords(o.world);
    EXPECT_EQ(std::count(records.begin(), records.end(), "show admob.high"), 1);
    EXPECT_EQ(std::count(records.begin(), records.end(), "reward admob.high"), 1);
    // The start-up chain's load and the one the show started.
    EXPECT_EQ(std::count(records.begin(), records.end(), "load admob.high"), 2);
    // Shown by ShowRewardedVideo: its analytics events go with the show.
    EXPECT_EQ(o.world.EventCount("rewarded_video_LevelScene_reward_doublecoins"), 1);
    EXPECT_EQ(o.world.EventCount("RewardedVideo", "gameanalytics"), 1);
    int impressions = 0;
    for (const AnalyticsEvent& e : o.world.engine().System<AnalyticsLog>().Events())
        if (e.name == "ad_impression") {
            ++impressions;
            EXPECT_EQ(Param(e, "ad_format"), "Admob_RewardedVideo");
            EXPECT_EQ(Param(e, "value"), "0.012");
        }
    EXPECT_EQ(impressions, 1);
    EXPECT_EQ(o.world.EventCount("ad_revenue", "adjust"), 1);
    EXPECT_TRUE(o.world.Errors().empty());
}

TEST(RewardedInterstitialShow, TheAppOpenBlockLiftsOneSecondAfterTheClose) {
    Offer o;
    AdmobAdsManager::ShowRewardedVideo();
    EXPECT_TRUE(AdmobAdsManager::blockAppOpen);
    o.WatchToTheEnd();
    o.world.Seconds(0.9);
    EXPECT_TRUE(AdmobAdsManager::blockAppOpen);
    o.world.Seconds(0.2);
    EXPECT_FALSE(AdmobAdsManager::blockAppOpen);
}

TEST(RewardedInterstitialShow, AFailingListenerIsLoggedAndTheShowEndsAsUsual) {
    Offer o;
    Subscription failing = AdmobAdsManager::OnRewardedInterstitialCompleted.Add(
        [] { throw std::runtime_error("coin panel gone"); });
    AdmobAdsManager::ShowRewardedVideo();
    o.WatchToTheEnd();
    o.world.Seconds(1.5);
    ASSERT_EQ(o.world.Errors().size(), 1u);
    EXPECT_NE(o.world.Errors()[0].find("coin panel gone"), std::string::npos);
    EXPECT_EQ(o.closes, 1);
    EXPECT_FALSE(AdmobAdsManager::blockAppOpen);
}

}  // namespace
}  // namespace cs
