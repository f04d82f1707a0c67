// The advert facade's rules on the simulated networks: the interval timer, timed and fixed
// interstitials, the review switch, the unlocking interstitial that finds nothing, and one
// payment a rewarded show.
#include <gtest/gtest.h>

#include "ads/AdmobAdsManager.h"
#include "ads/AdsManager.h"
#include "ads/RewardedCoinsTarget.h"
#include "ads/WatchVideo.h"
#include "platform/base/Log.h"
#include "platform/services/AdLog.h"
#include "platform/services/SimulationSettings.h"
#include "state/GameManager.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

// Drives the advert facade on a simulated engine and judges it by advert log records, payments and
// flags. Facade creates the AdMob manager before the AdsManager, sets the threshold before a frame
// runs, then steps three frames so that start-up is over when a test begins. The tests ask for
// adverts, move simulated time on and look at what came of it. Several of the switches are static
// members, reached through their classes rather than through the fixture, so a test sets the ones
// it depends on before it asks for an advert.
struct Facade {
    TestWorld world;
    AdsManager* ads = nullptr;
    explicit Facade(int threshold = 30) {
        MakeAdmobAdsManager(world.engine());
        ads = &world.Create("AdsManager").Add<AdsManager>();
        ads->AdsTimerThreshold = threshold;
        world.Frames(3);  // consent answered, the SDK and the mediation layer started
    }
    // The log is never cleared here, so the count runs over the whole test, whichever network
    // showed the advert. A request or a load that led to no show leaves it unchanged.
    int Shows() {
        int n = 0;
        for (const AdRecord& r : world.engine().System<AdLog>().Records())
            if (r.action == "show" && r.kind == "interstitial") ++n;
        return n;
    }
};

// The two numbers differ only in the row for threshold 0, which still has to wait one second.
struct TimerCase {
    int threshold;
    double seconds;  // ShowAd turns true this long after the start
};

class IntervalTimer : public ::testing::TestWithParam<TimerCase> {};

TEST_P(IntervalTimer, ShowAdTurnsTrueAfterTheThresholdAndAtLeastOneSecond) {
    Facade f(GetParam().threshold);
    f.ads->StartTimer();
    // Closes in on the moment from both sides: with threshold 5 the flag must be down at 4.9 s and
    // up at 5.1 s.
    f.world.Seconds(GetParam().seconds - 0.1);
    EXPECT_FALSE(AdsManager::ShowAd);
    f.world.Seconds(0.2);
    EXPECT_TRUE(AdsManager::ShowAd);
    // A restart has to clear the flag at once, with no frame in between.
    f.ads->StartTimer();
    EXPECT_FALSE(AdsManager::ShowAd);
}

INSTANTIATE_TEST_SUITE_P(Table, IntervalTimer,
                         ::testing::Values(TimerCase{30, 30}, TimerCase{5, 5}, TimerCase{1, 1},
                                           TimerCase{0, 1}),
                         [](const auto& info) {
                             return "threshold" + std::to_string(info.param.threshold);
                         });

TEST(AdsFacade, TwoTimedRequestsShowOnceAndAFixedOneRightAfterShowsAgain) {
    Facade f(5);
    // StartTimer isn't called here: the interval is already running from the facade's start-up,
    // and 5.1 s takes it past the threshold of 5.
    f.world.Seconds(5.1);
    ASSERT_TRUE(AdsManager::ShowAd);
    f.ads->ShowInterstitialWithTimerIGameads("Idle_inter");
    f.world.Seconds(1.1);
    EXPECT_EQ(f.Shows(), 1);
    EXPECT_FALSE(AdsManager::ShowAd);  // the show restarted the timer
    // Gives the first advert its full length, so the unchanged count below speaks for the interval
    // and not for a card still on screen.
    f.world.Seconds(kTestAdvertSeconds + 2);
    f.ads->ShowInterstitialWithTimerIGameads("Idle_inter");
    f.world.Seconds(1.1);
    EXPECT_EQ(f.Shows(), 1);
    // A fixed request ignores the interval, so it shows within 0.2 s although a timed one has just
    // been turned down.
    f.ads->ShowInterstitialFixedInGame("PatCutScene");
    f.world.Seconds(0.2);
    EXPECT_EQ(f.Shows(), 2);
    EXPECT_TRUE(f.world.Errors().empty());
}

TEST(AdsFacade, TheReviewSwitchShowsNoInterstitialOnAnyPath) {
    Facade f(1);
    f.world.Seconds(1.1);
    f.ads->AdmobFirst = true;
    // Called for its side effect: with nothing loaded it starts a load, which the two frames let
    // finish. With the 1 s interval also over, only the review switch is left to stop a show.
    AdmobAdsManager::HasInterstitialAvailable();
    f.world.Frames(2);
    AdmobAdsManager::Reviewbool = true;
    f.ads->ShowVideoAdOnTimer("a");
    f.ads->ShowVideoAdOnTimerOnLoading("b");
    f.ads->ShowVideoAdOnTimerOnLoadingFixed("c");
    f.ads->ShowInterstitialWithTimerIGameads("d");
    f.ads->ShowInterstitialFixedInGame("e");
    f.ads->ShowAdmobAdOnTimer("f");
    f.ads->ShowInterstitial("g");
    // ShowInterstitial is asked under both values of AdmobFirst, so neither choice gets past the
    // switch.
    f.ads->AdmobFirst = false;
    f.ads->ShowInterstitial("h");
    // Longer than the second or so a delayed show takes, so a late one would be counted too.
    f.world.Seconds(2);
    EXPECT_EQ(f.Shows(), 0);
}

