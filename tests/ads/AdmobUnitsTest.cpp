// AdMob's units as the game runs them: the consent form before anything else, the app-open
// advert (shown once at start, its four hours on the wall clock, the block after another
// advert, a failed show), the revenue of a paid impression, the banner position groups with
// their restore marks, and one load chain per format however often availability is asked.
#include <gtest/gtest.h>

#include <functional>

#include "ads/AdmobAdsManager.h"
#include "ads/AdmobBanner.h"
#include "ads/AdsManager.h"
#include "ads/FirebaseInitialize.h"
#include "ads/MediationInterstitial.h"
#include "platform/services/AdLog.h"
#include "platform/services/AdNetworks.h"
#include "platform/services/AnalyticsLog.h"
#include "platform/services/SimulationSettings.h"
#include "platform/services/SystemDialogs.h"
#include "platform/services/WallClock.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

// "action network.tier" of every advert record of `kind`.
std::vector<std::string> Records(TestWorld& world, const std::string& kind) {
    // The tier is left out when a record has none, so a mediation load reads "load mediation" and
    // an AdMob one "load admob.high".
    std::vector<std::string> out;
    for (const AdRecord& r : world.engine().System<AdLog>().Records())
        if (r.kind == kind)
            out.push_back(r.action + " " + r.network + (r.tier.empty() ? "" : "." + r.tier));
    return out;
}

// Counts over all networks: a load by AdMob and one by the mediation layer both add to the same
// number.
int Count(TestWorld& world, const std::string& action, const std::string& kind) {
    int n = 0;
    for (const AdRecord& r : world.engine().System<AdLog>().Records())
        if (r.action == action && r.kind == kind) ++n;
    return n;
}

// Runs frames until `done` holds (at most ten seconds of frames).
void RunUntil(TestWorld& world, const std::function<bool()>& done) {
    // 600 frames are ten seconds at 60 frames a second. `done` is asked before each frame, so no
    // frame runs if it already holds.
    for (int i = 0; i < 600 && !done(); ++i) world.Frames(1);
    // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
    ASSERT_TRUE(done());
}

// True for any full-screen advert, whichever network or format put it up.
bool CardUp(TestWorld& world) {
    return world.engine().System<AdNetworks>().CardShowing();
}

// ---------------------------------------------------------------- consent

TEST(AdmobConsent, TheFormIsAskedForOnceARunAndAManagerMadeAgainStartsOnTheAnswer) {
    TestWorld world;
    AdmobAdsManager& first = MakeAdmobAdsManager(world.engine());
    // A second manager in the same world must not bring up a second form; the count of 1 below
    // covers both.
    world.Create("Duplicate").Add<AdmobAdsManager>();
    world.Frames(3);
    auto& dialogs = world.engine().System<SystemDialogs>();
    EXPECT_EQ(dialogs.ConsentRequests(), 1);
    ASSERT_TRUE(AdmobAdsManager::Ready());

    // The manager goes but the run continues. The frame after this lets the destruction finish, so
    // that `Instance` is empty before a new manager is made.
    world.engine().Destroy(&first.Object());
    world.Frames(1);
    ASSERT_FALSE(AdmobAdsManager::Instance);
    MakeAdmobAdsManager(world.engine());
    world.Frames(3);
    // The answer outlives the manager that asked: still one request in total, and the new manager
    // is ready without a form of its own.
    EXPECT_EQ(dialogs.ConsentRequests(), 1);
    EXPECT_TRUE(AdmobAdsManager::Ready());
    EXPECT_TRUE(world.Errors().empty());
}

