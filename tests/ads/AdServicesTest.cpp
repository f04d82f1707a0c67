// The small services around the adverts: the connectivity check and the rewarded request
// that waits for it, the review, the camera buttons' app-open block, the screen events and
// the analytics wrapper's readiness.
#include <gtest/gtest.h>

#include "ads/AdmobAdsManager.h"
#include "ads/AdsManager.h"
#include "ads/CameraButtonAdBlock.h"
#include "ads/FIrebaseEvent.h"
#include "ads/FirebaseInitialize.h"
#include "ads/GameAnalytics.h"
#include "ads/InAppReview.h"
#include "ads/InternetConnectionChecker.h"
#include "ads/InternetConnectivity.h"
#include "ads/WatchVideo.h"
#include "platform/services/AdLog.h"
#include "platform/services/AnalyticsLog.h"
#include "platform/services/DeviceQueries.h"
#include "platform/services/SimulationSettings.h"
#include "platform/services/SystemDialogs.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

// Counts the calls besides keeping the last result, so a test can tell an answer that never came,
// or came twice, from a plain false.
struct Answer {
    int calls = 0;
    bool reachable = false;
};

// The callback holds `answer` by reference, so the Answer has to live until the check has called
// back. The second argument is ignored.
InternetConnectivity::Callback Note(Answer& answer) {
    return [&answer](bool reachable, int) {
        ++answer.calls;
        answer.reachable = reachable;
    };
}

struct CheckCase {
    const char* name;
    bool device;  // the device reports a network
    int ping;     // ms; the simulated echo takes 0 ms
    float timeOut;
    bool reachable;
};

class ConnectivityCheck : public ::testing::TestWithParam<CheckCase> {};

