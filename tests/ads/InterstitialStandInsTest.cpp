// The game's interstitials and banners on the simulated networks: AdMob's load chain over its
// tiers, the mediation layer's own load and its fall-back to AdMob, the loading screen's
// request shown a second later, and the banners' switches.
#include <gtest/gtest.h>

#include "ads/AdmobAdsManager.h"
#include "ads/AdsManager.h"
#include "ads/MediationInterstitial.h"
#include "platform/services/AdLog.h"
#include "platform/services/AdNetworks.h"
#include "platform/services/SimulationSettings.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

// The game's AdMob manager, past its consent and ready to load (its own start-up loads come
// 5 s later, after these tests have looked).
AdmobAdsManager& ReadyAdmob(TestWorld& world, bool banners = false) {
    AdmobAdsManager& admob = MakeAdmobAdsManager(world.engine());
    // Set before the first frame, so that the manager's start-up already sees the choice.
    admob.UseAdmobBanner = banners;
    world.Frames(2);
    // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that returns a
    // value.
    EXPECT_TRUE(AdmobAdsManager::Ready());
    return admob;
}

// Turns the log into short texts in the order of recording, so a test can compare a whole sequence
// at once. A tiered load reads "load admob.high" and one without a tier "load mediation"; a
// request has no network and so reads "request " with a trailing space. An empty network argument
// lets all networks through.
std::vector<std::string> Records(TestWorld& world, const std::string& kind = "interstitial",
                                 const std::string& network = "") {
    std::vector<std::string> out;
    for (const AdRecord& r : world.engine().System<AdLog>().Records())
        if (r.kind == kind && (network.empty() || r.network == network))
            out.push_back(r.action + " " + r.network + (r.tier.empty() ? "" : "." + r.tier));
    return out;
}

// The records are the complete AdMob sequence expected, so an extra load fails the case as surely
// as a lacking one.
struct ChainCase {
    std::vector<const char*> failing;  // tiers set to fail
    std::vector<std::string> records;
    bool ready;
};

class AdmobChain : public ::testing::TestWithParam<ChainCase> {};

TEST_P(AdmobChain, FallsThroughTheTiersUntilOneLoads) {
    TestWorld world;
    for (const char* tier : GetParam().failing)
        world.engine().System<SimulationSettings>().SetAds(
            std::string("admob.interstitial.") + tier, "fail");
    ReadyAdmob(world);
    // The first question answers false and starts the chain. Without it nothing would load yet, as
    // the manager's own loads come later.
    EXPECT_FALSE(AdmobAdsManager::HasInterstitialAvailable());
    // Four frames are enough for all three tiers to be tried and to fail in turn.
    world.Frames(4);
    EXPECT_EQ(Records(world, "interstitial", "admob"), GetParam().records);
    world.engine().System<AdLog>();
    // Asked only after the records have been compared, since a question that finds nothing ready
    // may start another load and add to them.
    EXPECT_EQ(AdmobAdsManager::HasInterstitialAvailable(), GetParam().ready);
}

// The chain stops at the first tier that loads: with only "high" failing it ends at medium and
// never asks for "all". When all three fail it ends with nothing ready and doesn't start over by
// itself. Case names come from the number of failing tiers (0, 1 and 3), so another row with the
// same number would clash.
INSTANTIATE_TEST_SUITE_P(
    Table, AdmobChain,
    ::testing::Values(ChainCase{{}, {"load admob.high", "loaded admob.high"}, true},
                      ChainCase{{"high"},
                                {"load admob.high", "failed admob.high", "load admob.medium",
                                 "loaded admob.medium"},
                                true},
                      ChainCase{{"high", "medium", "all"},
                                {"load admob.high", "failed admob.high", "load admob.medium",
                                 "failed admob.medium", "load admob.all", "failed admob.all"},
                                false}),
    [](const auto& info) { return "failing" + std::to_string(info.param.failing.size()); });

