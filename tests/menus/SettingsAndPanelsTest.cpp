// The settings menu (switches, the turning menu button, our web pages), the popup panels,
// the input gate of an open panel, the exit panel behind the back key, and the object that
// keeps the screen awake.
#include <gtest/gtest.h>

#include <string>

#include "MenuWorld.h"
#include "ads/VideoPanals.h"
#include "menus/DontDestroyScript.h"
#include "menus/Home.h"
#include "menus/MainMenuBtn.h"
#include "menus/MenuMusic.h"
#include "menus/PanalBehaviour.h"
#include "menus/WebAddresses.h"
#include "platform/input/Input.h"
#include "platform/services/UrlService.h"
#include "platform/ui/Button.h"

namespace cs {
namespace {

// Drives the menu behaviours as a player would and reads back what changed. An Open helper builds
// a scene inside the callback it hands to OpenScene, wires the behaviour's fields to fresh
// objects, runs one frame and returns handles. Tests press buttons mainly through CallOperation,
// which takes a method's name as a string, then check active flags, stored keys, transforms,
// logged events and opened pages. Time is stepped with Frames and Seconds, so an animation is
// looked at shortly before and after its end. Keys that a behaviour reads at start must be stored
// before its scene opens.
struct SettingsMenu {
    Handle<MainMenuBtn> menu;
    Handle<SceneObject> entries, policy, rate;
    Handle<Button> button;
    Handle<SceneObject> soundOn, soundOff, musicOn, musicOff, vibOn, vibOff;
    Handle<AudioSource> click;
};

// The MenuWorld has to exist first, because the music source comes from SoundManager::instance. A
// test that needs a certain starting state writes the switch keys before calling this.
SettingsMenu OpenSettings(MenuWorld& w) {
    SettingsMenu s;
    w.OpenScene("Home", [&] {
        MainMenuBtn& menu = w.Create("Settings").Add<MainMenuBtn>();
        s.menu = &menu;
        menu.MenuButton = s.button = &w.Create("MenuButton").Add<Button>();
        menu.MenuBtns = s.entries = &w.Create("MenuBtns");
        // Hidden from the start, so the first MenuBtn call opens the menu and the second one
        // closes it.
        s.entries->SetActive(false);
        menu.PolicyButton = s.policy = &w.Create("Policy", s.entries.Get());
        menu.RateButton = s.rate = &w.Create("Rate", s.entries.Get());
        // Both offsets differ from 0 on purpose: if closing never moved the entries, they would
        // still be at -150 and -300 and the check for y 0 would fail.
        s.policy->GetTransform().SetLocalPosition({0, -150, 0});
        s.rate->GetTransform().SetLocalPosition({0, -300, 0});
        // Both pictures of a switch begin active. A key value the menu does not recognise
        // therefore leaves the pair showing together, which the test with value 5 relies on.
        menu.SoundOn = s.soundOn = &w.Create("SoundOn");
        menu.SoundOff = s.soundOff = &w.Create("SoundOff");
        menu.MusicOn = s.musicOn = &w.Create("MusicOn");
        menu.MusicOff = s.musicOff = &w.Create("MusicOff");
        menu.ViberationOn = s.vibOn = &w.Create("VibOn");
        menu.ViberationOff = s.vibOff = &w.Create("VibOff");
        menu.BTN = s.click = &w.Source("Click");
        // The menu gets the very source that SoundManager plays, so a stop made through the menu
        // shows up when a test asks sounds.BG.
        menu.BG = SoundManager::instance->BG.Get();
    });
    // The switches are set from their keys by the end of this frame; the tests compare the
    // pictures right after the helper returns.
    w.Frames(1);
    return s;
}

// Exactly one picture may show. The second check uses the negated flag, so a pair that is both
// visible or both hidden fails one of the two lines.
void ExpectSwitch(const Handle<SceneObject>& on, const Handle<SceneObject>& off, bool onShown,
                  const char* what) {
    EXPECT_EQ(on->ActiveSelf(), onShown) << what;
    EXPECT_EQ(off->ActiveSelf(), !onShown) << what;
}

// The keys count "off": 1 shows the Off picture and 0 the On picture. Viboff holds 5, which is
// neither, so both of its pictures stay as they were created.
TEST(SettingsMenu, OpensWithEachSwitchAsItsKeySaysAndLeavesOddValuesAlone) {
    MenuWorld w;
    w.store().SetInt("Soundoff", 1);
    w.store().SetInt("Musicoff", 0);
    w.store().SetInt("Viboff", 5);
    SettingsMenu s = OpenSettings(w);
    ExpectSwitch(s.soundOn, s.soundOff, false, "sound");
    ExpectSwitch(s.musicOn, s.musicOff, true, "music");
    EXPECT_TRUE(s.vibOn->ActiveSelf());
    EXPECT_TRUE(s.vibOff->ActiveSelf());
}

// One press: the method to call by name, the key it writes, and the value that key must hold
// afterwards (1 for off, 0 for on).
struct SwitchCase {
    const char* operation;
    const char* key;
    int value;
};

class SettingsSwitch : public ::testing::TestWithParam<SwitchCase> {};

// Pressing a switch's On picture turns the thing off (key 1) and shows its Off picture.
TEST_P(SettingsSwitch, WritesItsKeyAndSwapsItsPictures) {
    const SwitchCase& c = GetParam();
    MenuWorld w;
    // Starts from the opposite value, so a press that writes nothing fails. For SoundOnfunction
    // the key begins at 1 - 1 = 0 and has to become 1.
    w.store().SetInt(c.key, 1 - c.value);
    SettingsMenu s = OpenSettings(w);

    ASSERT_TRUE(s.menu->CallOperation(c.operation));
    EXPECT_EQ(w.store().GetInt(c.key), c.value);
    const std::string key = c.key;
    // The On picture is expected exactly when the key ends at 0. After MusicOfffunction, for
    // example, the value is 0 and MusicOn shows again.
    if (key == "Soundoff") ExpectSwitch(s.soundOn, s.soundOff, c.value == 0, c.key);
    if (key == "Musicoff") ExpectSwitch(s.musicOn, s.musicOff, c.value == 0, c.key);
    if (key == "Viboff") ExpectSwitch(s.vibOn, s.vibOff, c.value == 0, c.key);
}

// A method is called after the picture pressed, not after the result, which is why the On
// functions go with 1 and the Off functions with 0. The operation also becomes the test's name
// suffix, so it must stay unique and free of spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Switches, SettingsSwitch,
                         ::testing::Values(SwitchCase{"SoundOnfunction", "Soundoff", 1},
                                           SwitchCase{"SoundOfffunction", "Soundoff", 0},
                                           SwitchCase{"MusicOnfunction", "Musicoff", 1},
                                           SwitchCase{"MusicOfffunction", "Musicoff", 0},
                                           SwitchCase{"VibOnfunction", "Viboff", 1},
                                           SwitchCase{"VibOfffunction", "Viboff", 0}),
                         [](const auto& info) { return std::string(info.param.operation); });

TEST(SettingsMenu, MusicOffStopsTheMusicAtOnceAndMusicOnDoesNotRestartIt) {
    MenuWorld w;
    SettingsMenu s = OpenSettings(w);
    SoundManager& sounds = *SoundManager::instance;
    // Music has to be playing before the switch is pressed, or the check that it stopped would
    // prove nothing.
    sounds.PlayBGMusic(sounds.BG.Get());
    ASSERT_TRUE(sounds.BG->IsPlaying());

    // No frame runs between this call and the check, so the stop has to happen inside the call
    // itself.
    s.menu->MusicOnfunction();
    EXPECT_FALSE(sounds.BG->IsPlaying());
    s.menu->MusicOfffunction();
    // Half a second passes to catch a restart that comes late instead of at once.
    w.Seconds(0.5);
    EXPECT_FALSE(sounds.BG->IsPlaying());
    sounds.PlayBGMusic(sounds.BG.Get());
    EXPECT_TRUE(sounds.BG->IsPlaying()) << "the next menu that asks plays it again";
}

// The times bracket the two turns: opening ends between 0.5 and 0.65 seconds after the press,
// closing between 0.2 and 0.35. Changing either duration in the menu means moving these waits too.
TEST(SettingsMenu, TheMenuButtonTurnsOpensAndTakesNoPressesWhileItTurns) {
    MenuWorld w;
    SettingsMenu s = OpenSettings(w);
    ASSERT_TRUE(s.menu->CallOperation("MenuBtn"));
    // The entries appear within the press itself, before a frame has run, while the button is
    // locked at the same moment.
    EXPECT_TRUE(s.entries->ActiveSelf());
    EXPECT_FALSE(s.button->Interactable());
    w.Seconds(0.5);
    EXPECT_FALSE(s.button->Interactable());
    w.Seconds(0.15);
    EXPECT_TRUE(s.button->Interactable());
    EXPECT_NEAR(s.button->GetTransform().LocalRotation(), MainMenuBtn::kOpenTurn, 1e-3f);

    // Pressed again only after the button has become interactable, so this call begins a closing
    // turn from the fully open state.
    s.menu->MenuBtn();
    EXPECT_FALSE(s.button->Interactable());
    w.Seconds(0.2);
    EXPECT_TRUE(s.entries->ActiveSelf()) << "closes when the entries are home";
    w.Seconds(0.15);
    EXPECT_FALSE(s.entries->ActiveSelf());
    EXPECT_TRUE(s.button->Interactable());
    EXPECT_NEAR(s.button->GetTransform().LocalRotation(), 0, 1e-3f);
    // EXPECT_FLOAT_EQ leaves practically no slack around 0, so the slide must finish on its end
    // value; stopping a little short fails here, unlike the rotation check with its 0.001
    // tolerance.
    EXPECT_FLOAT_EQ(s.policy->GetTransform().LocalPosition().y, 0);
    EXPECT_FLOAT_EQ(s.rate->GetTransform().LocalPosition().y, 0);
}

TEST(SettingsMenu, RateAndPrivacyClickAndOpenOurPages) {
    MenuWorld w;
    SettingsMenu s = OpenSettings(w);
    ASSERT_TRUE(s.menu->CallOperation("RateUs"));
    EXPECT_TRUE(s.click->IsPlaying());
    // The same press is logged to both services under names that differ in capitals, so the two
    // spellings have to be kept apart.
    EXPECT_EQ(w.EventCount("Home_Rateus", "firebase"), 1);
    EXPECT_EQ(w.EventCount("home_rateus", "gameanalytics"), 1);
    ASSERT_TRUE(s.menu->CallOperation("VisitPrivacy"));
    const auto& opened = w.engine().System<UrlService>().Opened();
    // An ASSERT, because the next lines index the list; going on with fewer than two entries would
    // read past its end. The order follows the calls: store page first, policy second.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], kStorePageUrl);
    EXPECT_EQ(opened[1], kPrivacyPolicyUrl);
    // front() is evaluated only when the check fails, that is when the list has an entry, so an
    // empty list is never asked for its first element.
    EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
}

// ---------------------------------------------------------------- popup panels

struct Popup {
    Handle<PanalBehaviour> panel;
    Handle<SceneObject> backdrop, card;
    // Home, set1 and set2 stay empty handles when the popup is opened in a scene other than
    // "Home".
    Handle<Home> home;
    Handle<SceneObject> set1, set2;
};

// A popup in "Home" (with a Home whose notice and buttons it switches), or in another scene.
Popup OpenPopup(MenuWorld& w, const char* scene = "Home") {
    Popup p;
    w.OpenScene(scene, [&] {
        // Wrapped in std::string to compare the characters; == on two const char pointers would
        // compare addresses.
        if (std::string(scene) == "Home") {
            Home& home = w.Create("Home").Add<Home>();
            p.home = &home;
            home.Set1 = p.set1 = &w.Create("Set1");
            home.Set2 = p.set2 = &w.Create("Set2");
            home.soundOnBtn = &w.Create("SoundOn");
            home.soundOffBtn = &w.Create("SoundOff");
        }
        // The behaviour sits on the backdrop and the card is its child, so hiding the backdrop
        // takes the card and the behaviour's own object along. The object's name, "Privacy", is
        // what the error test searches for.
        p.backdrop = &w.Create("Privacy");
        p.card = &w.Create("PrivacyCard", p.backdrop.Get());
        PanalBehaviour& panel = p.backdrop->Add<PanalBehaviour>();
        panel.panal = p.card.Get();
        panel.panalbg = p.backdrop.Get();
        p.panel = &panel;
    });
    w.Frames(1);
    return p;
}

// The backdrop has to outlast the shrinking card: it still shows after 0.1 seconds, and by 0.2 the
// card's scale is 0 and the backdrop is hidden.
TEST(PopupPanel, CloseShrinksTheCardThenHidesTheBackdrop) {
    MenuWorld w;
    Popup p = OpenPopup(w);
    ASSERT_TRUE(p.panel->CallOperation("CloseBtn"));
    EXPECT_TRUE(SoundManager::instance->pop_up_close->IsPlaying());
    w.Seconds(0.1);
    EXPECT_TRUE(p.backdrop->ActiveSelf());
    w.Seconds(0.1);
    EXPECT_FLOAT_EQ(p.card->GetTransform().LocalScale().x, 0);
    EXPECT_FALSE(p.backdrop->ActiveSelf());
}

TEST(PopupPanel, AcceptingThePrivacyNoticeStoresItAndHomeShowsItsButtons) {
    MenuWorld w;
    Popup p = OpenPopup(w);
    ASSERT_TRUE(p.set1->ActiveSelf());
    ASSERT_TRUE(p.panel->CallOperation("AccaptPrivacy"));
    EXPECT_EQ(w.store().GetInt("PrivacyPolicyAccapt"), 1);
    // Checked before time moves on, so Home swaps its button sets inside the press and does not
    // wait for the popup to finish closing.
    EXPECT_FALSE(p.set1->ActiveSelf());
    EXPECT_TRUE(p.set2->ActiveSelf());
    w.Seconds(0.2);
    EXPECT_FALSE(p.backdrop->ActiveSelf());
}

// With no Home to tell, the acceptance must still be stored and the popup must still close. The
// missing Home is reported in exactly one error, which quotes the panel's object name.
TEST(PopupPanel, AcceptingWithoutHomeStoresItClosesAndNamesThePanel) {
    MenuWorld w;
    Popup p = OpenPopup(w, "Shop");
    p.panel->AccaptPrivacy();
    EXPECT_EQ(w.store().GetInt("PrivacyPolicyAccapt"), 1);
    ASSERT_EQ(w.Errors().size(), 1u);
    EXPECT_NE(w.Errors()[0].find("'Privacy'"), std::string::npos) << w.Errors()[0];
    w.Seconds(0.2);
    EXPECT_FALSE(p.backdrop->ActiveSelf());
}

TEST(PopupPanel, ReadingThePolicyClosesAndOpensIt) {
    MenuWorld w;
    Popup p = OpenPopup(w);
    ASSERT_TRUE(p.panel->CallOperation("VisitPrivacy"));
    const auto& opened = w.engine().System<UrlService>().Opened();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], kPrivacyPolicyUrl);
    // Opening the policy page does not count as accepting it, so the key keeps reading 0.
    EXPECT_EQ(w.store().GetInt("PrivacyPolicyAccapt"), 0);
    w.Seconds(0.2);
    EXPECT_FALSE(p.backdrop->ActiveSelf());
}