TEST(AdmobConsent, NoAdvertStartsBeforeTheAnswer) {
    TestWorld world;
    MakeAdmobAdsManager(world.engine());
    AdsManager& ads = world.Create("AdsManager").Add<AdsManager>();
    // Made, not yet started: the form has not even been asked for.
    ASSERT_EQ(world.engine().System<SystemDialogs>().ConsentRequests(), 0);
    // From here to the load count no frame runs, so each call meets a manager that has no answer
    // yet.
    EXPECT_FALSE(AdmobAdsManager::AdvertsAllowed());
    ads.ShowRewardedVideo("Shop_reward_Case7");
    EXPECT_FALSE(ads.CanAddShow);
    EXPECT_FALSE(AdmobAdsManager::HasInterstitialAvailable());
    EXPECT_FALSE(MediationInterstitial::IsInterstitialAvailable());
    EXPECT_FALSE(MediationInterstitial::ShowInterstitial("Idle_inter"));
    // Asking for availability normally starts a load, so a false result is not enough: neither
    // network may have been asked for anything.
    EXPECT_EQ(Count(world, "load", "interstitial") + Count(world, "load", "rewarded"), 0);
    world.Frames(2);
    ASSERT_EQ(world.engine().System<SystemDialogs>().ConsentRequests(), 1);
    ASSERT_TRUE(AdmobAdsManager::AdvertsAllowed());
    // The same call as before the answer now succeeds, which shows that the missing consent alone
    // held it back.
    ads.ShowRewardedVideo("Shop_reward_Case7");
    EXPECT_TRUE(ads.CanAddShow);
}

TEST(AdmobConsent, ARefusalKeepsEveryAdvertOffForTheRun) {
    TestWorld world;
    world.engine().System<SimulationSettings>().SetAds("consent", "denied");
    // Banners and the app-open advert are switched on so that the refusal has something to hold
    // back; otherwise their silence would prove nothing.
    world.engine().System<SimulationSettings>().SetAds("banners", "on");
    world.engine().System<SimulationSettings>().SetAds("appopen", "on");
    MakeAdmobAdsManager(world.engine());
    AdsManager& ads = world.Create("AdsManager").Add<AdsManager>();
    // A short interval, long over after the 6 s below, so that the interval is not what stops the
    // interstitials.
    ads.AdsTimerThreshold = 1;
    world.Seconds(6);  // past the start-up loads a granted consent would have made
    ads.ShowRewardedVideo("LevelScene_reward_doublecoins");
    ads.ShowInterstitialFixedInGame("PatCutScene");
    ads.ShowVideoAdOnTimerOnLoading("LoadingScene_inter");
    ads.ShowBannerAll();
    world.engine().SendFocus(false);
    world.engine().SendFocus(true);
    world.Seconds(3);
    // Requests by the game are still logged after a refusal. Any other action, such as a load or a
    // show, fails the test.
    for (const AdRecord& r : world.engine().System<AdLog>().Records())
        EXPECT_EQ(r.action, "request") << r.action << " " << r.kind << " " << r.network;
    EXPECT_FALSE(AdmobAdsManager::Ready());
    EXPECT_FALSE(AdmobAdsManager::AdvertsAllowed());
    EXPECT_TRUE(world.Errors().empty());
}

// ---------------------------------------------------------------- the app-open advert

// An AdMob manager with the app-open advert on, not shown at start; its first app-open
// advert has loaded.
struct AppOpen {
    TestWorld world;
    AdmobAdsManager& admob = MakeAdmobAdsManager(world.engine());
    AppOpen() {
        // Set after the manager is made but before its first frame, so it is in place when the
        // start-up runs.
        admob.UseAppOpen = true;
        world.Frames(4);
        EXPECT_TRUE(admob.appOpenLoaded);
    }
    // Sends the app away and back, then runs two frames so that a show or load it causes is in the
    // log.
    void FocusReturn() {
        world.engine().SendFocus(false);
        world.engine().SendFocus(true);
        world.Frames(2);
    }
};

