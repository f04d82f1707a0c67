// The idle interstitial and the in-game countdown: when the digits show, when the request goes
// out and under which name, what a touch does to them, and one countdown at a time.
#include <gtest/gtest.h>

#include <memory>

#include "ads/AddTimerScripts.h"
#include "ads/AdmobAdsManager.h"
#include "ads/AdsManager.h"
#include "platform/services/AdLog.h"
#include "platform/services/SimulationSettings.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

// A scene with the facade and a timer whose two panels each hold a digit image.
struct TimerScene {
    TestWorld world;
    AdsManager* ads = nullptr;
    AddTimerScripts* timer = nullptr;
    SceneObject* idlePanel = nullptr;
    SceneObject* fixedPanel = nullptr;
    UiImage* idleDigit = nullptr;
    UiImage* fixedDigit = nullptr;

    // `noFill`: neither network ever fills an interstitial.
    explicit TimerScene(bool interval = true, bool noFill = false) {
        if (noFill) world.engine().System<SimulationSettings>().SetAds("interstitial", "none");
        MakeAdmobAdsManager(world.engine());
        ads = &world.Create("AdsManager").Add<AdsManager>();
        world.Frames(2);  // past AdMob's consent; the facade's interval timer starts
        EXPECT_TRUE(AdmobAdsManager::Ready());
        // The interval is the facade's; these tests open or close it themselves, so its own
        // timer must not run out while they look.
        ads->AdsTimerThreshold = 1000000;
        AdsManager::ShowAd = interval;
        SceneObject& holder = world.Create("AddTimerScripts");
        timer = &holder.Add<AddTimerScripts>();
        idlePanel = &world.Create("AdsCountDownTimer", &holder);
        fixedPanel = &world.Create("AdsCountDownTimerFixed", &holder);
        idlePanel->SetActive(false);
        fixedPanel->SetActive(false);
        idleDigit = &world.Create("NumberImage").Add<UiImage>();
        fixedDigit = &world.Create("NumberImageFixed").Add<UiImage>();
        timer->AdsCountDownTimer = idlePanel;
        timer->AdsCountDownTimerFixed = fixedPanel;
        timer->NumberImage = idleDigit;
        timer->NumberImageFixed = fixedDigit;
        for (const char* digit : {"0", "1", "2"}) {
            auto sprite = std::make_shared<Sprite>();
            sprite->name = digit;
            timer->spNumber.push_back(sprite);
        }
    }

    // The digit an image shows ("" for none), "-" while its panel is hidden.
    static std::string Shown(const SceneObject* panel, const UiImage* image) {
        if (!panel->ActiveSelf()) return "-";
        return image->GetSprite() ? image->GetSprite()->name : "";
    }
    std::string Idle() const { return Shown(idlePanel, idleDigit); }
    std::string Fixed() const { return Shown(fixedPanel, fixedDigit); }

    // The placements of the game's interstitial requests so far.
    std::vector<std::string> Requests() {
        std::vector<std::string> out;
        for (const AdRecord& r : world.engine().System<AdLog>().Records())
            if (r.action == "request" && r.kind == "interstitial") out.push_back(r.placement);
        return out;
    }
    std::string IdlePlacement() {
        return world.engine().Scenes().ActiveName() + AddTimerScripts::kIdleSuffix;
    }
    // AdMob loads an interstitial (asking starts the load).
    void LoadInterstitial() {
        AdmobAdsManager::HasInterstitialAvailable();
        world.Frames(2);
    }
    // Runs until scene time `at` (seconds since the world was made; an advert holds it).
    void RunTo(double at) {
        while (world.engine().GetClock().Now() < at) world.Frames(1);
    }
};