TEST(PanalOpen, ClosesTheInputGateWhileItsObjectShows) {
    MenuWorld w;
    SceneObject& panel = w.Create("Panel");
    // Hidden before the behaviour is added, so the later SetActive(true) is the change that closes
    // the gate and touch can first be checked as true.
    panel.SetActive(false);
    panel.Add<PanalOpen>();
    ASSERT_TRUE(VideoPanals::touch);
    panel.SetActive(true);
    EXPECT_FALSE(VideoPanals::touch);
    panel.SetActive(false);
    EXPECT_TRUE(VideoPanals::touch);
}

// ---------------------------------------------------------------- the exit panel

struct ExitPanel {
    Handle<PanalToUse> panel;
    Handle<SceneObject> exit, card;
};

// Exit begins hidden with the card as its child, so a test that finds it active knows that the
// back key showed it.
ExitPanel OpenExitPanel(MenuWorld& w) {
    ExitPanel e;
    w.OpenScene("ModeSelection", [&] {
        PanalToUse& panel = w.Create("Panels").Add<PanalToUse>();
        e.panel = &panel;
        panel.exit = e.exit = &w.Create("Exit");
        panel.exitpanal = e.card = &w.Create("ExitCard", e.exit.Get());
        e.exit->SetActive(false);
    });
    w.Frames(1);
    return e;
}

