// Rewarded adverts from the offer to the payment: both networks' rewarded units as a tester
// sets them,
// WatchVideo's placements, the facade's one-at-a-time rule and its hand-over 0.2 s after the
// reward, and the shared panels' close.
#include <gtest/gtest.h>

#include "ads/AdmobAdsManager.h"
#include "ads/AdsManager.h"
#include "ads/MediationInitialization.h"
#include "ads/MediationRewardedVideo.h"
#include "ads/RewardedCoinsTarget.h"
#include "ads/VideoPanals.h"
#include "ads/WatchVideo.h"
#include "platform/services/AdLog.h"
#include "platform/services/AdNetworks.h"
#include "platform/services/SimulationSettings.h"
#include "state/GameManager.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

// The game's requests and what reached the screen (the networks' loads left out).
std::vector<std::string> Records(TestWorld& world) {
    std::vector<std::string> out;
    for (const AdRecord& record : world.engine().System<AdLog>().Records())
        if (record.action == "request" || record.action == "show" || record.action == "fail")
            out.push_back(record.action + " " + record.placement + " " + record.kind);
    return out;
}

struct SettingCase {
    const char* setting;  // "" leaves it unset
    bool available;
    std::vector<std::string> records;
    int earned, closed;
};

// `ads rewarded VALUE` on every rewarded unit: after the start-up loads, whether either network
// has a video, and what the mediation layer's show does with it.
class RewardedSetting : public ::testing::TestWithParam<SettingCase> {};