TEST(IdleTimer, CountsDownFromTwentySevenSecondsAndAsksAtThirty) {
    TimerScene scene;
    std::vector<std::string> seen;
    for (double at : {26.5, 27.5, 28.5, 29.5, 29.95}) {
        scene.RunTo(at);
        seen.push_back(scene.Idle());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"-", "2", "1", "0", "0"}));
    EXPECT_TRUE(scene.Requests().empty());
    scene.RunTo(30.2);
    EXPECT_EQ(scene.Idle(), "-");
    EXPECT_EQ(scene.Requests(), std::vector<std::string>{scene.IdlePlacement()});
    // The request starts the next idle period: nothing more for another 27 s.
    EXPECT_GT(scene.timer->interactionTimer, AddTimerScripts::kIdleSeconds - 0.5f);
    scene.RunTo(50);
    EXPECT_EQ(scene.Requests().size(), 1u);
    EXPECT_EQ(scene.Idle(), "-");
    EXPECT_TRUE(scene.world.Errors().empty());
}

TEST(IdleTimer, ATouchDuringTheCountdownHidesItAndStartsThirtySecondsAgain) {
    TimerScene scene;
    scene.RunTo(28.2);
    ASSERT_EQ(scene.Idle(), "1");
    scene.world.TapAt({0, 0, 0});
    EXPECT_EQ(scene.Idle(), "-");
    EXPECT_FALSE(scene.timer->isCountingDown);
    scene.RunTo(40);
    EXPECT_TRUE(scene.Requests().empty());
    EXPECT_EQ(scene.Idle(), "-");
    // Counted from the tap: digits again 27 s after it.
    scene.RunTo(28.3 + 27.5);
    EXPECT_EQ(scene.Idle(), "2");
}

TEST(IdleTimer, AFingerHeldDownKeepsTheFullIdleTime) {
    TimerScene scene;
    scene.world.PressAt({0, 0, 0});
    scene.RunTo(40);
    EXPECT_FLOAT_EQ(scene.timer->interactionTimer, AddTimerScripts::kIdleSeconds);
    EXPECT_EQ(scene.Idle(), "-");
    scene.world.Release();
    scene.RunTo(40 + 26.5);
    EXPECT_EQ(scene.Idle(), "-");
    scene.RunTo(40 + 27.5);
    EXPECT_EQ(scene.Idle(), "2");
    EXPECT_TRUE(scene.Requests().empty());
}

TEST(IdleTimer, TheSpaceBarCountsAsATouch) {
    TimerScene scene;
    scene.RunTo(28.2);
    ASSERT_EQ(scene.Idle(), "1");
    scene.world.input().PressSpace();
    scene.world.Frames(1);
    EXPECT_EQ(scene.Idle(), "-");
    EXPECT_FALSE(scene.timer->isCountingDown);
    // Held down, it keeps the wait full like a finger.
    scene.world.input().SetSpaceKey(true);
    scene.RunTo(60);
    EXPECT_FLOAT_EQ(scene.timer->interactionTimer, AddTimerScripts::kIdleSeconds);
    EXPECT_TRUE(scene.Requests().empty());
}

TEST(IdleTimer, WaitsArmedUntilTheIntervalAllowsAnAdvert) {
    TimerScene scene(false);
    scene.RunTo(35);
    EXPECT_TRUE(scene.timer->isCountingDown);
    EXPECT_EQ(scene.Idle(), "-");
    AdsManager::ShowAd = true;
    scene.RunTo(35.5);
    EXPECT_EQ(scene.Idle(), "2");
    scene.RunTo(38.2);
    EXPECT_EQ(scene.Requests(), std::vector<std::string>{scene.IdlePlacement()});
}

TEST(IdleTimer, NoAdvertWhenTheIntervalClosesDuringTheCountdown) {
    TimerScene scene;
    scene.RunTo(28.5);
    AdsManager::ShowAd = false;
    scene.RunTo(45);
    EXPECT_TRUE(scene.Requests().empty());
    // Armed, but it does not count down again until a touch.
    EXPECT_TRUE(scene.timer->isCountingDown);
    EXPECT_FALSE(scene.timer->TimeTocalledAds);
    AdsManager::ShowAd = true;
    scene.RunTo(50);
    EXPECT_EQ(scene.Idle(), "-");
    EXPECT_TRUE(scene.Requests().empty());
}