TEST(AdmobAppOpen, ShownOnceAtStartAndNeverAgainAtStart) {
    TestWorld world;
    world.engine().System<SimulationSettings>().SetAds("appopen", "on");
    AdmobAdsManager& admob = MakeAdmobAdsManager(world.engine());
    world.Seconds(0.2);
    EXPECT_EQ(Count(world, "show", "app-open"), 1);
    // Nobody closes the advert here; the wait is for it to end by itself.
    RunUntil(world, [&] { return !CardUp(world); });
    world.Seconds(1.5);  // closed, unblocked, a fresh one loaded
    ASSERT_TRUE(admob.appOpenLoaded);
    // A loaded advert is waiting and nothing blocks it, so only the rule of one show at start can
    // stop this call. The list below therefore ends with "loaded" and has no second "show".
    admob.showAppOpenOnStart();
    world.Frames(2);
    EXPECT_EQ(Records(world, "app-open"),
              (std::vector<std::string>{"load admob.all", "loaded admob.all", "show admob.all",
                                        "paid admob.all", "close admob.all", "load admob.all",
                                        "loaded admob.all"}));
}

struct FocusCase {
    const char* name;
    std::function<void(AppOpen&)> before;  // what happens before the app comes back
    int shows;                             // app-open shows after the return
    int loads;                             // app-open loads after the return
};

class AppOpenOnReturn : public ::testing::TestWithParam<FocusCase> {};

TEST_P(AppOpenOnReturn, ShowsOnlyAFreshAdvertWithNothingElseInTheWay) {
    AppOpen a;
    // Runs before the two counts are taken, so loads and shows made while setting up the case are
    // not charged to the return.
    GetParam().before(a);
    const int shows = Count(a.world, "show", "app-open");
    const int loads = Count(a.world, "load", "app-open");
    a.FocusReturn();
    EXPECT_EQ(Count(a.world, "show", "app-open") - shows, GetParam().shows);
    EXPECT_EQ(Count(a.world, "load", "app-open") - loads, GetParam().loads);
    EXPECT_TRUE(a.world.Errors().empty());
    if (GetParam().shows == 0) {
        // Dropped or kept, the next return once nothing is in the way shows a fresh one.
        a.world.Seconds(1.5);
        // In the case with another advert on screen that card may still be up and would block this
        // return as well. The wait after it lets the block that follows an advert run out.
        if (CardUp(a.world)) a.world.engine().System<AdNetworks>().CloseAd();
        a.world.Seconds(1.5);
        a.FocusReturn();
        // Measured from the same starting count as above, where the first return added 0, so the 1
        // belongs to this return alone.
        EXPECT_EQ(Count(a.world, "show", "app-open") - shows, 1);
    }
}

