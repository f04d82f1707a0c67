// The reward panel of the real "LevelScene": opened by the level's end, wired to its
// behaviours, pressed as a player would.
#include <gtest/gtest.h>

#include "ads/VideoPanals.h"
#include "ads/WatchVideo.h"
#include "economy/Coinscripts.h"
#include "economy/Example.h"
#include "economy/GetItemEffect.h"
#include "economy/KeysScript.h"
#include "level/LevelScene.h"
#include "menus/loadingScene.h"
#include "platform/audio/AudioSystem.h"
#include "platform/services/AdLog.h"
#include "platform/services/DeviceQueries.h"
#include "scenes/PersistentSingletons.h"
#include "state/GameManager.h"
#include "testworld/LevelWorld.h"

namespace cs {
namespace {

// Opens `level` and ends it at once; the panel is open and has started.
LevelScene& EndLevel(LevelWorld& world, int level) {
    // The singletons are made first because the tests read GameManager::Instance, and "Loading" is
    // registered as an empty scene so that leaving the level has somewhere to go.
    EnsurePersistentSingletons(world.engine());
    world.RegisterEmptyScenes({"Loading"});
    world.store().SetInt("UserFlowCanged", 2);
    LevelScene& controller = *world.OpenLevel(level);
    controller.playPartical();
    world.Seconds(1.6);
    return controller;
}

TEST(RewardPanelScene, ThreeKeysClaimTheChestAndThePanelPaysItsCoins) {
    LevelWorld world;
    // The keys go into the store before the level opens, because the claim button has to be there
    // by the time EndLevel returns.
    world.store().SetInt("TotalKeys", 3);
    LevelScene& controller = EndLevel(world, 3);
    ASSERT_TRUE(controller.RewardPanal->ActiveSelf());
    ASSERT_TRUE(Coinscripts::Instance);
    EXPECT_EQ(&Coinscripts::Instance->Object(), controller.RewardPanal.Get());
    ASSERT_TRUE(WatchVideo::instance);
    ASSERT_TRUE(VideoPanals::instance);
    ASSERT_TRUE(world.Select("name:ClaimButton"));

    ASSERT_TRUE(world.Tap("name:ClaimButton"));
    world.Seconds(1.5);
    EXPECT_EQ(world.store().GetInt("Reward1"), 1);
    EXPECT_EQ(world.store().GetInt("TotalKeys"), 1);
    EXPECT_EQ(GameManager::Instance->Coins(), 50);
    // Only the chest's own continue is left, and it leaves through ClaimReward.
    EXPECT_FALSE(world.Select("op:GetCoinsOnReward"));
    EXPECT_FALSE(world.Select("op:Next"));
    // Leaving moves the saved level on by one, here from 3 to 4, and names "LevelCut" as the scene
    // to load after "Loading".
    ASSERT_TRUE(world.Tap("op:ClaimReward"));
    world.Frames(1);
    EXPECT_EQ(world.store().GetInt("LevelNumber"), 4);
    EXPECT_EQ(loadingScene::sceneToBeLoad, "LevelCut");
    EXPECT_TRUE(GameManager::Instance->PackaAdd);
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

TEST(RewardPanelScene, DoubleCoinsPaysTwiceAndWithoutInternetShowsTheNotice) {
    LevelWorld world;
    EndLevel(world, 2);
    world.Seconds(1);
    // The network is cut after the panel has opened, so the state that counts is the one at the
    // moment of the tap.
    world.engine().System<DeviceQueries>().SetInternetReachable(false);
    ASSERT_TRUE(world.Tap("op:GetCoinsOnReward"));
    EXPECT_TRUE(VideoPanals::instance->no_internet->ActiveSelf());
    for (const AdRecord& r : world.engine().System<AdLog>().Records())
        EXPECT_NE(r.action, "request") << r.placement;  // no advert asked for
    ASSERT_TRUE(world.Tap("name:NoInternetOk"));
    world.Seconds(0.3);
    EXPECT_FALSE(VideoPanals::instance->no_internet->ActiveSelf());

    world.engine().System<DeviceQueries>().SetInternetReachable(true);
    // The same button has to work again once the notice is closed; the 2.4 seconds cover the
    // advert and the payout. The balance of 100 is twice the 50 coins seen in the test above.
    ASSERT_TRUE(world.Tap("op:GetCoinsOnReward"));
    world.Seconds(2.4);
    EXPECT_EQ(GameManager::Instance->Coins(), 100);
    world.Seconds(0.5);
    EXPECT_EQ(world.store().GetInt("LevelNumber"), 3);
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

// Counts every play recorded so far, not just the latest payout's. The clip is matched by a part
// of its name, so a folder in front of it does not matter.
int CoinsSounds(LevelWorld& world) {
    int plays = 0;
    for (const auto& play : world.engine().System<AudioSystem>().Recorder()->Plays())
        if (play.clip.find("coins.wav") != std::string::npos) ++plays;
    return plays;
}

// Looks at the first pool alone. An empty handle is passed over, so a coin that has been destroyed
// does not count as flying.
int CoinsInFlight(const GetItemEffect& effect) {
    int flying = 0;
    for (const Handle<GetItem>& coin : effect.mGetItem.front().mItems)
        if (coin && coin->mIsInUse) ++flying;
    return flying;
}

// The payouts fly coins from the coins won on the card into the balance's coin, which pulses.
TEST(RewardPanelScene, EachPayoutFliesCoinsFromTheCardIntoTheBalance) {
    LevelWorld world;
    EndLevel(world, 2);
    ASSERT_TRUE(Coinscripts::Instance);
    Example* example = Coinscripts::Instance->example.Get();
    ASSERT_TRUE(example);
    GetItemEffect& effect = *example->itemEffect;
    SceneObject* won = world.Select("name:CoinsWonIcon");
    SceneObject* icon = world.Select("name:CoinsBar")->FindChild("Icon");
    ASSERT_TRUE(won && icon);
    EXPECT_EQ(&example->PointofCoinsSpown->Object(), won);
    EXPECT_EQ(&effect.mGetItem.front().mItemToWhere->Object(), icon);
    EXPECT_EQ(effect.TargetCoinsAnim.Get(), icon);
    // The first payout is already under way when EndLevel returns: 10 coins are in the air, and
    // 1.3 seconds later all have landed.
    EXPECT_EQ(CoinsInFlight(effect), 10);

    world.Seconds(1.3);
    EXPECT_EQ(CoinsInFlight(effect), 0);
    EXPECT_GE(CoinsSounds(world), 1);
    // The comparison is exact, so the pulse must be over and have left x and y at 1 and z at 0.
    EXPECT_EQ(icon->GetTransform().LocalScale(), (Vec3{1, 1, 0}));

    ASSERT_TRUE(world.Tap("op:GetCoinsOnReward"));
    world.Seconds(1.3);  // the advert, then the doubled payout: the pool's 20 coins
    // The payout asks for 25 coins, but CoinsInFlight counts items of the pool, so the 20 it holds
    // are the most that can fly at once.
    EXPECT_EQ(example->mItemNumber, 25);
    EXPECT_EQ(CoinsInFlight(effect), 20);
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

}  // namespace
}  // namespace cs
