// The coins of the reward panel: the level's payout, double coins and the chest and special
// level paid by rewarded videos (through the advert facade and the mediation video), no
// internet, and which reward a watched video pays.
#include <gtest/gtest.h>

#include <set>

#include "RewardPanelRig.h"
#include "menus/CutScene.h"
#include "menus/loadingScene.h"
#include "platform/services/AdLog.h"
#include "platform/services/DeviceQueries.h"
#include "platform/services/SimulationSettings.h"

namespace cs {
namespace {

// Expected balances are written as multiples of this: kCoins means only the level's own payout has
// arrived, 2 * kCoins that the video has paid the same amount once more.
constexpr int kCoins = RewardPanelRig::kLevelCoins;

// The game's requests and what reached the screen (the networks' loads left out).
std::vector<std::string> AdActions(TestWorld& world) {
    // Reads the log from the world's beginning, so a test compares everything asked for during its
    // run. Rewards and closes are dropped as well, which is why a fully watched video appears as
    // just "request" and "show".
    std::vector<std::string> actions;
    for (const AdRecord& record : world.engine().System<AdLog>().Records())
        if (record.action == "request" || record.action == "show" || record.action == "fail")
            actions.push_back(record.action + " " + record.placement);
    return actions;
}

// Uses the scene active at the moment of the call. A paid double-coins video ends in the "Loading"
// scene, so those tests take the placement before they ask for the video.
std::string Placement(TestWorld& world, const std::string& offer) {
    return world.engine().Scenes().ActiveName() + "_reward_" + offer;
}

// An opened panel of an ordinary level whose own coins are paid already.
// Sets the tester's `ads rewarded` ("" leaves it unset); true when it did.
bool SetRewarded(TestWorld& world, const char* rewarded) {
    if (!*rewarded) return false;
    world.engine().System<SimulationSettings>().SetAds("rewarded", rewarded);
    return true;
}

// `rewarded`: the tester's `ads rewarded`, set before the rig starts the adverts.
struct PaidPanel {
    TestWorld world;
    // Members are initialised in the order they are declared, whatever the constructor's list
    // says. This one has to stay between world and rig: it needs the world, and its initialiser
    // must apply the setting before the rig is built.
    bool rewardedSet;
    RewardPanelRig rig{world};
    explicit PaidPanel(const char* rewarded = "") : rewardedSet(SetRewarded(world, rewarded)) {
        // Level 4 is the baseline of later expectations: 5 once the panel has continued, 4 while
        // it has not.
        world.store().SetInt("LevelNumber", 4);
        world.store().SetInt("UserFlowCanged", 2);
        rig.Open();
        // Runs past the payout, due one second after opening, so tests start from a balance of
        // kCoins.
        world.Seconds(1.1);
    }
};

TEST(LevelCoins, ArePaidOnceASecondAfterThePanelOpens) {
    TestWorld world;
    RewardPanelRig rig(world);
    rig.Open();
    EXPECT_EQ(rig.won->Text(), std::to_string(kCoins));
    // The two waits bracket the payout: nothing at 0.9 s, paid by 1.1 s. The three further seconds
    // below would expose a second payment.
    world.Seconds(0.9);
    EXPECT_EQ(rig.game->Coins(), 0);
    EXPECT_NE(rig.coinBar->CurrentState(), "coinsBarAnim");
    world.Seconds(0.2);
    EXPECT_EQ(rig.game->Coins(), kCoins);
    EXPECT_EQ(world.store().GetInt("coins"), kCoins);
    EXPECT_EQ(rig.coinBar->CurrentState(), "coinsBarAnim");
    world.Seconds(3);
    EXPECT_EQ(rig.game->Coins(), kCoins);
    EXPECT_EQ(rig.balance->Text(), std::to_string(kCoins));
    EXPECT_TRUE(world.Errors().empty());
}

TEST(DoubleCoins, AGrantedVideoPaysTheCoinsAgainThenContinues) {
    PaidPanel s;
    const std::string placement = Placement(s.world, "doublecoins");
    s.rig.coins->CallOperation("GetCoinsOnReward");
    // The request itself records what is owed and to whom, before any advert is up; the hand-over
    // after the video goes by these two values.
    EXPECT_EQ(s.rig.game->RewardIndux, 1);
    EXPECT_EQ(WatchVideo::callBackObject.Get(), s.rig.panel);
    // Request, 0.5 s to the show, 0.5 s of advert, 0.2 s to the payment, 1 s of fly-out.
    s.world.Seconds(2.1);
    // The steps add up to 2.2 s, so the coins are still missing at 2.1 s and present at 2.3 s. The
    // button is already locked because the payment began at 1.2 s.
    EXPECT_EQ(s.rig.game->Coins(), kCoins);
    EXPECT_FALSE(s.rig.noThanks->Interactable());
    s.world.Seconds(0.2);
    EXPECT_EQ(s.rig.game->Coins(), 2 * kCoins);
    s.world.Seconds(0.3);
    // This is 2.6 s after the request, 1.4 s into the payment. The panel continues at 1.5 s, so
    // the level is still 4 here and becomes 5 by the next check at 2.8 s.
    EXPECT_EQ(s.world.store().GetInt("LevelNumber"), 4);
    s.world.Seconds(0.2);  // 1.5 s after the payment began
    EXPECT_EQ(s.world.store().GetInt("LevelNumber"), 5);
    EXPECT_EQ(loadingScene::sceneToBeLoad, "LevelCut");
    EXPECT_EQ(s.world.engine().Scenes().ActiveName(), "Loading");
    EXPECT_EQ(s.rig.game->Coins(), 2 * kCoins);
    EXPECT_EQ(AdActions(s.world),
              (std::vector<std::string>{"request " + placement, "show " + placement}));
    EXPECT_TRUE(s.world.Errors().empty());
}

struct RewardedCase {
    const char* setting;
    std::vector<std::string> actions;  // advert records, without the placement
    // The total balance afterwards, with the level's own payout included.
    int coins;
    int levelAfter;
};

// The plain TESTs of the same name further down share only the name; they don't use this fixture
// and get no parameter.
class RewardedVideo : public ::testing::TestWithParam<RewardedCase> {};

TEST_P(RewardedVideo, PaysOnlyWhenTheRewardIsEarned) {
    const RewardedCase& testCase = GetParam();
    PaidPanel s(testCase.setting);
    const std::string placement = Placement(s.world, "doublecoins");
    s.rig.coins->GetCoinsOnReward();
    // Longer than the 2.7 s a paid video needs to reach the next scene, so each outcome has
    // settled.
    s.world.Seconds(4);

    std::vector<std::string> expected;
    for (const std::string& action : testCase.actions) expected.push_back(action + " " + placement);
    EXPECT_EQ(AdActions(s.world), expected);
    EXPECT_EQ(s.rig.game->Coins(), testCase.coins);
    EXPECT_EQ(s.world.store().GetInt("LevelNumber"), testCase.levelAfter);
    // The flag is up while a request is pending, and it must have dropped after a grant, a failed
    // show and a request that found no advert alike.
    EXPECT_FALSE(s.rig.ads->CanAddShow);
    // Unpaid, the panel stays as it was (paid, it has gone on to the next scene).
    if (testCase.coins == kCoins) {
        EXPECT_TRUE(s.rig.noThanks->Interactable());
    }
    EXPECT_TRUE(s.world.Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, RewardedVideo,
    ::testing::Values(RewardedCase{"grant", {"request", "show"}, 2 * kCoins, 5},
                      RewardedCase{"fail", {"request", "fail"}, kCoins, 4},
                      RewardedCase{"none", {"request"}, kCoins, 4}),
    [](const auto& info) { return std::string(info.param.setting); });

TEST(RewardedVideo, ASecondRequestWhileOneIsPendingIsIgnored) {
    PaidPanel s;
    s.rig.coins->GetCoinsOnReward();
    // Falls inside the 0.5 s between request and show, so the second call meets a request that is
    // still pending.
    s.world.Seconds(0.3);
    EXPECT_TRUE(s.rig.ads->CanAddShow);
    s.rig.coins->GetCoinsOnReward();
    s.world.Seconds(4);
    int shows = 0;
    for (const AdRecord& record : s.world.engine().System<AdLog>().Records())
        if (record.action == "show") ++shows;
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(s.rig.game->Coins(), 2 * kCoins);
}

TEST(RewardedVideo, WithoutInternetTheNoticeShowsAndNothingIsRequested) {
    PaidPanel s;
    s.world.engine().System<DeviceQueries>().SetInternetReachable(false);
    for (const char* offer : {"GetCoinsOnReward", "GetPriceClamed", "GetSpecialLvlOnReward"}) {
        // Hidden again before each offer; otherwise the notice raised by the first would satisfy
        // the check for the other two.
        s.rig.panels->no_internet->SetActive(false);
        s.rig.coins->CallOperation(offer);
        EXPECT_TRUE(s.rig.panels->no_internet->ActiveSelf()) << offer;
    }
    s.world.Seconds(3);
    EXPECT_TRUE(AdActions(s.world).empty());
    EXPECT_EQ(s.rig.game->RewardIndux, 0);
    EXPECT_EQ(WatchVideo::callBackObject.Get(), nullptr);
    EXPECT_EQ(s.rig.game->Coins(), kCoins);
}

struct HandOverCase {
    const char* name;
    int rewardIndux;
    bool target;  // callBackObject is the panel; else an object without Coinscripts
    int coins;    // after the hand-over and its fly-out
    int level;
    int totalKeys;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const HandOverCase& testCase, std::ostream* os) {
    *os << testCase.name;
}

class HandOver : public ::testing::TestWithParam<HandOverCase> {};

TEST_P(HandOver, PaysTheRewardThatIsPendingOnly) {
    const HandOverCase& testCase = GetParam();
    PaidPanel s;
    s.world.store().SetInt("TotalKeys", 3);
    SceneObject& other = s.world.Create("ShopItem");
    WatchVideo::callBackObject = testCase.target ? s.rig.panel : &other;
    s.rig.game->RewardIndux = testCase.rewardIndux;
    // Calls the hand-over directly with the pending reward set by hand, so no advert takes part.
    s.rig.ads->CallOperation("ClaiRewardCaller");
    // Long enough for the one-second fly-out, but short of the 1.5 s at which the panel continues.
    // That is why the DoubleCoins row has the coins doubled and the level still at 4.
    s.world.Seconds(1.1);
    EXPECT_EQ(s.rig.game->Coins(), testCase.coins);
    EXPECT_EQ(s.world.store().GetInt("LevelNumber"), testCase.level);
    EXPECT_EQ(s.world.store().GetInt("TotalKeys"), testCase.totalKeys);
}

INSTANTIATE_TEST_SUITE_P(Table, HandOver,
                         ::testing::Values(HandOverCase{"DoubleCoins", 1, true, 2 * kCoins, 4, 3},
                                           HandOverCase{"SpecialLevel", 2, true, kCoins, 13, 3},
                                           HandOverCase{"Chest", 3, true, kCoins, 4, 1},
                                           HandOverCase{"NothingPending", 0, true, kCoins, 4, 3},
                                           HandOverCase{"UnknownReward", 4, true, kCoins, 4, 3},
                                           HandOverCase{"TargetWithoutCoins", 1, false, kCoins, 4,
                                                        3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HandOver, NothingHappensWithoutACallBackObject) {
    PaidPanel s;
    s.rig.game->RewardIndux = 1;
    WatchVideo::callBackObject = nullptr;
    s.rig.ads->CallOperation("ClaiRewardCaller");
    // Past both the fly-out and the moment of continuing, so a payment that had started would show
    // in the balance.
    s.world.Seconds(2);
    EXPECT_EQ(s.rig.game->Coins(), kCoins);
    EXPECT_TRUE(s.rig.noThanks->Interactable());
}

TEST(Chest, AGrantedVideoClaimsIt) {
    TestWorld world;
    RewardPanelRig rig(world);
    world.store().SetInt("TotalKeys", 3);
    world.store().SetInt("LevelNumber", 3);
    rig.Open();
    ASSERT_TRUE(rig.ChestClaimable());
    rig.coins->CallOperation("GetPriceClamed");
    // Request to payment takes 1.2 s, and the chest has no fly-out to wait for. Claiming takes two
    // of the three keys, which leaves too few for another claim.
    world.Seconds(1.3);
    EXPECT_EQ(world.store().GetInt("Reward1"), 1);
    EXPECT_EQ(world.store().GetInt("TotalKeys"), 1);
    EXPECT_FALSE(rig.ChestClaimable());
    EXPECT_EQ(AdActions(world), (std::vector<std::string>{"request " + Placement(world, "reward"),
                                                          "show " + Placement(world, "reward")}));
}

struct SpecialCase {
    const char* name;
    std::set<int> played;  // special levels already marked
    int level;             // the one started
};

void PrintTo(const SpecialCase& testCase, std::ostream* os) {
    *os << testCase.name;
}

class SpecialLevel : public ::testing::TestWithParam<SpecialCase> {};

TEST_P(SpecialLevel, StartsTheFirstUnplayedAndReplays13AfterAll) {
    const SpecialCase& testCase = GetParam();
    PaidPanel s;
    // A played special level is stored under its own number as the key, for example "13" set to 1.
    for (int level : testCase.played) s.world.store().SetInt(std::to_string(level), 1);
    // A static outlives the world of one test, so it is cleared here; finding it true below then
    // proves that this call set it.
    CutScene::Loop = false;

    s.rig.coins->RewardCallBackSpecialLvl();
    s.world.Frames(1);

    EXPECT_EQ(s.world.store().GetInt("LevelNumber"), testCase.level);
    for (int level = 13; level <= 16; ++level) {
        // Only the started level may gain a mark. With 13 and 15 played, 14 starts: 13, 14 and 15
        // then read 1 and 16 still reads 0.
        const bool marked = testCase.played.count(level) || level == testCase.level;
        EXPECT_EQ(s.world.store().GetInt(std::to_string(level)), marked ? 1 : 0) << level;
    }
    EXPECT_TRUE(s.rig.game->IsSpecialvlOrRewardedLvl);
    EXPECT_TRUE(CutScene::Loop);
    EXPECT_EQ(loadingScene::sceneToBeLoad, "LevelScene");
    EXPECT_EQ(s.world.store().GetInt("SpecialLvlOpenIndux"), 4 + 3);  // the old level + 3
    const std::string event = "special_level_" + std::to_string(testCase.level);
    EXPECT_EQ(s.world.EventCount(event, "firebase"), 1);
    EXPECT_EQ(s.world.EventCount(event, "gameanalytics"), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, SpecialLevel,
                         ::testing::Values(SpecialCase{"First", {}, 13},
                                           SpecialCase{"Second", {13}, 14},
                                           SpecialCase{"Third", {13, 14}, 15},
                                           SpecialCase{"Fourth", {13, 14, 15}, 16},
                                           SpecialCase{"GapIsFilledFirst", {13, 15}, 14},
                                           SpecialCase{"FifthReplays13", {13, 14, 15, 16}, 13}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cs