// The echo must stay strictly below `ping`: with an echo of 0 ms a limit of 1 passes and a limit
// of 0 does not. The 0.01 s `timeOut` is shorter than one frame at 60 frames a second, so that
// case runs out of time even though its ping limit is generous.
TEST_P(ConnectivityCheck, AnswersOnceWithTheEchoAgainstItsLimits) {
    const CheckCase& c = GetParam();
    TestWorld world;
    world.engine().System<DeviceQueries>().SetInternetReachable(c.device);
    auto& check = world.Create("InternetConnectivity").Add<InternetConnectivity>();
    check.ping = c.ping;
    check.timeOut = c.timeOut;
    Answer answer;
    check.CheckInternetConnection(Note(answer));
    EXPECT_TRUE(check.busy);
    EXPECT_EQ(answer.calls, 0);  // never inside the call
    // Outlasts the longest `timeOut` in the table, 1.0 s, so a second answer to the same request
    // would be counted too.
    world.Seconds(1.5);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.reachable, c.reachable);
    EXPECT_FALSE(check.busy);
    EXPECT_FLOAT_EQ(check.tempTime, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, ConnectivityCheck,
                         ::testing::Values(CheckCase{"FasterThanTheLimit", true, 1, 1.0f, true},
                                           CheckCase{"ExactlyTheLimitIsTooSlow", true, 0, 1.0f,
                                                     false},
                                           CheckCase{"NoNetwork", false, 130, 1.0f, false},
                                           CheckCase{"AnsweredTooLate", true, 130, 0.01f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConnectivityCheck, ARequestDuringACheckGetsThatChecksAnswer) {
    TestWorld world;
    auto& check = world.Create("InternetConnectivity").Add<InternetConnectivity>();
    Answer first, second;
    check.CheckInternetConnection(Note(first));
    // One frame takes the check under way without finishing it. The ASSERT after it makes sure the
    // second request really overlaps the first; otherwise the test would only show two separate
    // checks.
    world.Frames(1);
    ASSERT_TRUE(check.busy);
    check.CheckInternetConnection(Note(second));
    world.Seconds(0.5);
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 1);
    EXPECT_TRUE(second.reachable);
    // A new check once it is over answers again.
    Answer third;
    check.CheckInternetConnection(Note(third));
    world.Seconds(0.5);
    EXPECT_EQ(third.calls, 1);
    // The new check answers its own caller only: a callback left over from the first check would
    // raise this to 2.
    EXPECT_EQ(first.calls, 1);
}

// A scene with a rewarded offer ("Sticker3") whose request waits for the check.
struct OfferWorld {
    // Declared first because members are initialised in this order and the references below are
    // all made from it.
    TestWorld world;
    AdsManager& ads = world.Create("AdsManager").Add<AdsManager>();
    InternetConnectivity& check = world.Create("InternetConnectivity").Add<InternetConnectivity>();
    WatchVideo& video = world.Create("WatchVideo").Add<WatchVideo>();
    SceneObject& offer = world.Create("Sticker3");

    OfferWorld() {
        world.Frames(1);  // WatchVideo starts
        // This pointer is static and outlives a single world, so each OfferWorld sets it to its
        // own object. That object's name ends the placement, as in "_reward_Sticker3".
        WatchVideo::callBackObject = &offer;
    }
    // Keeps the order of the log and any repeats, so two requests for the same placement show up
    // as two equal entries.
    std::vector<std::string> Requests() {
        std::vector<std::string> out;
        for (const AdRecord& r : world.engine().System<AdLog>().Records())
            if (r.action == "request") out.push_back(r.placement);
        return out;
    }
    std::string Placement() { return world.engine().Scenes().ActiveName() + "_reward_Sticker3"; }
};

// The check only delays the request and does not veto it: both rounds expect the same single
// placement, whether the answer is true or false.
TEST(RewardedRequest, WaitsForTheCheckWhenItIsSwitchedOnWhateverItSays) {
    for (bool reachable : {true, false}) {
        SCOPED_TRACE(reachable ? "reachable" : "not reachable");
        OfferWorld w;
        w.check.CanCheckInterConnection = true;
        // An echo of 0 ms is not below a limit of 0, so the answer is false although the device
        // has a network.
        if (!reachable) w.check.ping = 0;  // every echo is too slow
        w.video.CallRewardedAd();
        // The check does not answer inside the call, so nothing may have gone out yet.
        EXPECT_TRUE(w.Requests().empty());
        w.world.Seconds(0.5);
        EXPECT_EQ(w.Requests(), std::vector<std::string>{w.Placement()});
    }
}

// The second call arrives while the check is busy and joins it. Both callbacks must run when it
// ends, hence the same placement twice; a replaced callback would leave one entry.
TEST(RewardedRequest, TwoRequestsWithinOneCheckBothGoAhead) {
    OfferWorld w;
    w.check.CanCheckInterConnection = true;
    w.video.CallRewardedAd();
    w.world.Frames(1);
    w.video.CallRewardedAd();
    w.world.Seconds(0.5);
    EXPECT_EQ(w.Requests(), (std::vector<std::string>{w.Placement(), w.Placement()}));
}

TEST(RewardedRequest, GoesAtOnceWithTheCheckSwitchedOff) {
    OfferWorld w;
    w.video.CallRewardedAd();
    EXPECT_EQ(w.Requests(), std::vector<std::string>{w.Placement()});
    // The request did not just overtake a check: none was started.
    EXPECT_FALSE(w.check.busy);
}

// The review event is counted on FirebaseInitialize's channel, so that component is part of the
// world although no test reads the `firebase` member.
struct ReviewWorld {
    TestWorld world;
    FirebaseInitialize& firebase = world.Create("FirebaseInitialize").Add<FirebaseInitialize>();
    InAppReview& review = world.Create("InAppReview").Add<InAppReview>();
    int Asked() { return world.engine().System<SystemDialogs>().ReviewRequests(); }
};

// What a review answer leaves behind: the value under the store key and the number of review
// events. Only "rate" changes either of them; "dismiss" leaves both at 0, so the player can be
// asked again.
struct ReviewCase {
    const char* answer;  // `ads review ...`
    int stored;
    int events;
};

class ReviewTest : public ::testing::TestWithParam<ReviewCase> {};

// The two waits close in on the one-second delay. The block still stands about 0.8 s after the
// dialog has ended and is gone at about 1.2 s, whichever answer was given.
TEST_P(ReviewTest, BlocksTheAppOpenAdvertUntilASecondAfterTheDialogEnds) {
    ReviewWorld w;
    w.world.engine().System<SimulationSettings>().SetAds("review", GetParam().answer);
    InAppReview::ShowInGameRating();
    // The block is up as soon as the call returns, before any frame has run.
    EXPECT_TRUE(AdmobAdsManager::blockAppOpen);
    w.world.Frames(2);  // the dialog answers
    EXPECT_FALSE(w.review.Asking());
    EXPECT_EQ(w.world.store().GetInt(InAppReview::kStoreKey), GetParam().stored);
    EXPECT_EQ(w.world.EventCount(InAppReview::kEvent, FirebaseInitialize::kChannel),
              GetParam().events);
    w.world.Seconds(0.8);
    EXPECT_TRUE(AdmobAdsManager::blockAppOpen);
    w.world.Seconds(0.4);
    EXPECT_FALSE(AdmobAdsManager::blockAppOpen);
}

INSTANTIATE_TEST_SUITE_P(Table, ReviewTest,
                         ::testing::Values(ReviewCase{"rate", 1, 1}, ReviewCase{"dismiss", 0, 0}),
                         [](const auto& info) { return std::string(info.param.answer); });

// Four calls lead to two dialogs: the dismissed one, then one shared by the two calls made back to
// back. The last call finds the stored 1 and asks nothing, so the count stays at 2.
TEST(InAppReview, AskedUntilOneReviewGoesThroughAndNeverAfter) {
    ReviewWorld w;
    auto& settings = w.world.engine().System<SimulationSettings>();
    settings.SetAds("review", "dismiss");
    InAppReview::ShowInGameRating();
    // Long enough for the dialog to answer and for the one-second block after it to end, so the
    // next call starts afresh.
    w.world.Seconds(1.5);
    settings.SetAds("review", "rate");
    InAppReview::ShowInGameRating();
    InAppReview::ShowInGameRating();  // while the dialog is up: the same dialog
    w.world.Seconds(1.5);
    EXPECT_EQ(w.Asked(), 2);
    InAppReview::ShowInGameRating();
    w.world.Seconds(1.5);
    EXPECT_EQ(w.Asked(), 2);
    EXPECT_FALSE(AdmobAdsManager::blockAppOpen);
    EXPECT_EQ(w.world.EventCount(InAppReview::kEvent), 1);
    EXPECT_EQ(w.world.store().GetInt(InAppReview::kStoreKey), 1);
}

TEST(CameraButton, LiftsTheBlockAfterTheReturnItWasSetForOnly) {
    TestWorld world;
    auto& button = world.Create("CameraBtn").Add<adblockOnCameraBtnClick>();
    world.Frames(1);
    ASSERT_TRUE(button.CallOperation("OnClickAddBlockOnCamera"));
    EXPECT_TRUE(AdmobAdsManager::blockAppOpen);
    // Losing and regaining focus stands for the trip to the camera and back; the delay is counted
    // from the return.
    world.engine().SendFocus(false);
    world.engine().SendFocus(true);
    // Together with the next wait this brackets the delay: still blocked 1.8 s after the return,
    // lifted by 2.2 s.
    world.Seconds(1.8);
    EXPECT_TRUE(AdmobAdsManager::blockAppOpen);
    world.Seconds(0.4);
    EXPECT_FALSE(AdmobAdsManager::blockAppOpen);
    // A block of something else is no longer this button's to lift.
    AdmobAdsManager::blockAppOpen = true;
    world.engine().SendFocus(false);
    world.engine().SendFocus(true);
    // Longer than the 2.2 s within which the first return lifted its block, so a button that
    // reacted to every return would be caught.
    world.Seconds(3);
    EXPECT_TRUE(AdmobAdsManager::blockAppOpen);
}

// The question counts up to level 32 and only while the permission is not granted. Level 33 is the
// first without it, and 0 must not pass for an old version although it is below 33.
TEST(CameraButton, OldAndroidVersionsCountTheStoragePermissionQuestion) {
    struct Case {
        int apiLevel;
        bool granted;
        bool expected;
    };
    for (const Case& c : {Case{32, false, true}, Case{32, true, false}, Case{33, false, false},
                          Case{0, false, false}}) {
        SCOPED_TRACE(c.apiLevel);
        TestWorld world;
        auto& button = world.Create("PhotoBtn").Add<adblockOnCameraBtnClick2>();
        // Both values are set before the first frame, after which the result is read.
        button.androidApiLevel = c.apiLevel;
        button.storagePermissionGranted = c.granted;
        world.Frames(1);
        EXPECT_EQ(button.permissionRequested, c.expected);
    }
}

TEST(InternetConnectionChecker, ShowsItsPanelOnlyWithoutANetworkAndSendsToTheWifiSettings) {
    for (bool network : {true, false}) {
        SCOPED_TRACE(network ? "network" : "no network");
        TestWorld world;
        world.engine().System<DeviceQueries>().SetInternetReachable(network);
        auto& checker = world.Create("Checker").Add<InternetConnectionChecker>();
        SceneObject& panel = world.Create("NoInternet");
        panel.SetActive(false);
        checker.noInternetPanel = &panel;
        // The static and the member query must agree with the device; the panel is looked at after
        // both have run.
        EXPECT_EQ(InternetConnectionChecker::CheckInternetConnection(), network);
        EXPECT_EQ(checker.IsInternetAvailable(), network);
        EXPECT_EQ(panel.ActiveSelf(), !network);
        // Opening the settings leaves the panel hidden in both rounds, whether it was showing or
        // not, and is counted even when there is a network.
        ASSERT_TRUE(checker.CallOperation("OpenWifiSettings"));
        EXPECT_FALSE(panel.ActiveSelf());
        EXPECT_EQ(checker.wifiSettingsOpened, 1);
        EXPECT_TRUE(world.Errors().empty());
    }
}

TEST(ScreenEvents, SendTheActiveScenesStartAndEndPairs) {
    TestWorld world;
    world.Create("FirebaseInitialize").Add<FirebaseInitialize>();
    world.RegisterEmptyScenes({"ModeSelection"});
    // The event names come from the active scene, so it is loaded before the screen object is
    // made.
    world.engine().Scenes().Load("ModeSelection");
    world.Frames(1);
    SceneObject& screen = world.Create("Panel");
    screen.Add<FIrebaseEvent>();
    // Hiding the object sends the end pair; the start pair needs no more than adding the
    // component, as no frame runs in between.
    screen.SetActive(false);
    std::vector<std::string> sent;
    for (const AnalyticsEvent& e : world.engine().System<AnalyticsLog>().Events())
        if (e.name != FirebaseInitialize::kLoginEvent) sent.push_back(e.channel + " " + e.name);
    // The comparison covers order and letter case: the "gameanalytics" channel gets the scene name
    // in lower case, while its end suffix keeps the capital E.
    EXPECT_EQ(sent, (std::vector<std::string>{
                        "firebase ModeSelection_Start", "gameanalytics modeselection_start",
                        "firebase ModeSelection_End", "gameanalytics modeselection_End"}));
}

TEST(FirebaseInitialize, StaysSilentForTheRunWhenItsDependenciesAreMissing) {
    TestWorld world;
    auto& firebase = world.Create("FirebaseInitialize").Add<FirebaseInitialize>();
    // Adding the component has already initialised it here, so the flag is taken back by hand
    // before the failed result is handed in.
    firebase.firebaseInitialized = false;
    firebase.OnDependencyChecked(DependencyStatus::UnavailableMissing);
    EXPECT_FALSE(firebase.firebaseInitialized);
    ASSERT_EQ(world.Errors().size(), 1u);
    EXPECT_NE(world.Errors()[0].find("UnavailableMissing"), std::string::npos);
    // With the flag still false the event is dropped, not merely reported as an error.
    firebase.LogEventGame("Home_Start");
    EXPECT_EQ(world.EventCount("Home_Start"), 0);
}

TEST(FirebaseInitialize, UserPropertiesFollowTheFamilySetting) {
    for (bool family : {false, true}) {
        TestWorld world;
        // Made before FirebaseInitialize, which reads the family setting as it is added: the
        // properties are checked below without a frame in between.
        world.Create("AdmobAdsManager").Add<AdmobAdsManager>().FamilyAds = family;
        auto& firebase = world.Create("FirebaseInitialize").Add<FirebaseInitialize>();
        EXPECT_TRUE(firebase.firebaseInitialized);
        EXPECT_EQ(firebase.userProperties[FirebaseInitialize::kAdPersonalization],
                  family ? "false" : "true");
        EXPECT_EQ(firebase.userProperties[FirebaseInitialize::kSignUpMethod], "Google");
        EXPECT_EQ(world.EventCount(FirebaseInitialize::kLoginEvent), 1);
        firebase.CustomAdEvent("Mediation_", "Home");
        // The prefix brings its own underscore and the call adds another, hence two in the name.
        EXPECT_EQ(world.EventCount("Mediation__Home"), 1);
    }
}

TEST(GameAnalytics, AdvertEventsCarryTheirPlacementTrimmedInLowerCase) {
    TestWorld world;
    GameAnalytics::NewAdEvent(GAAdAction::RewardReceived, GAAdType::RewardedVideo, "admob",
                              "  LevelScene_reward_doublecoins ");
    // The event just sent is the last in the log, so earlier entries would not disturb the check.
    const AnalyticsEvent& e = world.engine().System<AnalyticsLog>().Events().back();
    EXPECT_EQ(e.channel, GameAnalytics::kChannel);
    EXPECT_EQ(e.name, GameAnalytics::kAdEvent);
    EXPECT_EQ(e.params, (EventParams{{"action", "rewardreceived"},
                                     {"format", "rewardedvideo"},
                                     {"network", "admob"},
                                     {"placement", "levelscene_reward_doublecoins"}}));
}

}  // namespace
}  // namespace cs