struct RefusalCase {
    const char* name;
    bool interval;
    bool noFill;  // neither network fills an interstitial
};

class InGameCountdownRefused : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(InGameCountdownRefused, AnswersFalseAndShowsNothing) {
    TimerScene scene(GetParam().interval, GetParam().noFill);
    scene.LoadInterstitial();
    EXPECT_FALSE(scene.timer->ShowTimerCountDownShort("GlueGunToPhone_end_inter"));
    scene.world.Seconds(3);
    EXPECT_EQ(scene.Fixed(), "-");
    EXPECT_TRUE(scene.Requests().empty());
    EXPECT_EQ(scene.timer->AdPlacemnt, "GlueGunToPhone_end_inter");
}

INSTANTIATE_TEST_SUITE_P(Table, InGameCountdownRefused,
                         ::testing::Values(RefusalCase{"IntervalClosed", false, false},
                                           RefusalCase{"NothingLoaded", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StepCase {
    const char* name;
    bool shortSteps;
    float step;
};

class InGameCountdown : public ::testing::TestWithParam<StepCase> {};

TEST_P(InGameCountdown, ShowsTwoOneZeroThenAsksForItsPlacement) {
    TimerScene scene;
    scene.LoadInterstitial();
    const double start = scene.world.engine().GetClock().Now();
    if (GetParam().shortSteps)
        EXPECT_TRUE(scene.timer->ShowTimerCountDownShort("AccessoriesToPhone_end"));
    else
        scene.timer->ShowTimerCountDown("AccessoriesToPhone_end");
    const float step = GetParam().step;
    std::vector<std::string> seen;
    for (float at : {0.5f * step, 1.5f * step, 2.5f * step}) {
        scene.RunTo(start + at);
        seen.push_back(scene.Fixed());
        EXPECT_TRUE(scene.Requests().empty());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"2", "1", "0"}));
    scene.RunTo(start + 3.2 * step);
    EXPECT_EQ(scene.Fixed(), "-");
    EXPECT_EQ(scene.Requests(), std::vector<std::string>{"AccessoriesToPhone_end"});
    // The idle timer counted on meanwhile.
    EXPECT_LT(scene.timer->interactionTimer, AddTimerScripts::kIdleSeconds - 2);
}

INSTANTIATE_TEST_SUITE_P(
    Table, InGameCountdown,
    ::testing::Values(StepCase{"Short", true, AddTimerScripts::kShortStepSeconds},
                      StepCase{"Long", false, AddTimerScripts::kIdleStepSeconds}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InGameCountdown, TouchesDoNotStopIt) {
    TimerScene scene;
    scene.LoadInterstitial();
    ASSERT_TRUE(scene.timer->ShowTimerCountDownShort("NextStriker_inter_PatCutScene"));
    scene.world.TapAt({0, 0, 0});
    scene.world.Seconds(3);
    EXPECT_EQ(scene.Requests(), std::vector<std::string>{"NextStriker_inter_PatCutScene"});
}

TEST(InGameCountdown, ASecondCallStartsTheOneCountdownOverWithItsPlacement) {
    TimerScene scene;
    scene.LoadInterstitial();
    const double start = scene.world.engine().GetClock().Now();
    ASSERT_TRUE(scene.timer->ShowTimerCountDownShort("first"));
    scene.RunTo(start + 1.2);
    ASSERT_EQ(scene.Fixed(), "1");
    ASSERT_TRUE(scene.timer->ShowTimerCountDownShort("second"));
    // Counted from the second call, at the usual pace, to one request.
    std::vector<std::string> seen;
    for (double at : {0.4, 1.2, 2.0}) {
        scene.RunTo(start + 1.2 + at);
        seen.push_back(scene.Fixed());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"2", "1", "0"}));
    EXPECT_TRUE(scene.Requests().empty());
    scene.RunTo(start + 1.2 + 5);
    EXPECT_EQ(scene.Requests(), std::vector<std::string>{"second"});
}

}  // namespace
}  // namespace cs