TEST(ExitPanel, TheBackKeyShowsItOnRelease) {
    MenuWorld w;
    ExitPanel e = OpenExitPanel(w);
    EXPECT_EQ(PanalToUse::instance.Get(), e.panel.Get());
    // Holding the key over two frames and releasing it separately tells a reaction to the release
    // from one to the press.
    w.input().SetBackKey(true);
    w.Frames(2);
    EXPECT_FALSE(e.exit->ActiveSelf()) << "not while the key is held";
    w.input().SetBackKey(false);
    w.Frames(1);
    EXPECT_TRUE(e.exit->ActiveSelf());
}

TEST(ExitPanel, NoShrinksAndHidesItAndYesQuits) {
    MenuWorld w;
    ExitPanel e = OpenExitPanel(w);
    // Three frames leave room for the whole press and release, after which the panel shows.
    w.input().PressBack();
    w.Frames(3);
    ASSERT_TRUE(e.exit->ActiveSelf());

    ASSERT_TRUE(e.panel->CallOperation("scalezero"));
    // The shrink and the hiding both end within 0.2 seconds, and saying no must not leave a quit
    // request behind.
    w.Seconds(0.2);
    EXPECT_FLOAT_EQ(e.card->GetTransform().LocalScale().x, 0);
    EXPECT_FALSE(e.exit->ActiveSelf());
    EXPECT_FALSE(w.engine().QuitRequested());

    // Saying yes takes two calls: ExitPanal hides the card, and ExitGame makes the request that
    // QuitRequested reports.
    ASSERT_TRUE(e.panel->CallOperation("ExitPanal"));
    EXPECT_FALSE(e.card->ActiveSelf());
    ASSERT_TRUE(e.panel->CallOperation("ExitGame"));
    EXPECT_TRUE(w.engine().QuitRequested());
}

