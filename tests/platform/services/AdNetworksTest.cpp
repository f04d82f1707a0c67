// The simulated advert networks: loads answered after the latency with each unit's outcome,
// callbacks on the main thread, the full-screen card holding and muting the game, rewarded
// watch time, closing by hand, banners; and what the records say.
#include <gtest/gtest.h>

#include "platform/audio/AudioSystem.h"
#include "platform/services/AdLog.h"
#include "platform/services/AdNetworks.h"
#include "platform/services/DeviceQueries.h"
#include "platform/services/SimulationSettings.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

// Drives the simulated networks through a TestWorld: settings go in first, then an advert is
// loaded, a frame delivers the answer, and showing it starts a card or banner whose events are
// counted as time passes. Callbacks write into small structs on the test's stack, so these must
// outlive the frames that deliver to them. The advert log is checked beside the callbacks; its
// records are flattened to text such as "load admob.interstitial.high Menu_inter", and an empty
// tier drops its dot as well.
std::vector<std::string> Records(TestWorld& world) {
    std::vector<std::string> out;
    for (const AdRecord& r : world.engine().System<AdLog>().Records())
        out.push_back(r.action + " " + r.network + "." + r.kind + (r.tier.empty() ? "" : ".") +
                      r.tier + " " + r.placement);
    return out;
}

// What a load's callback reported. calls is a count, not a flag, so that an answer delivered twice
// would show.
struct Answer {
    int calls = 0;
    bool loaded = false;
    std::string error;
    bool onMain = false;
};

// Takes the thread it is called on as the main one, so it must be called from the test body. The
// callback holds a by reference, and the Answer has to live until the load is answered.
AdNetwork::LoadDone Catch(Answer& a) {
    const auto mainThread = std::this_thread::get_id();
    return [&a, mainThread](bool loaded, const std::string& error) {
        ++a.calls;
        a.loaded = loaded;
        a.error = error;
        a.onMain = std::this_thread::get_id() == mainThread;
    };
}

// One row: a setting, whether there is internet, and the answer an interstitial load on the
// network's first tier must get.
struct OutcomeCase {
    const char* network;
    const char* key;    // ads setting; "" none
    const char* value;  // its value
    bool internet;
    bool loaded;
    const char* error;
};

class LoadOutcome : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(LoadOutcome, TheUnitsSettingDecidesTheAnswer) {
    const OutcomeCase& c = GetParam();
    TestWorld world;
    auto& settings = world.engine().System<SimulationSettings>();
    // An empty key leaves the settings at their defaults.
    if (*c.key) settings.SetAds(c.key, c.value);
    world.engine().System<DeviceQueries>().SetInternetReachable(c.internet);
    AdNetwork& network = *world.engine().System<AdNetworks>().Find(c.network);
    // The first tier is "high" on AdMob and the empty string on mediation, which has no tier in
    // its record names.
    const std::string tier = network.Tiers().front();
    Answer a;
    network.Load(AdFormat::Interstitial, tier, "Menu_inter", Catch(a));
    EXPECT_EQ(a.calls, 0);  // never inside the call
    world.Frames(1);
    EXPECT_EQ(a.calls, 1);
    EXPECT_TRUE(a.onMain);
    EXPECT_EQ(a.loaded, c.loaded);
    EXPECT_EQ(a.error, c.error);
    // The network's own state must agree with what the callback was told.
    EXPECT_EQ(network.IsLoaded(AdFormat::Interstitial, tier), c.loaded);
    const std::string unit =
        std::string(c.network) + ".interstitial" + (tier.empty() ? "" : ".") + tier + " Menu_inter";
    EXPECT_EQ(Records(world), (std::vector<std::string>{
                                  "load " + unit, (c.loaded ? "loaded " : "failed ") + unit}));
    EXPECT_TRUE(world.Errors().empty());
}