// Four hours are 4 * 3600 = 14400 s, and the two clock cases sit one second on either side. At
// 14399 the advert is shown; at 14401 it is dropped and a new one loaded, hence 0 shows and 1
// load. After an interstitial the advert is only held back, not dropped, so nothing is loaded
// either.
INSTANTIATE_TEST_SUITE_P(
    Table, AppOpenOnReturn,
    ::testing::Values(
        FocusCase{"NothingInTheWay", [](AppOpen&) {}, 1, 0},
        FocusCase{"JustUnderFourHours",
                  [](AppOpen& a) { a.world.engine().System<WallClock>().Advance(14399); }, 1, 0},
        FocusCase{"PastFourHours",
                  [](AppOpen& a) { a.world.engine().System<WallClock>().Advance(14401); }, 0, 1},
        FocusCase{"RightAfterAnInterstitialClosed",
                  [](AppOpen& a) {
                      // Asking is what starts the load; the two frames give it time to arrive.
                      AdmobAdsManager::HasInterstitialAvailable();
                      a.world.Frames(2);
                      ASSERT_TRUE(AdmobAdsManager::ShowInterstitial());
                      RunUntil(a.world, [&] { return CardUp(a.world); });
                      // Stops at the first frame without a card, so the return that follows falls
                      // inside the block after the interstitial.
                      RunUntil(a.world, [&] { return !CardUp(a.world); });
                  },
                  0, 0},
        FocusCase{"WhileAnotherAdvertIsOnScreen",
                  [](AppOpen& a) {
                      // A rewarded advert the manager did not show: the block is not up, the
                      // app-open show fails, and that advert is dropped for a fresh one.
                      AdNetwork& mediation = a.world.engine().System<AdNetworks>().Mediation();
                      // Goes straight to the network, past the manager, which is why no block is
                      // raised for this advert.
                      mediation.Load(AdFormat::Rewarded, "", "Shop_reward_Case7");
                      RunUntil(a.world, [&] { return mediation.IsLoaded(AdFormat::Rewarded, ""); });
                      mediation.Show(AdFormat::Rewarded, "", "Shop_reward_Case7", {});
                      RunUntil(a.world, [&] { return CardUp(a.world); });
                  },
                  0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- revenue

struct RevenueCase {
    const char* name;
    bool appOpen;
    bool usePaidEvent;
    EventParams impression;  // empty: none sent
    bool attribution;
};

class AdmobRevenue : public ::testing::TestWithParam<RevenueCase> {};

TEST_P(AdmobRevenue, APaidImpressionIsReportedWithItsParametersInOrder) {
    const RevenueCase& c = GetParam();
    TestWorld world;
    world.Create("Firebase").Add<FirebaseInitialize>();
    AdmobAdsManager& admob = MakeAdmobAdsManager(world.engine());
    admob.UseAppOpen = c.appOpen;
    // Shown at start, the app-open advert reaches the screen without a further call. The
    // interstitial has to be loaded and shown by hand below.
    admob.isAppOpenShowOnStart = c.appOpen;
    admob.UsePaidEvent = c.usePaidEvent;
    world.Frames(3);
    if (!c.appOpen) {
        AdmobAdsManager::HasInterstitialAvailable();
        world.Frames(2);
        ASSERT_TRUE(AdmobAdsManager::ShowInterstitial());
    }
    world.Frames(3);
    // The revenue is only due for an advert that is on screen, so a card that never came up must
    // not pass as "nothing reported".
    ASSERT_TRUE(CardUp(world));

    auto& analytics = world.engine().System<AnalyticsLog>();
    std::vector<EventParams> impressions, revenue;
    int appOpenEvents = 0;
    // The event name carries the active scene, so it is built here instead of being written out.
    const std::string appOpenEvent = "AppOpen_" + world.engine().Scenes().ActiveName();
    for (const AnalyticsEvent& e : analytics.Events()) {
        if (e.channel == FirebaseInitialize::kChannel && e.name == "ad_impression")
            impressions.push_back(e.params);
        if (e.channel == "adjust" && e.name == "ad_revenue") revenue.push_back(e.params);
        if (e.channel == FirebaseInitialize::kChannel && e.name == appOpenEvent) ++appOpenEvents;
    }
    if (c.impression.empty()) {
        EXPECT_TRUE(impressions.empty());
    } else {
        // The size is asserted first because the next line reads element 0; it also rules out a
        // report sent twice.
        ASSERT_EQ(impressions.size(), 1u);
        // Compares the parameters as a list, so their order counts as well as their values.
        EXPECT_EQ(impressions[0], c.impression);
    }
    if (c.attribution) {
        ASSERT_EQ(revenue.size(), 1u);
        // The amount is in whole dollars: 4000 micros / 1000000 = 0.004.
        EXPECT_EQ(revenue[0],
                  (EventParams{{"source", "admob_sdk"}, {"amount", "0.004"}, {"currency", "USD"}}));
    } else {
        EXPECT_TRUE(revenue.empty());
    }
    EXPECT_EQ(appOpenEvents, c.appOpen ? 1 : 0);
}

EventParams Impression(const char* format) {
    // 4000 micros of the simulated network's interstitial price, in dollars.
    return {{"ad_platform", "Admob"},
            {"ad_source", "Simple Admob"},
            {"ad_format", format},
            {"value", "0.004"},
            {"currency", "USD"}};
}

// For the interstitial the paid-event switch governs both reports, so switching it off leaves
// neither. For the app-open advert it governs the impression only.
INSTANTIATE_TEST_SUITE_P(
    Table, AdmobRevenue,
    ::testing::Values(RevenueCase{"Interstitial", false, true, Impression("Admob_Interstitial"),
                                  true},
                      RevenueCase{"InterstitialWithoutPaidEvents", false, false, {}, false},
                      RevenueCase{"AppOpen", true, true, Impression("Admob_AppOpen"), true},
                      // The app-open advert's revenue reaches attribution whatever the switch says.
                      RevenueCase{"AppOpenWithoutPaidEvents", true, false, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- banner position groups

// A manager whose banner slots are, in order, at position codes 2 (top-left), 0 (top),
// 5 (bottom-right) and 1 (bottom), with one big banner; every slot loaded and hidden.
struct BannerGroups {
    TestWorld world;
    AdmobAdsManager* admob = nullptr;
    AdsManager* ads = nullptr;
    std::vector<AdmobBanner*> slots;
    AdmobBanner* big = nullptr;
    BannerGroups() {
        SceneObject& holder = world.Create("AdmobAdsManager");
        admob = &holder.Add<AdmobAdsManager>();
        admob->UseAdmobBanner = admob->UseBigBanner = true;
        // The order matters: codes 2 and 0 form the top group at indexes 0 and 1, codes 5 and 1
        // the bottom group at 2 and 3. A corner slot comes before the plain one in each, so taking
        // the first of a group differs from looking for code 0 or 1.
        for (int position : {2, 0, 5, 1}) {
            AdmobBanner& slot =
                world.Create("Banner" + std::to_string(position), &holder).Add<AdmobBanner>();
            // The position is held twice, on the banner and in the manager's list entry, and the
            // two have to agree.
            slot.BannerPosition = position;
            admob->Banners.push_back({position, &slot});
            slots.push_back(&slot);
        }
        big = &world.Create("BigBanner", &holder).Add<AdmobBanner>();
        big->BannerType = 3;
        big->BannerPosition = 4;
        admob->BigBanners.push_back({4, big});
        ads = &world.Create("AdsManager").Add<AdsManager>();
        world.Seconds(3.5);  // the banners load at the start, the big one 3 s later
        for (AdmobBanner* slot : slots) EXPECT_FALSE(slot->isShowing);
        // Either tier may have filled the big banner; one is enough.
        EXPECT_TRUE(big->LowBannerLoaded || big->HighBannerLoaded);
    }
    // Five values: the four slots in the order they were added, then the big banner. Marks() uses
    // the same order.
    std::vector<bool> Showing() const {
        std::vector<bool> out;
        for (AdmobBanner* slot : slots) out.push_back(slot->isShowing);
        out.push_back(big->isShowing);
        return out;
    }
    std::vector<bool> Marks() const {
        std::vector<bool> out;
        for (AdmobBanner* slot : slots) out.push_back(slot->LastTimeActive);
        out.push_back(big->LastTimeActive);
        return out;
    }
};

// Index 0 stands for the top and index 2 for the bottom, while indexes 1 and 3 stay hidden
// throughout, even after ShowBannerAll.
TEST(BannerGroups, TopAndBottomTakeTheFirstSlotOfTheirGroupOnly) {
    BannerGroups g;
    g.ads->ShowBannerTop();
    EXPECT_EQ(g.Showing(), (std::vector<bool>{true, false, false, false, false}));
    g.ads->ShowBannerBottom();
    EXPECT_EQ(g.Showing(), (std::vector<bool>{true, false, true, false, false}));
    g.ads->HideBannerTop();
    EXPECT_EQ(g.Showing(), (std::vector<bool>{false, false, true, false, false}));
    g.ads->ShowBannerAll();
    g.ads->ShowBigBannnerAll();
    EXPECT_EQ(g.Showing(), (std::vector<bool>{true, false, true, false, true}));
    const auto& banners = g.world.engine().System<AdNetworks>().Banners();
    // The network agrees with the flags: two slots and the big banner, with the hidden ones not
    // listed.
    EXPECT_EQ(banners.size(), 3u);
    EXPECT_TRUE(g.world.Errors().empty());
}

TEST(BannerGroups, AFullScreenAdvertMarksTheShowingBannersAndBringsBackOnlyThose) {
    BannerGroups g;
    g.ads->ShowBannerBottom();
    g.ads->ShowBigBannnerAll();
    // Has to come before the hiding: the marks are taken from what is showing, and afterwards
    // there would be nothing left to mark.
    g.ads->SetBannerState();
    EXPECT_EQ(g.Marks(), (std::vector<bool>{false, false, true, false, true}));
    g.ads->HideAllBanners();
    EXPECT_EQ(g.Showing(), (std::vector<bool>(5, false)));
    g.ads->ShowAllLastActiveBanner();
    EXPECT_EQ(g.Showing(), (std::vector<bool>{false, false, true, false, true}));
    EXPECT_EQ(g.Marks(), (std::vector<bool>(5, false)));  // used up: a second return shows none
    // Hidden again without a new SetBannerState, so no marks exist and the call after it has
    // nothing to restore.
    g.ads->HideAllBanners();
    g.ads->ShowAllLastActiveBanner();
    EXPECT_EQ(g.Showing(), (std::vector<bool>(5, false)));
}

TEST(BannerGroups, AnInterstitialTakesTheBannersDownAndItsCloseBringsThemBack) {
    BannerGroups g;
    g.ads->ShowBannerTop();
    g.ads->ShowBannerBottom();
    // The interstitial has to be loaded beforehand, or there would be no advert to take the
    // banners down.
    AdmobAdsManager::HasInterstitialAvailable();
    g.world.Frames(2);
    g.ads->ShowInterstitialFixedInGame("PatCutScene");
    // Checked before any frame has run: the banners go down with the call, not when the card
    // appears.
    EXPECT_EQ(g.Showing(), (std::vector<bool>(5, false)));
    RunUntil(g.world, [&] { return CardUp(g.world); });
    RunUntil(g.world, [&] { return !CardUp(g.world); });
    // The banners need not be back in the very frame the card goes; they have 1.1 s.
    g.world.Seconds(1.1);
    EXPECT_EQ(g.Showing(), (std::vector<bool>{true, false, true, false, false}));
}

// ---------------------------------------------------------------- one load chain per format

TEST(AdmobChainInFlight, AvailabilityAskedEveryFrameStartsNoSecondLoad) {
    TestWorld world;
    auto& settings = world.engine().System<SimulationSettings>();
    // With every answer 0.5 s away, loads start at about 0, 0.5 and 1.0 s. The third would answer
    // at about 1.5 s, after the 84 frames (84 / 60 = 1.4 s) are over, so each list ends with an
    // open load.
    settings.SetAds("latency", "0.5");
    settings.SetAds("interstitial", "fail");
    MakeAdmobAdsManager(world.engine());
    world.Frames(3);
    ASSERT_TRUE(AdmobAdsManager::Ready());
    // Both layers are asked in every frame. If asking started a load while one was out, the lists
    // below would hold many more "load" entries than three.
    for (int frame = 0; frame < 84; ++frame) {  // 1.4 s: the third tier is still out
        EXPECT_FALSE(AdmobAdsManager::HasInterstitialAvailable());
        EXPECT_FALSE(MediationInterstitial::IsInterstitialAvailable());
        world.Frames(1);
    }
    std::vector<std::string> admob, mediation;
    // Both networks write to one log. Splitting by name keeps the order within each, whereas how
    // the two interleave is not checked.
    for (const std::string& r : Records(world, "interstitial"))
        (r.find("mediation") != std::string::npos ? mediation : admob).push_back(r);
    // A failure moves on to the next tier, from high to medium to all, and each tier is asked only
    // once the one before has failed.
    EXPECT_EQ(admob,
              (std::vector<std::string>{"load admob.high", "failed admob.high", "load admob.medium",
                                        "failed admob.medium", "load admob.all"}));
    // The mediation layer's load answers after 0.5 s and the next is asked for at once.
    EXPECT_EQ(mediation,
              (std::vector<std::string>{"load mediation", "failed mediation", "load mediation",
                                        "failed mediation", "load mediation"}));
}

}  // namespace
}  // namespace cs