// ---------------------------------------------------------------- DontDestroyScript

TEST(DontDestroyScript, OnceStartedItsObjectOutlivesTheSceneAndTheScreenStaysAwake) {
    MenuWorld w;
    // Sleep is allowed at first, so finding it forbidden later is the keeper's doing.
    ASSERT_TRUE(w.engine().ScreenSleepAllowed());
    Handle<DontDestroyScript> keeper;
    Handle<AudioSource> tap;
    w.OpenScene("Home", [&] {
        keeper = &w.Create("Keeper").Add<DontDestroyScript>();
        keeper->tapSound = tap = &w.Source("Tap");
        // As a child of the keeper, the tap sound goes with it through the scene change and can
        // still be played afterwards.
        tap->GetTransform().SetParent(&keeper->GetTransform());
    });
    // This frame must come before the load, since the object is kept only once its behaviour has
    // started.
    w.Frames(1);
    EXPECT_FALSE(w.engine().ScreenSleepAllowed());

    w.engine().Scenes().Load("ModeSelection");
    w.Frames(2);
    // A handle tests false once its object is gone, so this is the check that the keeper survived
    // the load.
    ASSERT_TRUE(keeper);
    ASSERT_TRUE(keeper->CallOperation("playTabSound"));
    EXPECT_TRUE(tap->IsPlaying());
}

