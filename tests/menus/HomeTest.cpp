// Home: the first visit, the mute toggle and its pictures, the privacy notice, and the ways
// out (play after a short wait, the shop), with the screen's events and banners.
#include <gtest/gtest.h>

#include <string>

#include "MenuWorld.h"
#include "menus/Home.h"
#include "menus/loadingScene.h"
#include "platform/core/Transform.h"

namespace cs {
namespace {

// Builds a bare Home scene, drives it with frames, waits and operations called by name, then
// checks what it leaves behind: stored keys, master volume, shown objects, events, banner calls
// and the next scene. OpenHome does the wiring and returns handles to the parts, which the tests
// read afterwards. Keys that steer the opening must be in the store before OpenHome, because it
// already runs a frame. A way out is checked through two values together: the last scene loaded,
// which is the loading screen, and the destination that screen has been given.
struct HomeScene {
    Handle<Home> home;
    Handle<SceneObject> set1, set2, soundOn, soundOff, setting, settingbg;
    Handle<AudioSource> settingAudio;
};

HomeScene OpenHome(MenuWorld& w) {
    HomeScene s;
    // The fields are filled in the same callback that adds the component, so Home finds its
    // references set when the frame below runs.
    w.OpenScene("Home", [&] {
        Home& home = w.Create("Home").Add<Home>();
        s.home = &home;
        home.Set1 = s.set1 = &w.Create("Set1");
        home.Set2 = s.set2 = &w.Create("Set2");
        home.soundOnBtn = s.soundOn = &w.Create("SoundOn");
        home.soundOffBtn = s.soundOff = &w.Create("SoundOff");
        home.setting = s.setting = &w.Create("Setting");
        // The card is a child of the settings object: shrinking it leaves the parent's own active
        // flag alone, so the closing test can check size and visibility separately.
        home.settingbg = s.settingbg = &w.Create("SettingCard", s.setting.Get());
        home.settingAudio = s.settingAudio = &w.Source("SettingAudio");
    });
    // One frame lets the opening work finish, so tests can check its results straight after
    // OpenHome.
    w.Frames(1);
    return s;
}

float Volume(MenuWorld& w) {
    return w.engine().System<AudioSystem>().MasterVolume();
}

struct VisitCase {
    const char* name;
    int startedBefore;  // "isGameStartsFirstTime"
    // 1 means muted, whatever the key's name suggests: the rows holding 1 expect volume 0 and the
    // sound-off picture.
    int muted;          // "isGameSoundOn"
    // Stays 0 on later visits because the test never stores Level1 and a key that was not written
    // reads as 0.
    int level1After;
    bool audible;
};

void PrintTo(const VisitCase& c, std::ostream* os) {
    *os << c.name;
}

class HomeVisit : public ::testing::TestWithParam<VisitCase> {};

// The mute block runs after the first-visit block, so the mute key always has the last word.
TEST_P(HomeVisit, UnlocksLevelOneOnlyTheFirstTimeAndEndsAsTheMuteKeySays) {
    const VisitCase& c = GetParam();
    MenuWorld w;
    w.store().SetInt("isGameStartsFirstTime", c.startedBefore);
    w.store().SetInt("isGameSoundOn", c.muted);
    // Starts the volume at the opposite of the expected result, so a pass proves the screen set
    // it: a row that expects 1 begins at 0.
    w.engine().System<AudioSystem>().SetMasterVolume(c.audible ? 0.0f : 1.0f);

    HomeScene s = OpenHome(w);

    EXPECT_EQ(w.store().GetInt("Level1"), c.level1After);
    // Holds for each row: a first visit writes the 1, a later visit had it stored before opening.
    EXPECT_EQ(w.store().GetInt("isGameStartsFirstTime"), 1);
    EXPECT_FLOAT_EQ(Volume(w), c.audible ? 1.0f : 0.0f);
    EXPECT_EQ(s.soundOn->ActiveSelf(), c.audible);
    EXPECT_EQ(s.soundOff->ActiveSelf(), !c.audible);
}

INSTANTIATE_TEST_SUITE_P(Visits, HomeVisit,
                         ::testing::Values(VisitCase{"FirstVisit", 0, 0, 1, true},
                                           VisitCase{"FirstVisitMuted", 0, 1, 1, false},
                                           VisitCase{"LaterVisitMuted", 1, 1, 0, false},
                                           VisitCase{"LaterVisit", 1, 0, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PrivacyCase {
    int accepted;
    // Notice and buttons are separate flags because they are not plain opposites: the value 7
    // expects both to be shown.
    bool notice, buttons;
};

class HomePrivacy : public ::testing::TestWithParam<PrivacyCase> {};

TEST_P(HomePrivacy, ShowsTheNoticeUntilItIsAccepted) {
    MenuWorld w;
    w.store().SetInt("PrivacyPolicyAccapt", GetParam().accepted);
    HomeScene s = OpenHome(w);
    EXPECT_EQ(s.set1->ActiveSelf(), GetParam().notice);
    EXPECT_EQ(s.set2->ActiveSelf(), GetParam().buttons);
}

// Any other value leaves both as the scene made them (shown).
INSTANTIATE_TEST_SUITE_P(Keys, HomePrivacy,
                         ::testing::Values(PrivacyCase{0, true, false}, PrivacyCase{1, false, true},
                                           PrivacyCase{7, true, true}),
                         [](const auto& info) {
                             // Gives names such as Accapt7; GoogleTest accepts letters and digits
                             // here, and each name must differ from the others.
                             return "Accapt" + std::to_string(info.param.accepted);
                         });

TEST(Home, StartsWithItsEventAndBannersAndEndsWithItsEvent) {
    MenuWorld w;
    // Raised first so that the false expected below can come from nothing but opening the screen.
    AdsManager::Instance->SetCanBannerHideBottom(true);
    HomeScene s = OpenHome(w);

    EXPECT_EQ(Home::instance.Get(), s.home.Get());
    EXPECT_EQ(w.EventCount("Home_Start", "firebase"), 1);
    EXPECT_EQ(w.EventCount("home_start", "gameanalytics"), 1);
    EXPECT_FALSE(AdsManager::Instance->CanBannerHideBottom());
    EXPECT_TRUE(w.AdCalled("ShowBannerBottom"));
    EXPECT_TRUE(w.AdCalled("ShowBannerTop"));

    // Leaving is what sends the end events and clears the static instance; the load needs the
    // following frame to take effect.
    w.engine().Scenes().Load("Shop");
    w.Frames(1);
    EXPECT_EQ(w.EventCount("Home_End", "firebase"), 1);
    EXPECT_EQ(w.EventCount("home_end", "gameanalytics"), 1);
    EXPECT_FALSE(Home::instance);
}

TEST(Home, PlayWaitsAFifthOfASecondThenLeavesForModeSelectionThroughLoading) {
    MenuWorld w;
    HomeScene s = OpenHome(w);
    ASSERT_TRUE(s.home->CallOperation("movetonext"));
    // 0.15 s is still inside the 0.2 s wait, so the last load is Home's own and the play event has
    // not been sent. The next 0.1 s brings the total to 0.25 s, past the wait.
    w.Seconds(0.15);
    EXPECT_EQ(w.LastLoad(), "Home");
    EXPECT_EQ(w.EventCount("Home_Play"), 0);

    w.Seconds(0.1);
    EXPECT_EQ(w.LastLoad(), "Loading");
    EXPECT_EQ(loadingScene::sceneToBeLoad, "ModeSelection");
    // This way out sets the key to 1, while ToMode, which has the same destination, leaves it at
    // 0.
    EXPECT_EQ(w.store().GetInt("ShowLoading"), 1);
    EXPECT_EQ(w.EventCount("Home_Play", "firebase"), 1);
    EXPECT_EQ(w.EventCount("home_play", "gameanalytics"), 1);
}

TEST(Home, TheShopButtonTapsAndLeavesForTheShopThroughLoading) {
    MenuWorld w;
    HomeScene s = OpenHome(w);
    ASSERT_TRUE(s.home->CallOperation("movetoShop"));
    // Read before another frame runs, so the tap sound has to start inside the call itself.
    EXPECT_TRUE(SoundManager::instance->tapAudio->IsPlaying());
    w.Frames(1);
    EXPECT_EQ(w.LastLoad(), "Loading");
    EXPECT_EQ(loadingScene::sceneToBeLoad, "Shop");
    EXPECT_EQ(w.EventCount("Home_Shop_btn_click", "firebase"), 1);
    EXPECT_EQ(w.EventCount("home_shop_btn_click", "gameanalytics"), 1);
}

TEST(Home, TheSoundButtonMutesAndUnmutesForThisRun) {
    MenuWorld w;
    HomeScene s = OpenHome(w);

    // The first call takes the key from 0 to 1 and the volume from 1 to 0; the second call
    // reverses both, and the two pictures swap each time.
    s.home->CallOperation("soundBtnFun");
    EXPECT_EQ(w.store().GetInt("isGameSoundOn"), 1);
    EXPECT_FLOAT_EQ(Volume(w), 0);
    EXPECT_FALSE(s.soundOn->ActiveSelf());
    EXPECT_TRUE(s.soundOff->ActiveSelf());

    s.home->CallOperation("soundBtnFun");
    EXPECT_EQ(w.store().GetInt("isGameSoundOn"), 0);
    EXPECT_FLOAT_EQ(Volume(w), 1);
    EXPECT_TRUE(s.soundOn->ActiveSelf());
    EXPECT_FALSE(s.soundOff->ActiveSelf());
}

TEST(Home, ClosingTheSettingsShrinksItsCardThenHidesIt) {
    MenuWorld w;
    HomeScene s = OpenHome(w);
    s.home->CallOperation("scalezero");
    EXPECT_TRUE(s.settingAudio->IsPlaying());

    // After 0.2 s the card must still have some size and its parent must still be shown. The
    // further 0.15 s makes 0.35 s, by which time the shrink has ended and the parent is hidden.
    w.Seconds(0.2);
    EXPECT_GT(s.settingbg->GetTransform().LocalScale().x, 0.0f);
    EXPECT_TRUE(s.setting->ActiveSelf());
    w.Seconds(0.15);
    EXPECT_FLOAT_EQ(s.settingbg->GetTransform().LocalScale().x, 0.0f);
    EXPECT_FALSE(s.setting->ActiveSelf());
}

TEST(Home, ToModeLeavesForModeSelectionAtOnce) {
    MenuWorld w;
    HomeScene s = OpenHome(w);
    s.home->CallOperation("ToMode");
    // A single frame is enough because this operation has no wait, unlike movetonext.
    w.Frames(1);
    EXPECT_EQ(w.LastLoad(), "Loading");
    EXPECT_EQ(loadingScene::sceneToBeLoad, "ModeSelection");
    EXPECT_EQ(w.store().GetInt("ShowLoading"), 0);
}

}  // namespace
}  // namespace cs