// A key may name network, format and tier, or leave out the tier, or the network too, and then
// covers more units. Settings for the medium tier or for the other network leave AdMob's high tier
// loading normally. "fail" is answered with "internal error", "none" with "no fill", and a device
// without internet with "no network".
INSTANTIATE_TEST_SUITE_P(
    Table, LoadOutcome,
    ::testing::Values(
        OutcomeCase{"admob", "", "", true, true, ""},
        OutcomeCase{"mediation", "", "", true, true, ""},
        OutcomeCase{"admob", "admob.interstitial.high", "fail", true, false, "internal error"},
        OutcomeCase{"admob", "admob.interstitial", "none", true, false, "no fill"},
        OutcomeCase{"admob", "admob.interstitial.medium", "fail", true, true, ""},
        OutcomeCase{"admob", "mediation.interstitial", "fail", true, true, ""},
        OutcomeCase{"mediation", "interstitial", "fail", true, false, "internal error"},
        OutcomeCase{"admob", "", "", false, false, "no network"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(AdLoads, AnswerOnlyOnceTheLatencyHasPassed) {
    TestWorld world;
    world.engine().System<SimulationSettings>().SetAds("latency", "0.5");
    AdNetwork& admob = world.engine().System<AdNetworks>().Admob();
    Answer a;
    admob.Load(AdFormat::Rewarded, "all", "p", Catch(a));
    world.Seconds(0.45);
    // 0.45 s is short of the 0.5 s latency; the next 0.1 s carries the total to 0.55 and past it.
    EXPECT_EQ(a.calls, 0);
    world.Seconds(0.1);
    EXPECT_EQ(a.calls, 1);
    EXPECT_TRUE(a.loaded);
}

TEST(AdLoads, AnswersStillOnTheWayWhenTheNetworksGoAreDropped) {
    // Made on the heap so the world can be torn down in the middle of the test, while the counter
    // its callbacks refer to is still alive.
    auto* world = new TestWorld;
    int ran = 0;
    AdNetwork& admob = world->engine().System<AdNetworks>().Admob();
    admob.Load(AdFormat::Interstitial, "high", "p", [&ran](bool, const std::string&) { ++ran; });
    admob.Raise([&ran] { ++ran; });  // raised on a worker, waiting for the main thread
    delete world;                    // before the frame that would deliver them
    // Neither the load's answer nor the raised call may run, not even during the teardown itself.
    EXPECT_EQ(ran, 0);
}

// A loaded advert of a format, on a network's first tier.
void Loaded(TestWorld& world, AdNetwork& network, AdFormat format) {
    network.Load(format, network.Tiers().front(), "preload");
    world.Frames(1);
    // An ASSERT leaves only this helper when it fails; the calling test is marked failed but goes
    // on. Each use also puts two records, load and loaded, into the log, which a test comparing
    // records has to allow for.
    ASSERT_TRUE(network.IsLoaded(format, network.Tiers().front()));
}

// Counts what a shown advert reports. The callbacks hold this struct's address, so it must neither
// move nor go out of scope while they can still run.
struct Shown {
    int opened = 0, rewarded = 0, closed = 0, paid = 0;
    std::vector<std::string> failed;
    AdShowEvents Events() {
        AdShowEvents e;
        e.opened = [this] { ++opened; };
        e.rewarded = [this] { ++rewarded; };
        e.closed = [this] { ++closed; };
        e.failed = [this](const std::string& why) { failed.push_back(why); };
        e.paid = [this](double, const std::string&) { ++paid; };
        return e;
    }
};

TEST(AdCard, HoldsAndMutesTheGameAndPaysARewardedAdvertAfterItsWatchTime) {
    TestWorld world;
    world.engine().System<SimulationSettings>().SetAds("length", "2");
    auto& networks = world.engine().System<AdNetworks>();
    Loaded(world, networks.Admob(), AdFormat::Rewarded);
    // A negative value marks "not run yet", as the scheduled call stores a scene time.
    double tweened = -1;
    // Due half a second of scene time from now. Were the scene clock running under the card, this
    // would fire during the 1.9 s below.
    world.engine().Calls().Schedule(
        nullptr, "marker", [&] { tweened = world.engine().Now(); }, world.engine().Now(), 0.5);
    const double before = world.engine().Now();
    Shown s;
    ASSERT_TRUE(networks.Admob().Show(AdFormat::Rewarded, "high", "Shop_reward_x", s.Events()));
    EXPECT_FALSE(networks.Admob().IsLoaded(AdFormat::Rewarded, "high"));  // used up
    EXPECT_TRUE(world.engine().GameHeld());
    EXPECT_TRUE(world.engine().System<AudioSystem>().Muted());
    EXPECT_TRUE(world.engine().System<AudioSystem>().Paused());
    world.Seconds(1.9);
    // Compared exactly: the clock must not advance by even one step.
    EXPECT_EQ(world.engine().Now(), before);  // scene time stands still beneath
    EXPECT_EQ(tweened, -1);
    EXPECT_EQ(s.opened, 1);
    EXPECT_EQ(s.paid, 1);
    // At 1.9 s the 2 s watch time is not over, so there is no reward yet, although opened and paid
    // have already been reported.
    EXPECT_EQ(s.rewarded, 0);
    // Brings the total to 2.1 s, past the watch time; the reward comes and the card closes by
    // itself.
    world.Seconds(0.2);
    EXPECT_EQ(s.rewarded, 1);
    EXPECT_EQ(s.closed, 1);
    EXPECT_FALSE(world.engine().GameHeld());
    EXPECT_FALSE(world.engine().System<AudioSystem>().Muted());
    EXPECT_FALSE(world.engine().System<AudioSystem>().Paused());
    world.Seconds(0.6);
    // The call still had its full 0.5 s to wait when the card went down, so it runs half a scene
    // second after before, within two steps.
    EXPECT_NEAR(tweened, before + 0.5, 2 * kTestStep);  // the game went on where it was
    auto r = Records(world);
    // Skips the first two records, which come from loading the advert.
    EXPECT_EQ(std::vector<std::string>(r.begin() + 2, r.end()),
              (std::vector<std::string>{"show admob.rewarded.high Shop_reward_x",
                                        "paid admob.rewarded.high Shop_reward_x",
                                        "reward admob.rewarded.high Shop_reward_x",
                                        "close admob.rewarded.high Shop_reward_x"}));
}

TEST(AdCard, ByHandItWaitsForItsCloseButtonAndAnEarlyCloseEarnsNothing) {
    TestWorld world;
    auto& settings = world.engine().System<SimulationSettings>();
    settings.SetAds("close", "manual");
    settings.SetAds("length", "1");
    auto& networks = world.engine().System<AdNetworks>();
    // With a watch time of 1 s, closing at 0.5 s is too early for a reward and closing at 3 s is
    // not. Both rounds use the same world, so the second also shows that a new advert can go up
    // after one was closed.
    for (double closeAfter : {0.5, 3.0}) {
        Loaded(world, networks.Mediation(), AdFormat::Rewarded);
        Shown s;
        ASSERT_TRUE(networks.Mediation().Show(AdFormat::Rewarded, "", "p", s.Events()));
        world.Seconds(closeAfter);
        // Holds at 3 s too, well past the watch time: set to manual, the card does not close on
        // its own.
        EXPECT_TRUE(networks.CardShowing()) << closeAfter;
        networks.CloseAd();
        world.Frames(1);
        EXPECT_EQ(s.closed, 1) << closeAfter;
        EXPECT_EQ(s.rewarded, closeAfter > 1 ? 1 : 0) << closeAfter;
        EXPECT_FALSE(world.engine().GameHeld());
    }
}

TEST(AdCard, ShowsOnlyWhatIsLoadedAndOneAtATime) {
    TestWorld world;
    auto& networks = world.engine().System<AdNetworks>();
    Shown nothing;
    // The refusal is returned at once; its reason is read from the failed callback after the frame
    // below.
    EXPECT_FALSE(networks.Admob().Show(AdFormat::Interstitial, "all", "p", nothing.Events()));
    Loaded(world, networks.Admob(), AdFormat::Interstitial);
    Loaded(world, networks.Mediation(), AdFormat::Interstitial);
    Shown first, second;
    EXPECT_TRUE(networks.Admob().Show(AdFormat::Interstitial, "high", "a", first.Events()));
    // Mediation has an advert ready, but the card is taken by AdMob's.
    EXPECT_FALSE(networks.Mediation().Show(AdFormat::Interstitial, "", "b", second.Events()));
    world.Frames(1);
    EXPECT_EQ(nothing.failed, (std::vector<std::string>{"nothing loaded"}));
    EXPECT_EQ(second.failed, (std::vector<std::string>{"another advert is on screen"}));
    // A refused show does not use the advert up, unlike one that went on screen.
    EXPECT_TRUE(networks.Mediation().IsLoaded(AdFormat::Interstitial, ""));  // kept for later
}

TEST(AdCard, ARewardedShowSetToFailFailsAtOnceWithoutAReward) {
    TestWorld world;
    world.engine().System<SimulationSettings>().SetAds("rewarded", "fail");
    auto& networks = world.engine().System<AdNetworks>();
    // The load still succeeds here: for this format the "fail" setting strikes at the show,
    // whereas for an interstitial in the table above it fails the load.
    Loaded(world, networks.Mediation(), AdFormat::Rewarded);
    Shown s;
    EXPECT_FALSE(networks.Mediation().Show(AdFormat::Rewarded, "", "p", s.Events()));
    world.Frames(1);
    EXPECT_EQ(s.failed, (std::vector<std::string>{"show failed"}));
    // The counts cannot go below zero, so a zero sum means that none of the three events came.
    EXPECT_EQ(s.closed + s.opened + s.rewarded, 0);
    EXPECT_FALSE(world.engine().GameHeld());
    EXPECT_EQ(Records(world).back(), "fail mediation.rewarded p");
}

// What a watched full-screen advert of each format on AdMob pays and how its records read: a
// rewarded interstitial plays the rewarded watch time, pays like a rewarded advert and keeps to
// the kind "rewarded", its own format named beside it; a tester's setting reaches its units.
struct CardFormatCase {
    const char* name;
    AdFormat format;
    // Also tells the test which watch time applies: 0 means the interstitial's, 1 the rewarded
    // one's.
    int rewards;
    const char* kind;
    const char* recordFormat;  // the records' own format
};

class AdCardFormat : public ::testing::TestWithParam<CardFormatCase> {};

TEST_P(AdCardFormat, PaysAndRecordsAsItsFormatDoes) {
    const CardFormatCase& c = GetParam();
    TestWorld world;
    auto& settings = world.engine().System<SimulationSettings>();
    settings.SetAds("admob.rewarded-interstitial.high", "fail");
    // Changes a copy of the current configuration and puts it back, so that only the two watch
    // times differ.
    ServicesConfig config = settings.Config();
    config.ads.interstitialSeconds = 0.5;
    config.ads.rewardedSeconds = 1.5;
    settings.SetConfig(config);
    auto& admob = world.engine().System<AdNetworks>().Admob();
    Answer failed;
    admob.Load(c.format, "high", "p", Catch(failed));
    world.Frames(1);
    // The failing key names one format, so the same load must succeed for the other two.
    EXPECT_EQ(failed.loaded, c.format != AdFormat::RewardedInterstitial);
    settings.SetAds("admob.rewarded-interstitial.high", "ok");
    Loaded(world, admob, c.format);
    Shown s;
    ASSERT_TRUE(admob.Show(c.format, "high", "p", s.Events()));
    // 1 s lies between the two watch times of 0.5 s and 1.5 s: an interstitial has closed by now,
    // and a paying advert is still up.
    world.Seconds(1.0);
    EXPECT_EQ(s.closed, c.rewards == 0 ? 1 : 0);  // a paying advert plays the watch time
    // 1.6 s in total, past the rewarded watch time as well.
    world.Seconds(0.6);
    EXPECT_EQ(s.rewarded, c.rewards);
    EXPECT_EQ(s.closed, 1);
    // Covers the whole log, including the first load, so a failed load must carry the same kind
    // and format as a show.
    for (const AdRecord& r : world.engine().System<AdLog>().Records()) {
        EXPECT_EQ(r.kind, c.kind) << r.action;
        EXPECT_EQ(r.format, c.recordFormat) << r.action;
    }
    const auto& last = world.engine().System<AdLog>().Records().back();
    EXPECT_EQ(last.action, "close");
}

INSTANTIATE_TEST_SUITE_P(
    Table, AdCardFormat,
    ::testing::Values(CardFormatCase{"Interstitial", AdFormat::Interstitial, 0, "interstitial", ""},
                      CardFormatCase{"Rewarded", AdFormat::Rewarded, 1, "rewarded", ""},
                      CardFormatCase{"RewardedInterstitial", AdFormat::RewardedInterstitial, 1,
                                     "rewarded", "rewarded-interstitial"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdCardFormat, OnlyAdmobHasRewardedInterstitials) {
    TestWorld world;
    auto& mediation = world.engine().System<AdNetworks>().Mediation();
    EXPECT_FALSE(mediation.Offers(AdFormat::RewardedInterstitial));
    EXPECT_TRUE(world.engine().System<AdNetworks>().Admob().Offers(AdFormat::RewardedInterstitial));
    Answer a;
    // Asking for a format the network does not offer is still answered, with loaded false, and
    // leaves one error that names the format.
    mediation.Load(AdFormat::RewardedInterstitial, "", "p", Catch(a));
    world.Frames(1);
    EXPECT_FALSE(a.loaded);
    ASSERT_EQ(world.Errors().size(), 1u);
    EXPECT_NE(world.Errors()[0].find("rewarded-interstitial"), std::string::npos);
}

TEST(AdBanners, GoUpInTheirPlaceOnceAndComeDownWithACloseRecord) {
    TestWorld world;
    auto& networks = world.engine().System<AdNetworks>();
    AdNetwork& admob = networks.Admob();
    // Nothing is loaded yet, so no banner goes up.
    EXPECT_FALSE(admob.ShowBanner(AdFormat::Banner, "all", "top", BannerPlace::Top));
    admob.Load(AdFormat::Banner, "all", "top");
    world.Frames(1);
    EXPECT_TRUE(admob.ShowBanner(AdFormat::Banner, "all", "top", BannerPlace::Top));
    // Showing the same banner again succeeds but adds no second one, as the count below confirms.
    EXPECT_TRUE(admob.ShowBanner(AdFormat::Banner, "all", "top", BannerPlace::Top));
    ASSERT_EQ(networks.Banners().size(), 1u);
    EXPECT_EQ(networks.Banners()[0].place, BannerPlace::Top);
    // Unlike a full-screen card, a banner lets the game run on.
    EXPECT_FALSE(world.engine().GameHeld());
    // Hiding an empty place must leave the banner in the other place alone.
    admob.HideBanner(BannerPlace::Bottom);  // nothing there
    EXPECT_EQ(networks.Banners().size(), 1u);
    admob.HideBanner(BannerPlace::Top);
    EXPECT_TRUE(networks.Banners().empty());
    EXPECT_EQ(Records(world).back(), "close admob.banner.all top");
}

}  // namespace
}  // namespace cs