// ---------------------------------------------------------------- the menu music

struct MusicCase {
    const char* name;
    int musicOff;
    bool plays;
};

class MenuTune : public ::testing::TestWithParam<MusicCase> {};

// The first menu starts it (unless switched off); no later menu starts it again, not even
// after the music switch stopped it or turned back on.
TEST_P(MenuTune, OnlyTheFirstMenuOfTheRunStartsIt) {
    MenuWorld w;
    w.store().SetInt("Musicoff", GetParam().musicOff);
    // The source belongs to SoundManager and not to either scene, so the reference is used across
    // both openings.
    AudioSource& music = *SoundManager::instance->BG;
    w.OpenScene("Home", [&] { w.Create("Music").Add<MenuMusic>(); });
    w.Frames(1);
    EXPECT_EQ(music.IsPlaying(), GetParam().plays);

    // Stopping the source and setting the key to 0 removes the other reasons for silence. In the
    // MusicOff case the first menu played nothing, yet it used up the one start, so the second
    // menu stays silent there too.
    music.Stop();
    w.store().SetInt("Musicoff", 0);
    w.OpenScene("ModeSelection", [&] { w.Create("Music").Add<MenuMusic>(); });
    w.Frames(1);
    EXPECT_FALSE(music.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Switch, MenuTune,
                         ::testing::Values(MusicCase{"MusicOn", 0, true},
                                           MusicCase{"MusicOff", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cs
