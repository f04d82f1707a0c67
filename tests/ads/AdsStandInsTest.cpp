// The advert and analytics stand-ins level mode calls: what they answer and record.
#include <gtest/gtest.h>

#include "ads/AddTimerScripts.h"
#include "ads/AdsManager.h"
#include "ads/FirebaseInitialize.h"
#include "ads/GameAnalytics.h"
#include "platform/services/AnalyticsLog.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

TEST(AddTimerScripts, CountdownCannotStartWithoutAnAdvertAndKeepsThePlacement) {
    TestWorld w;
    auto& timers = w.Create("timers").Add<AddTimerScripts>();
    for (bool showAd : {false, true}) {
        AdsManager::ShowAd = showAd;
        EXPECT_FALSE(timers.ShowTimerCountDownShort("GlueGunToPhone_end_inter"));
    }
    EXPECT_EQ(timers.AdPlacemnt, "GlueGunToPhone_end_inter");
    EXPECT_EQ(AddTimerScripts::Instance.Get(), &timers);
}

TEST(FirebaseInitialize, EventsReachTheirChannelsAndADuplicateGoes) {
    TestWorld w;
    auto& first = w.Create("firebase").Add<FirebaseInitialize>();
    w.Create("second").Add<FirebaseInitialize>();
    w.Frames(1);
    EXPECT_EQ(FirebaseInitialize::instance.Get(), &first);
    EXPECT_EQ(w.engine().Find("second"), nullptr);

    LogEventPair("LevelScene_Home", "levelscene_home");
    GameAnalytics::NewProgressionEvent(GAProgressionStatus::Complete, "Level4");

    auto* log = w.engine().GetSystem<AnalyticsLog>();
    ASSERT_NE(log, nullptr);
    auto fire = log->OfChannel("firebase");
    ASSERT_EQ(fire.size(), 1u);
    EXPECT_EQ(fire[0].name, "LevelScene_Home");
    auto ga = log->OfChannel("gameanalytics");
    ASSERT_EQ(ga.size(), 2u);
    EXPECT_EQ(ga[0].name, "levelscene_home");
    EXPECT_EQ(ga[1].name, "Level4");
    EXPECT_EQ(ga[1].params, (EventParams{{"type", "progression"}, {"status", "Complete"}}));
}

TEST(FirebaseInitialize, SilentUntilTheServiceIsReady) {
    TestWorld w;
    auto& f = w.Create("firebase").Add<FirebaseInitialize>();
    f.firebaseInitialized = false;
    f.LogEventGame("Home_Start");
    f.LogEvent("InAppReview");
    EXPECT_TRUE(w.engine().GetSystem<AnalyticsLog>()->OfChannel("firebase").empty());
}

}  // namespace
}  // namespace cs