TEST_P(RewardedSetting, DoesWhatTheTesterSet) {
    const SettingCase& testCase = GetParam();
    TestWorld world;
    if (*testCase.setting)
        world.engine().System<SimulationSettings>().SetAds("rewarded", testCase.setting);
    MakeAdmobAdsManager(world.engine());
    world.Seconds(5.3);  // the mediation video at once, AdMob's chain 5 s in
    int earned = 0, closed = 0;
    Subscription onEarned = AdmobAdsManager::OnRewardedVideoCompleted.Add([&] { ++earned; });
    Subscription onClosed = AdmobAdsManager::OnRewardedAdClose.Add([&] { ++closed; });

    EXPECT_EQ(MediationRewardedVideo::IsRewardedAvailable(), testCase.available);
    EXPECT_EQ(AdmobAdsManager::IsRewardedVideoAvaialable(), testCase.available);
    AdmobAdsManager::AdPlacement = "Shop_reward_Case7";
    if (testCase.available) MediationRewardedVideo::ShowRewardedVideoButtonClicked();
    world.Seconds(kTestAdvertSeconds - 0.1);
    EXPECT_EQ(earned, 0);
    world.Seconds(0.2);
    EXPECT_EQ(Records(world), testCase.records);
    EXPECT_EQ(earned, testCase.earned);
    EXPECT_EQ(closed, testCase.closed);
    EXPECT_FALSE(world.engine().System<AdNetworks>().CardShowing());
    EXPECT_TRUE(world.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, RewardedSetting,
    ::testing::Values(SettingCase{"", true, {"show Shop_reward_Case7 rewarded"}, 1, 1},
                      SettingCase{"grant", true, {"show Shop_reward_Case7 rewarded"}, 1, 1},
                      SettingCase{"fail", true, {"fail Shop_reward_Case7 rewarded"}, 0, 1},
                      SettingCase{"none", false, {}, 0, 0}),
    [](const auto& info) {
        return std::string(*info.param.setting ? info.param.setting : "unset");
    });

TEST(RewardedSetting, AnUnknownSettingIsAnErrorAndNothingIsReady) {
    TestWorld world;
    world.engine().System<SimulationSettings>().SetAds("rewarded", "maybe");
    MakeAdmobAdsManager(world.engine());
    world.Seconds(5.3);
    EXPECT_FALSE(MediationRewardedVideo::IsRewardedAvailable());
    EXPECT_FALSE(AdmobAdsManager::IsRewardedVideoAvaialable());
    // Each unit's load reads the setting and says so.
    ASSERT_FALSE(world.Errors().empty());
    for (const std::string& error : world.Errors())
        EXPECT_NE(error.find("maybe"), std::string::npos) << error;
}

// Counts the payments the facade hands over.
class Payee : public Behaviour, public RewardedCoinsTarget {
public:
    std::vector<double> paidAt;
    void PayRewardedCoins(int) override { paidAt.push_back(Object().GetEngine().Now()); }
};

struct Facade {
    TestWorld world;
    GameManager& game = world.Create("GameManager").Add<GameManager>();
    AdsManager& ads = world.Create("AdsManager").Add<AdsManager>();
    WatchVideo& video = world.Create("WatchVideo").Add<WatchVideo>();
    Payee& payee = world.Create("CoinPanel").Add<Payee>();
    // `rewarded`: the tester's `ads rewarded` ("" unset), in place before the first load.
    explicit Facade(const char* rewarded = "") {
        if (*rewarded) world.engine().System<SimulationSettings>().SetAds("rewarded", rewarded);
        // The mediation SDK alone, with its first video loaded.
        MediationInitialization::InitializeMedaition();
        world.Frames(3);  // the facade wires its listeners when it starts
        WatchVideo::callBackObject = &payee.Object();
    }
    std::string Scene() { return world.engine().Scenes().ActiveName(); }
};

TEST(WatchVideo, NamesTheCoinRequestAfterThePendingReward) {
    const char* const kOffers[] = {"", "doublecoins", "specialvl", "reward", ""};
    for (int indux = 0; indux <= 4; ++indux) {
        Facade f;
        f.game.RewardIndux = indux;
        f.video.CallRewardedAdCoin();
        std::vector<std::string> expected;
        if (*kOffers[indux])
            expected.push_back("request " + f.Scene() + "_reward_" + kOffers[indux] + " rewarded");
        EXPECT_EQ(Records(f.world), expected) << "RewardIndux " << indux;
    }
}

TEST(WatchVideo, NamesAnItemRequestAfterTheOfferingObject) {
    Facade f;
    f.video.CallRewardedAd();
    WatchVideo::callBackObject = nullptr;
    f.video.CallRewardedAd();
    EXPECT_EQ(Records(f.world),
              (std::vector<std::string>{"request " + f.Scene() + "_reward_CoinPanel rewarded"}));
}

TEST(AdsManagerRewarded, PaysOnceTwoTenthsOfASecondAfterTheReward) {
    Facade f;
    const double asked = f.world.engine().Now();
    f.ads.ShowRewardedVideo("LevelScene_reward_doublecoins");
    EXPECT_TRUE(f.ads.CanAddShow);
    f.world.Seconds(3);
    ASSERT_EQ(f.payee.paidAt.size(), 1u);
    // 0.5 s to the show, a frame to load, then 0.2 s; the advert itself holds the game, so it
    // takes no scene time.
    const double expected = asked + 0.5 + 0.2;
    EXPECT_NEAR(f.payee.paidAt[0], expected, 3 * kTestStep);
    EXPECT_GE(f.world.engine().RunTime() - f.world.engine().Now(), kTestAdvertSeconds - 1e-6);
    EXPECT_FALSE(f.ads.CanAddShow);
}

TEST(AdsManagerRewarded, OneAtATimeAndANewOneAfterItReportsBack) {
    for (const char* setting : {"grant", "fail"}) {
        Facade f(setting);
        f.ads.ShowRewardedVideo("first");
        f.ads.ShowRewardedVideo("second");  // while the first is pending
        f.world.Seconds(2);
        EXPECT_FALSE(f.ads.CanAddShow) << setting;
        f.ads.ShowRewardedVideo("third");
        f.world.Seconds(2);
        // The show carries the placement of the latest request, the ignored one included.
        const std::string shown = std::string(setting) == "grant" ? "show" : "fail";
        EXPECT_EQ(Records(f.world),
                  (std::vector<std::string>{"request first rewarded", "request second rewarded",
                                            shown + " second rewarded", "request third rewarded",
                                            shown + " third rewarded"}))
            << setting;
        EXPECT_EQ(f.payee.paidAt.size(), std::string(setting) == "grant" ? 2u : 0u) << setting;
    }
}

TEST(AdsManagerRewarded, NothingReadyDropsTheRequestWithoutAWord) {
    Facade f("none");
    f.ads.ShowRewardedVideo("LevelScene_reward_reward");
    EXPECT_FALSE(f.ads.CanAddShow);
    f.world.Seconds(2);
    EXPECT_EQ(Records(f.world),
              (std::vector<std::string>{"request LevelScene_reward_reward rewarded"}));
    EXPECT_TRUE(f.payee.paidAt.empty());
    EXPECT_TRUE(f.world.Errors().empty());
}

TEST(AdsManagerRewarded, AnOfferGoneBeforeTheRewardIsNotPaid) {
    Facade f;
    f.ads.ShowRewardedVideo("LevelScene_reward_doublecoins");
    f.world.Seconds(0.7);
    f.world.engine().Destroy(&f.payee.Object());
    f.world.Seconds(2);
    EXPECT_TRUE(f.world.Errors().empty());
    EXPECT_FALSE(f.ads.CanAddShow);
}

TEST(VideoPanals, ScaleZeroShrinksThePanelsCardThenHidesItWhole) {
    TestWorld world;
    auto& panels = world.Create("VideoPanals").Add<VideoPanals>();
    SceneObject& notice = world.Create("no_internet");
    SceneObject& card = world.Create("Card", &notice);
    panels.no_internet = &notice;
    world.Frames(1);
    EXPECT_EQ(VideoPanals::instance.Get(), &panels);

    panels.CallOperation("scalezero", std::string("no_internet"));
    world.Seconds(0.05);
    EXPECT_TRUE(notice.ActiveSelf());
    EXPECT_LT(card.GetTransform().LocalScale().x, 1.0f);
    world.Seconds(0.1);
    EXPECT_FALSE(notice.ActiveSelf());
    EXPECT_EQ(card.GetTransform().LocalScale().x, 1.0f);  // whole again for the next time

    panels.scalezero("Elsewhere");
    EXPECT_EQ(world.Errors().size(), 1u);
}

TEST(VideoPanals, ClosingButtonsHideTheirPanels) {
    TestWorld world;
    auto& panels = world.Create("VideoPanals").Add<VideoPanals>();
    SceneObject& video = world.Create("videoPanel");
    SceneObject& sceneVideo = world.Create("videoPanel_scene");
    SceneObject& exit = world.Create("ExitPanal");
    panels.videoPanel = &video;
    panels.videoPanel_scene = &sceneVideo;
    panels.ExitPanal = &exit;
    panels.NoVideo();
    EXPECT_FALSE(video.ActiveSelf());
    EXPECT_FALSE(sceneVideo.ActiveSelf());
    EXPECT_TRUE(exit.ActiveSelf());
    panels.Eixtt();
    EXPECT_FALSE(exit.ActiveSelf());
    EXPECT_TRUE(world.Errors().empty());
}

}  // namespace
}  // namespace cs