TEST(AdsFacade, AnUnlockingInterstitialThatFindsNothingLeavesNoStaleFlag) {
    Facade f;
    f.world.engine().System<SimulationSettings>().SetAds("interstitial", "none");
    AdsManager::UseInterstitialToUnlock = true;
    f.ads->ShowRewardedVideo("Shop_reward_Case7");
    // The flag goes up with the request itself, so finding it down later proves that it was
    // cleared and not that it never rose.
    ASSERT_TRUE(f.ads->CanAddShow);
    f.world.Seconds(0.6);
    EXPECT_EQ(f.Shows(), 0);
    EXPECT_FALSE(AdsManager::RewardOnInterstitial);
    EXPECT_FALSE(f.ads->CanAddShow);  // the offer can be asked for again
}

// Plays the screen that is owed a reward. It keeps both the number of payments and the kind of
// each, so a test can tell a double payment from a wrong one.
class Payee : public Behaviour, public RewardedCoinsTarget {
public:
    int paid = 0;
    std::vector<int> kinds;
    void PayRewardedCoins(int rewardIndux) override {
        ++paid;
        kinds.push_back(rewardIndux);
    }
};

TEST(AdsFacade, ADuplicateRewardOfOneShowPaysNothingMore) {
    Facade f;
    Payee& payee = f.world.Create("Offer").Add<Payee>();
    WatchVideo::callBackObject = &payee.Object();
    GameManager::Instance = nullptr;
    f.world.Create("GameManager").Add<GameManager>().RewardIndux = 1;
    f.ads->ShowRewardedVideo("LevelScene_reward_doublecoins");
    f.world.Seconds(0.6);
    // Raised by hand twice while the one show is under way, on top of the completion the simulated
    // advert raises itself.
    AdmobAdsManager::OnRewardedVideoCompleted.Call();
    AdmobAdsManager::OnRewardedVideoCompleted.Call();
    f.world.Seconds(kTestAdvertSeconds + 1);
    EXPECT_EQ(payee.paid, 1);
}

TEST(AdsFacade, AnOfferGoneBeforeTheHandOverPaysNoOneAndSaysSo) {
    Facade f;
    Payee& offer = f.world.Create("Offer").Add<Payee>();
    Payee& other = f.world.Create("OtherOffer").Add<Payee>();
    WatchVideo::callBackObject = &offer.Object();
    GameManager::Instance = nullptr;
    f.world.Create("GameManager").Add<GameManager>().RewardIndux = 1;
    bool earned = false;
    Subscription onEarned = AdmobAdsManager::OnRewardedVideoCompleted.Add([&] { earned = true; });
    std::vector<std::string> messages;
    // The listener writes to a local vector, so it has to be removed before the test returns.
    const int listener =
        Log::AddListener([&](LogLevel, const std::string& m) { messages.push_back(m); });

    f.ads->ShowRewardedVideo("LevelScene_reward_doublecoins");
    // Steps single frames to stop right where the reward is earned, since a longer step could
    // overrun the 0.2 s before the hand-over. The limit of 300 keeps a show that never pays from
    // looping for good.
    for (int i = 0; i < 300 && !earned; ++i) f.world.Frames(1);
    ASSERT_TRUE(earned);
    // Within the 0.2 s: the offer goes and another screen's offer takes its place.
    f.world.engine().Destroy(&offer.Object());
    // If the payment looked up the current target at the hand-over, it would now reach the wrong
    // offer.
    WatchVideo::callBackObject = &other.Object();
    f.world.Seconds(kTestAdvertSeconds + 1);
    Log::RemoveListener(listener);

    // Only the other payee may still be read, as the first was destroyed above.
    EXPECT_EQ(other.paid, 0);
    int said = 0;
    for (const std::string& m : messages)
        if (m.find("rewarded offer is gone") != std::string::npos) ++said;
    EXPECT_EQ(said, 1);
    EXPECT_FALSE(f.ads->CanAddShow);
}

TEST(AdsFacade, TheRewardPaysTheKindOfOfferThatEarnedIt) {
    Facade f;
    Payee& offer = f.world.Create("Offer").Add<Payee>();
    WatchVideo::callBackObject = &offer.Object();
    GameManager::Instance = nullptr;
    GameManager& game = f.world.Create("GameManager").Add<GameManager>();
    game.RewardIndux = 1;  // double coins
    bool earned = false;
    Subscription onEarned = AdmobAdsManager::OnRewardedVideoCompleted.Add([&] { earned = true; });
    f.ads->ShowRewardedVideo("LevelScene_reward_doublecoins");
    for (int i = 0; i < 300 && !earned; ++i) f.world.Frames(1);
    ASSERT_TRUE(earned);
    game.RewardIndux = 3;  // another offer asked for within the 0.2 s
    f.world.Seconds(kTestAdvertSeconds + 1);
    // The kind is fixed when the reward is earned: 1 is paid although the field says 3 by then.
    // Comparing the whole list also rules out a second payment.
    EXPECT_EQ(offer.kinds, std::vector<int>{1});
}

}  // namespace
}  // namespace cs
