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

// Checks what level mode gets back from the advert countdown and where its analytics events end
// up. The countdown refuses to start whatever ShowAd says, but keeps the placement it was given.
// Events are sent through the game's own calls and read back from the analytics log by channel,
// which needs a frame to have run first so that the service is ready.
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
    // One frame is enough for the second component's object to be removed and for the first to
    // become ready and log its login event.
    w.Frames(1);
    EXPECT_EQ(FirebaseInitialize::instance.Get(), &first);
    EXPECT_EQ(w.engine().Find("second"), nullptr);

    // One call feeds two channels: the first name goes to firebase, the second to gameanalytics.
    LogEventPair("LevelScene_Home", "levelscene_home");
    GameAnalytics::NewProgressionEvent(GAProgressionStatus::Complete, "Level4");

    auto* log = w.engine().GetSystem<AnalyticsLog>();
    ASSERT_NE(log, nullptr);
    auto firebaseEvents = log->OfChannel("firebase");
    ASSERT_EQ(firebaseEvents.size(), 2u);
    EXPECT_EQ(firebaseEvents[0].name, FirebaseInitialize::kLoginEvent);  // once it was ready
    EXPECT_EQ(firebaseEvents[1].name, "LevelScene_Home");
    auto designEvents = log->OfChannel("gameanalytics");
    ASSERT_EQ(designEvents.size(), 2u);
    EXPECT_EQ(designEvents[0].name, "levelscene_home");
    EXPECT_EQ(designEvents[1].name, "Level4");
    EXPECT_EQ(designEvents[1].params,
              (EventParams{{"type", "progression"}, {"status", "Complete"}}));
}

TEST(FirebaseInitialize, SilentUntilTheServiceIsReady) {
    TestWorld w;
    auto& firebase = w.Create("firebase").Add<FirebaseInitialize>();
    // No frame runs after this, so nothing can make the service ready before the four calls.
    firebase.firebaseInitialized = false;
    firebase.LogEventGame("Home_Start");
    firebase.LogEvent("InAppReview");
    firebase.CustomAdEvent("interstitial", "Home");
    firebase.CustomEvent("interstitial", "placement", "Home");
    EXPECT_EQ(w.EventCount("Home_Start"), 0);
    EXPECT_EQ(w.EventCount("InAppReview"), 0);
    // CustomAdEvent is looked up under its two arguments joined by an underscore, CustomEvent
    // under its first argument alone.
    EXPECT_EQ(w.EventCount("interstitial_Home"), 0);
    EXPECT_EQ(w.EventCount("interstitial"), 0);
}

}  // namespace
}  // namespace cs