TEST(MediationInterstitial, KeepsOneLoadGoingAndFallsBackToAdmob) {
    TestWorld world;
    // Leaves the mediation layer with nothing to offer, while AdMob's tiers still load as usual.
    world.engine().System<SimulationSettings>().SetAds("mediation.interstitial", "none");
    ReadyAdmob(world);
    EXPECT_FALSE(MediationInterstitial::CheckIfAdsAvailableMediationInter());
    EXPECT_FALSE(MediationInterstitial::IsInterstitialAvailable());  // one load, not two
    // AdMob has to be asked separately, so that its own advert is loaded by the time the fall-back
    // needs it.
    EXPECT_FALSE(AdmobAdsManager::HasInterstitialAvailable());
    world.Frames(1);
    // The mediation SDK's start asked first and heard "no fill"; then the one load asked for.
    EXPECT_EQ(Records(world), (std::vector<std::string>{"load mediation", "failed mediation",
                                                        "load mediation", "load admob.high",
                                                        "loaded admob.high", "failed mediation"}));
    int shown = 0;
    Subscription onShow = AdmobAdsManager::OnInterstitialAdShow.Add([&] { ++shown; });
    // Answers true although mediation has nothing, because AdMob's loaded advert takes its place.
    // The placement has to survive that change of network, as the last record shows.
    EXPECT_TRUE(MediationInterstitial::ShowInterstitial("Loading_inter"));
    world.Frames(1);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(world.engine().System<AdLog>().Records().back().placement, "Loading_inter");
    EXPECT_EQ(world.engine().System<AdNetworks>().CurrentCard()->network, "admob");
}

TEST(AdsManagerInterstitial, TheLoadingRequestShowsASecondLaterAndHoldsTheGame) {
    TestWorld world;
    ReadyAdmob(world);
    AdsManager& ads = world.Create("AdsManager").Add<AdsManager>();
    // Starts the mediation load ahead of the requests, so an advert is ready when the delayed show
    // comes due.
    MediationInterstitial::CheckIfAdsAvailableMediationInter();
    world.Frames(1);
    ads.ShowVideoAdOnTimerOnLoadingFixed("Loading_inter");
    ads.ShowVideoAdOnTimerOnLoading("Later_inter");  // waits for the interval: nothing
    // The two steps enclose the one-second delay: the game still runs at 0.9 s and is held at 1.1
    // s.
    world.Seconds(0.9);
    EXPECT_FALSE(world.engine().GameHeld());
    world.Seconds(0.2);
    ASSERT_TRUE(world.engine().GameHeld());
    // The show carries the placement of the latest request, as every advert does.
    EXPECT_EQ(world.engine().System<AdNetworks>().CurrentCard()->placement, "Later_inter");
    // The show began before this wait did, so the advert's length plus 0.1 s takes it past its
    // end, and the game must be released.
    world.Seconds(kTestAdvertSeconds + 0.1);
    EXPECT_FALSE(world.engine().GameHeld());
    world.Seconds(1.5);
    // Both requests are logged but only one show follows, so the timed one added nothing of its
    // own. The closing pair is the next advert, loaded once this one was closed, which is what the
    // 1.5 s above leave time for.
    EXPECT_EQ(Records(world),
              (std::vector<std::string>{"load mediation", "loaded mediation", "request ",
                                        "request ", "show mediation", "paid mediation",
                                        "close mediation", "load mediation", "loaded mediation"}));
    EXPECT_TRUE(world.Errors().empty());
}

// Either switch is enough by itself; banners stay down only when both are off.
struct BannerCase {
    bool setting;  // `ads banners on`
    bool field;    // UseAdmobBanner
    bool shown;
};

class AdsManagerBanners : public ::testing::TestWithParam<BannerCase> {};

TEST_P(AdsManagerBanners, GoUpOnlyWhenSwitchedOnAndComeDownForAnAdvert) {
    TestWorld world;
    // Written only when on, so the other rows also check that banners are off by default.
    if (GetParam().setting) world.engine().System<SimulationSettings>().SetAds("banners", "on");
    ReadyAdmob(world, GetParam().field);
    AdsManager& ads = world.Create("AdsManager").Add<AdsManager>();
    world.Frames(2);  // the slots' first loads stay hidden
    EXPECT_TRUE(world.engine().System<AdNetworks>().Banners().empty());
    ads.ShowBannerTop();
    ads.ShowBannerBottom();
    world.Frames(2);
    auto& networks = world.engine().System<AdNetworks>();
    EXPECT_EQ(networks.Banners().size(), GetParam().shown ? 2u : 0u);
    EXPECT_EQ(networks.Admob().BannerShowing(BannerPlace::Top), GetParam().shown);
    // Hiding one place must leave the other as it was, so the top is checked again after the
    // bottom goes.
    ads.HideBannerBottom();
    EXPECT_FALSE(networks.Admob().BannerShowing(BannerPlace::Bottom));
    EXPECT_EQ(networks.Admob().BannerShowing(BannerPlace::Top), GetParam().shown);
    ads.HideAllBanners();
    EXPECT_TRUE(networks.Banners().empty());
    if (!GetParam().shown) {
        // With both switches off the banner calls must not even start a load, so the log holds no
        // banner record at all.
        EXPECT_TRUE(Records(world, "banner").empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AdsManagerBanners,
                         ::testing::Values(BannerCase{false, false, false},
                                           BannerCase{true, false, true},
                                           BannerCase{false, true, true}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace cs
