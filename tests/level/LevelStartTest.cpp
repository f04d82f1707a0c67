// Opening the level scene: the start-up order (instance, banners, unlock, analytics,
// voice-over flag, coin panel, music) and the two buttons of the scene.
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "menus/loadingScene.h"
#include "platform/services/AnalyticsLog.h"
#include "scenes/PersistentSingletons.h"
#include "state/GameManager.h"
#include "state/SoundManager.h"
#include "testworld/LevelWorld.h"

namespace cs {
namespace {

// Time moves in three steps here: one frame for the start itself, then 0.25 s and 0.8 s for the
// delayed banner calls. The whole list of ad calls is compared, so an extra or reordered call
// fails as surely as a missing one.
TEST(LevelSceneStart, RunsItsStartUpInOrder) {
    LevelWorld world;
    // The singletons have to exist before the level starts, because the test later dereferences
    // AdsManager::Instance and SoundManager::instance.
    EnsurePersistentSingletons(world.engine());
    world.store().SetInt("UserFlowCanged", 0);
    StandInLevel standIns(world);
    LevelScene& controller = standIns.Start(3);
    // No frame has run since the level was opened, so its start has not happened yet. The frame
    // below triggers it.
    EXPECT_FALSE(LevelScene::instance) << "set when the behaviour starts, not when enabled";
    world.Frames(1);

    EXPECT_EQ(LevelScene::instance.Get(), &controller);
    AdsManager& ads = *AdsManager::Instance;
    EXPECT_EQ(ads.calls, std::vector<std::string>{"DisableLastActive"});
    EXPECT_EQ(world.store().GetInt("Level3"), 1);
    auto gameAnalytics = world.engine().GetSystem<AnalyticsLog>()->OfChannel("gameanalytics");
    ASSERT_EQ(gameAnalytics.size(), 1u);
    EXPECT_EQ(gameAnalytics[0].name, "Level3");
    EXPECT_EQ(gameAnalytics[0].params, (EventParams{{"type", "progression"}, {"status", "Start"}}));
    EXPECT_TRUE(controller.IsVoiceOverPlay);
    EXPECT_TRUE(controller.move);
    EXPECT_FALSE(controller.CoinPanal->ActiveSelf());
    EXPECT_FLOAT_EQ(SoundManager::instance->BG->Volume(), 0.5f);

    // The second phase belongs to a delay. After one frame the list held one entry, and by 0.25 s
    // the top banner has been shown and the bottom one hidden, in that order.
    world.Seconds(0.25);
    EXPECT_TRUE(ads.CanBannerHideBottom());
    EXPECT_EQ(ads.calls,
              (std::vector<std::string>{"DisableLastActive", "ShowBannerTop", "HideBannerBottom"}));
    // Now about 1.05 s in, exactly one more call has been made, and it hides the bottom banner a
    // second time.
    world.Seconds(0.8);
    EXPECT_EQ(ads.calls.size(), 4u);
    EXPECT_EQ(ads.calls.back(), "HideBannerBottom");
}

TEST(LevelSceneStart, FlagsFollowTheStore) {
    struct Case {
        int firstTime, voiceOverPlayed, userFlow;
        bool homeShown, voiceOver, coinPanel;
    };
    // Each row sets three stored numbers and expects three flags. A stored FirstTime of 1 shows
    // the home button, a played voice-over turns IsVoiceOverPlay off, and both 1 and 2 for the
    // user flow show the coin panel. The third row mixes the values, so no flag can pass by
    // following its neighbour's key.
    for (Case testCase : {Case{0, 0, 0, false, true, false}, Case{1, 1, 2, true, false, true},
                          Case{1, 0, 1, true, true, true}}) {
        LevelWorld world;
        // The store is filled before Start, because the flags are taken from it while the level
        // opens.
        world.store().SetInt("FirstTime", testCase.firstTime);
        world.store().SetInt("playVoiceOverFirtTime", testCase.voiceOverPlayed);
        world.store().SetInt("UserFlowCanged", testCase.userFlow);
        StandInLevel standIns(world);
        LevelScene& controller = standIns.Start(5);
        world.Frames(1);
        EXPECT_EQ(controller.homebtn->ActiveSelf(), testCase.homeShown);
        EXPECT_EQ(controller.IsVoiceOverPlay, testCase.voiceOver);
        EXPECT_EQ(controller.CoinPanal->ActiveSelf(), testCase.coinPanel);
    }
}

TEST(LevelSceneButtons, HomeButtonLeavesThroughLoadingToTheLevelList) {
    LevelWorld world;
    // Both scenes are registered up front so that the scene change has something to open. The last
    // check needs Loading to become active.
    world.RegisterEmptyScenes({"Loading", "LevelSelection"});
    EnsurePersistentSingletons(world.engine());
    GameManager& gm = *GameManager::Instance;
    // Both flags are raised first, so finding them false later proves that the button cleared
    // them.
    gm.IsSpecialvlOrRewardedLvl = true;
    gm.RewardedLvl = true;
    StandInLevel standIns(world);
    LevelScene& controller = standIns.Start(4);
    world.Frames(1);

    // CallOperation picks the operation by its name, so this string has to match a name the
    // controller knows.
    controller.CallOperation("LevelSelection");
    world.Frames(1);

    EXPECT_TRUE(gm.PackaAdd);
    EXPECT_FALSE(gm.IsSpecialvlOrRewardedLvl);
    EXPECT_FALSE(gm.RewardedLvl);
    auto* log = world.engine().GetSystem<AnalyticsLog>();
    auto fire = log->OfChannel("firebase");
    ASSERT_EQ(fire.size(), 2u);
    EXPECT_EQ(fire[0].name, FirebaseInitialize::kLoginEvent);  // the wrapper got ready
    EXPECT_EQ(fire[1].name, "LevelScene_Home");
    EXPECT_EQ(log->OfChannel("gameanalytics").back().name, "levelscene_home");
    // Two stages are checked: Loading is the active scene, while the real target waits in the
    // static sceneToBeLoad.
    EXPECT_EQ(loadingScene::sceneToBeLoad, "LevelSelection");
    EXPECT_EQ(world.engine().Scenes().ActiveName(), "Loading");
}

TEST(LevelSceneButtons, LoadNextSceneReloadsDirectlyWithTheNextNumber) {
    LevelWorld world;
    world.RegisterEmptyScenes({"Loading", "LevelSelection"});
    StandInLevel standIns(world);
    LevelScene& controller = standIns.Start(23);
    world.Frames(1);
    // The number goes from 23 to 24 in the store. The active scene is then LevelScene and not
    // Loading, which shows that this path bypasses the loading screen even though one is
    // registered.
    controller.LoadNextScene();
    world.Frames(1);
    EXPECT_EQ(world.store().GetInt("LevelNumber"), 24);
    EXPECT_EQ(world.engine().Scenes().ActiveName(), "LevelScene");
    EXPECT_EQ(loadingScene::sceneToBeLoad, "Selection");
    EXPECT_EQ(world.store().GetInt("Level24"), 0) << "no unlock on the way";
}

}  // namespace
}  // namespace cs
