// Opening the level scene: the start-up order (instance, banners, unlock, analytics,
// voice-over flag, coin panel, music) and the two buttons of the scene.
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "platform/services/AnalyticsLog.h"
#include "state/GameManager.h"
#include "state/PersistentSingletons.h"
#include "state/SoundManager.h"
#include "state/loadingScene.h"
#include "testworld/LevelWorld.h"

namespace cs {
namespace {

TEST(LevelSceneStart, RunsItsStartUpInOrder) {
    LevelWorld w;
    EnsurePersistentSingletons(w.engine());
    w.store().SetInt("UserFlowCanged", 0);
    StandInLevel f(w);
    LevelScene& s = f.Start(3);
    EXPECT_FALSE(LevelScene::instance) << "set when the behaviour starts, not when enabled";
    w.Frames(1);

    EXPECT_EQ(LevelScene::instance.Get(), &s);
    AdsManager& ads = *AdsManager::Instance;
    EXPECT_EQ(ads.calls, std::vector<std::string>{"DisableLastActive"});
    EXPECT_EQ(w.store().GetInt("Level3"), 1);
    auto ga = w.engine().GetSystem<AnalyticsLog>()->OfChannel("gameanalytics");
    ASSERT_EQ(ga.size(), 1u);
    EXPECT_EQ(ga[0].name, "Level3");
    EXPECT_EQ(ga[0].params, (EventParams{{"type", "progression"}, {"status", "Start"}}));
    EXPECT_TRUE(s.IsVoiceOverPlay);
    EXPECT_TRUE(s.move);
    EXPECT_FALSE(s.CoinPanal->ActiveSelf());
    EXPECT_FLOAT_EQ(SoundManager::instance->BG->Volume(), 0.5f);

    w.Seconds(0.25);
    EXPECT_TRUE(ads.CanBannerHideBottom());
    EXPECT_EQ(ads.calls,
              (std::vector<std::string>{"DisableLastActive", "ShowBannerTop", "HideBannerBottom"}));
    w.Seconds(0.8);
    EXPECT_EQ(ads.calls.size(), 4u);
    EXPECT_EQ(ads.calls.back(), "HideBannerBottom");
}

TEST(LevelSceneStart, FlagsFollowTheStore) {
    struct Case {
        int firstTime, voiceOverPlayed, userFlow;
        bool homeShown, voiceOver, coinPanel;
    };
    for (Case c : {Case{0, 0, 0, false, true, false}, Case{1, 1, 2, true, false, true},
                   Case{1, 0, 1, true, true, true}}) {
        LevelWorld w;
        w.store().SetInt("FirstTime", c.firstTime);
        w.store().SetInt("playVoiceOverFirtTime", c.voiceOverPlayed);
        w.store().SetInt("UserFlowCanged", c.userFlow);
        StandInLevel f(w);
        LevelScene& s = f.Start(5);
        w.Frames(1);
        EXPECT_EQ(s.homebtn->ActiveSelf(), c.homeShown);
        EXPECT_EQ(s.IsVoiceOverPlay, c.voiceOver);
        EXPECT_EQ(s.CoinPanal->ActiveSelf(), c.coinPanel);
    }
}

TEST(LevelSceneButtons, HomeButtonLeavesThroughLoadingToTheLevelList) {
    LevelWorld w;
    w.RegisterEmptyScenes({"Loading", "LevelSelection"});
    EnsurePersistentSingletons(w.engine());
    GameManager& gm = *GameManager::Instance;
    gm.IsSpecialvlOrRewardedLvl = true;
    gm.RewardedLvl = true;
    StandInLevel f(w);
    LevelScene& s = f.Start(4);
    w.Frames(1);

    s.CallOperation("LevelSelection");
    w.Frames(1);

    EXPECT_TRUE(gm.PackaAdd);
    EXPECT_FALSE(gm.IsSpecialvlOrRewardedLvl);
    EXPECT_FALSE(gm.RewardedLvl);
    auto* log = w.engine().GetSystem<AnalyticsLog>();
    auto fire = log->OfChannel("firebase");
    ASSERT_EQ(fire.size(), 1u);
    EXPECT_EQ(fire[0].name, "LevelScene_Home");
    EXPECT_EQ(log->OfChannel("gameanalytics").back().name, "levelscene_home");
    EXPECT_EQ(loadingScene::sceneToBeLoad, "LevelSelection");
    EXPECT_EQ(w.engine().Scenes().ActiveName(), "Loading");
}

TEST(LevelSceneButtons, LoadNextSceneReloadsDirectlyWithTheNextNumber) {
    LevelWorld w;
    w.RegisterEmptyScenes({"Loading", "LevelSelection"});
    StandInLevel f(w);
    LevelScene& s = f.Start(23);
    w.Frames(1);
    s.LoadNextScene();
    w.Frames(1);
    EXPECT_EQ(w.store().GetInt("LevelNumber"), 24);
    EXPECT_EQ(w.engine().Scenes().ActiveName(), "LevelScene");
    EXPECT_EQ(loadingScene::sceneToBeLoad, "Selection");
    EXPECT_EQ(w.store().GetInt("Level24"), 0) << "no unlock on the way";
}

}  // namespace
}  // namespace cs
