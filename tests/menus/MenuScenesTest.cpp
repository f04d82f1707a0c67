// The real front-door scenes: each builds with every reference it needs, a new player walks
// from the first scene to the chosen level's cut scene by tapping what a player would tap,
// a locked level refuses the tap, the settings menu and the back key work on every menu.
#include <gtest/gtest.h>

#include <string>

#include "MenuWorld.h"
#include "menus/LevelSelection.h"
#include "menus/loadingScene.h"
#include "platform/ui/UiText.h"
#include "scenes/Scenes.h"
#include "state/GameManager.h"

namespace cs {
namespace {

// Puts the game's real scene builders into a MenuWorld and lets the tests tap through them as a
// player would. Open jumps straight to a scene, while Reach runs frames until a scene becomes
// active or its time is up. Tap and Select take the name of an object or of an operation, and a
// Select that returns null serves as the sign that a panel is closed. Much of the walk depends on
// order, since the privacy notice and the loading screen stand between one menu and the next.
class FrontDoor : public MenuWorld {
public:
    FrontDoor() {
        // MenuWorld's constructor has already run and registered empty stages under several of
        // these names, so the real builders have to be registered after it to be the ones opened.
        RegisterAllScenes(engine());
        // Where the menus lead that other scenes fill in; empty stages when not built here.
        for (const char* scene : {"LevelCut", "Shop", "FreeStyleSelection"})
            if (!engine().Scenes().Has(scene)) RegisterEmptyScenes({scene});
    }
    // Runs frames until `scene` is the active one, at most `seconds`; true when it is.
    bool Reach(const std::string& scene, double seconds) {
        for (double t = 0; t < seconds; t += kTestStep) {
            // A scene with another load pending is about to be replaced, so it does not count as
            // reached yet.
            if (engine().Scenes().ActiveName() == scene && !engine().Scenes().LoadPending())
                return true;
            Frames(1);
        }
        return engine().Scenes().ActiveName() == scene;
    }
    void Open(const std::string& scene) {
        engine().Scenes().Load(scene);
        // Two frames leave room for the load and for the start-up work of the new scene.
        Frames(2);
    }
};

class MenuScene : public ::testing::TestWithParam<const char*> {};

TEST_P(MenuScene, BuildsWithEveryReferenceSetAndNothingMissing) {
    FrontDoor w;
    w.Open(GetParam());
    // Runs a few frames more than Open does, so errors raised by the first updates are caught as
    // well as those from building.
    w.Frames(5);
    EXPECT_EQ(w.engine().Scenes().ActiveName(), GetParam());
    EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
}

// The back key opens the exit panel on every one of them; No closes it, Quit quits.
TEST_P(MenuScene, TheBackKeyOpensTheExitPanel) {
    FrontDoor w;
    w.Open(GetParam());
    // Checks that the panel starts closed; without this the later find would not prove that the
    // back key opened it.
    ASSERT_EQ(w.Select("op:ExitGame"), nullptr);
    w.input().PressBack();
    w.Frames(3);
    ASSERT_NE(w.Select("op:ExitGame"), nullptr);
    ASSERT_TRUE(w.Tap("name:ExitNo"));
    // Closing takes a moment, so the panel is looked for again only after a wait.
    w.Seconds(0.3);
    EXPECT_EQ(w.Select("op:ExitGame"), nullptr);
    EXPECT_FALSE(w.engine().QuitRequested());

    // A second press shows that closing the panel with No did not use it up.
    w.input().PressBack();
    w.Seconds(0.4);
    ASSERT_TRUE(w.Tap("op:ExitGame"));
    EXPECT_TRUE(w.engine().QuitRequested());
}

INSTANTIATE_TEST_SUITE_P(Scenes, MenuScene,
                         ::testing::Values("Splash", "Loading", "Home", "ModeSelection",
                                           "LevelSelection"),
                         [](const auto& info) { return std::string(info.param); });

TEST(FrontDoorWalk, ANewPlayerGoesFromTheFirstSceneToTheFirstCustomer) {
    FrontDoor w;
    w.Open("StartingSplash");
    ASSERT_TRUE(w.Reach("Splash", 1));
    ASSERT_TRUE(w.Reach("Home", 3.5));
    EXPECT_EQ(w.store().GetInt("Level1"), 1);
    // The play button cannot be found until the notice is accepted; the tap on it further down
    // works without any wait in between.
    EXPECT_EQ(w.Select("op:movetonext"), nullptr) << "the privacy notice comes first";
    EXPECT_TRUE(SoundManager::instance->BG->IsPlaying()) << "the menu tune started";

    ASSERT_TRUE(w.Tap("op:AccaptPrivacy"));
    EXPECT_EQ(w.store().GetInt("PrivacyPolicyAccapt"), 1);
    ASSERT_TRUE(w.Tap("op:movetonext"));
    // The loading screen has to be caught on the way, because it moves on by itself; the next line
    // then waits for its destination.
    ASSERT_TRUE(w.Reach("Loading", 1));
    ASSERT_TRUE(w.Reach("ModeSelection", 2.5));

    ASSERT_TRUE(w.Tap("op:Levelbutton"));
    ASSERT_TRUE(w.Reach("Loading", 1));
    ASSERT_TRUE(w.Reach("LevelSelection", 2.5));
    w.Frames(2);
    auto* list = w.engine().FindBehaviour<LevelSelection>();
    ASSERT_NE(list, nullptr);
    // With a new player's store only Level1 is unlocked, so its button is the one chosen to bob.
    EXPECT_EQ(list->obj.Get(), w.Select("name:Level1")) << "the open level bobs";

    // Tap succeeds because the button is there to be pressed; the lock shows in the scene staying
    // the same for the next two frames.
    ASSERT_TRUE(w.Tap("name:Level2"));
    w.Frames(2);
    EXPECT_EQ(w.engine().Scenes().ActiveName(), "LevelSelection") << "level 2 is locked";

    ASSERT_TRUE(w.Tap("name:Level1"));
    // The number is stored by the tap itself, before the loading screen appears.
    EXPECT_EQ(w.store().GetInt("LevelNumber"), 1);
    ASSERT_TRUE(w.Reach("Loading", 1));
    ASSERT_TRUE(w.Reach("LevelCut", 2.5));
    EXPECT_EQ(loadingScene::sceneToBeLoad, "LevelCut");
    EXPECT_TRUE(SoundManager::instance->BG->IsPlaying()) << "never restarted, never stopped";
    EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
}

TEST(FrontDoorWalk, TheLoadingScreenHidesTheBannersAndMovesOnWithinTwoSeconds) {
    FrontDoor w;
    // The destination is a static that the loading screen reads, so it is set before that scene
    // opens.
    loadingScene::sceneToBeLoad = "LevelScene";
    w.Open("Loading");
    w.Seconds(0.3);
    EXPECT_TRUE(w.AdCalled("HideBannerBottom"));
    EXPECT_EQ(w.engine().Scenes().ActiveName(), "Loading");
    // 0.3 + 0.6 = 0.9 s, and the screen must still be up. The 1.1 s allowed below brings the total
    // to 2 s.
    w.Seconds(0.6);
    EXPECT_EQ(w.engine().Scenes().ActiveName(), "Loading") << "the presentation plays first";
    EXPECT_TRUE(w.Reach("LevelScene", 1.1));
    // The big banner the loading screen put up (no interstitial was ready) is down again
    // before the next scene: its last hide comes after its last show.
    const std::vector<std::string>& calls = w.AdCalls();
    const auto lastOf = [&](const char* call) {
        // Walks backwards with an unsigned index: the test comes before the decrement, so three
        // calls are visited as 2, 1, 0 and an empty list not at all.
        for (size_t i = calls.size(); i-- > 0;)
            if (calls[i] == call) return static_cast<int>(i);
        // -1 stands for a call that was not made, so the first check below proves the banner was
        // shown before the order of the two is compared.
        return -1;
    };
    EXPECT_GE(lastOf("ShowBigBannnerAll"), 0);
    EXPECT_GT(lastOf("HideBigBannnerAll"), lastOf("ShowBigBannnerAll"));
}

TEST(FrontDoorWalk, TheSettingsMenuOpensAndItsMusicSwitchStopsTheTune) {
    FrontDoor w;
    // The notice counts as accepted beforehand, so Home opens with its buttons ready to tap.
    w.store().SetInt("PrivacyPolicyAccapt", 1);
    w.Open("Home");
    ASSERT_TRUE(SoundManager::instance->BG->IsPlaying());
    ASSERT_EQ(w.Select("op:MusicOnfunction"), nullptr) << "the menu starts closed";

    ASSERT_TRUE(w.Tap("op:MenuBtn"));
    // Lets the menu finish opening before a button inside it is tapped.
    w.Seconds(0.7);
    ASSERT_TRUE(w.Tap("op:MusicOnfunction"));
    EXPECT_EQ(w.store().GetInt("Musicoff"), 1);
    EXPECT_FALSE(SoundManager::instance->BG->IsPlaying());
    ASSERT_TRUE(w.Tap("op:MusicOfffunction"));
    w.Frames(2);
    // The second tap does not bring the tune back, even after two frames.
    EXPECT_FALSE(SoundManager::instance->BG->IsPlaying());

    ASSERT_TRUE(w.Tap("op:RateUs"));
    // The same button opens and closes the menu: this second tap makes RateUs impossible to find
    // after the wait.
    ASSERT_TRUE(w.Tap("op:MenuBtn"));
    w.Seconds(0.4);
    EXPECT_EQ(w.Select("op:RateUs"), nullptr) << "closed again";
    ASSERT_TRUE(w.Tap("op:soundBtnFun"));
    EXPECT_EQ(w.store().GetInt("isGameSoundOn"), 1);
    EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
}

TEST(FrontDoorWalk, HomeOpensTheDailyRewardAndItsCounterFollowsTheBalance) {
    FrontDoor w;
    w.store().SetInt("PrivacyPolicyAccapt", 1);
    w.Open("Home");
    ASSERT_EQ(w.Select("op:CloseDailyReward"), nullptr);
    ASSERT_TRUE(w.Tap("op:OpenDailyReward"));
    w.Frames(1);
    ASSERT_NE(w.Select("op:ClaimDailyReward"), nullptr);
    ASSERT_TRUE(w.Tap("op:CloseDailyReward"));
    EXPECT_EQ(w.Select("op:ClaimDailyReward"), nullptr);

    GameManager::Instance->AddCoins(75);
    // The counter catches up with the balance on the next frame. The player began with no coins,
    // so the 75 added is the whole number shown.
    w.Frames(1);
    SceneObject* number = w.Select("name:Coins");
    ASSERT_NE(number, nullptr);
    UiText* text = number->GetInChildren<UiText>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "75");
}

struct ModeWay {
    const char* selector;
    const char* destination;
};

class ModeSelectionWay : public ::testing::TestWithParam<ModeWay> {};

TEST_P(ModeSelectionWay, LeadsThroughLoadingToItsScene) {
    FrontDoor w;
    w.Open("ModeSelection");
    ASSERT_TRUE(w.Tap(GetParam().selector));
    ASSERT_TRUE(w.Reach("Loading", 1));
    // Uses the real loading screen, so this proves that the destination name handed over leads to
    // a scene that can be opened.
    EXPECT_TRUE(w.Reach(GetParam().destination, 2.5));
}

INSTANTIATE_TEST_SUITE_P(Buttons, ModeSelectionWay,
                         ::testing::Values(ModeWay{"op:homebutton", "Home"},
                                           ModeWay{"op:freestylebutton", "FreeStyleSelection"},
                                           ModeWay{"name:LevelMode", "LevelSelection"}),
                         [](const auto& info) { return std::string(info.param.destination); });

TEST(FrontDoorWalk, TheLevelListNoteOpensAndClosesAgainAndAgain) {
    FrontDoor w;
    w.Open("LevelSelection");
    // The second round matters because closing shrinks the card: opening it again must bring the
    // scale back to 1, not show a card of no size.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(w.Tap("name:VideoLevelsButton"));
        w.Seconds(0.4);
        SceneObject* card = w.Select("name:VideoLevelsCard");
        ASSERT_NE(card, nullptr);
        EXPECT_NEAR(card->GetTransform().LocalScale().x, 1, 1e-3f) << "round " << round;
        ASSERT_TRUE(w.Tap("op:CloseBtn"));
        w.Seconds(0.3);
        EXPECT_EQ(w.Select("name:VideoLevelsCard"), nullptr);
    }
}

}  // namespace
}  // namespace cs
