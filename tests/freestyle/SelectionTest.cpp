// The free style choice screen as the game builds it: what it asks for when it opens, the mode
// and case buttons' store writes and reports, the select button's departure by mode, the way
// back, the how-to panel, and stored choices that have no button.
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "ads/GameAnalytics.h"
#include "economy/BuyitemsFromCoins.h"
#include "freestyle/FreeStyleSelection.h"
#include "freestyle/SelectionMarks.h"
#include "freestyle/SetThePrefabs.h"
#include "menus/MenuWorld.h"
#include "menus/loadingScene.h"
#include "platform/services/AdLog.h"
#include "platform/ui/Button.h"
#include "scenes/freestyle/SelectionScene.h"
#include "state/GameManager.h"

namespace cs {
namespace {

// Plays the choice screen through taps and reads the outcome from the store, the marks on the
// buttons, the scene loads and the ad and event records. SelectionWorld registers the screen but
// loads it only in Open(), so a test writes its stored choices first, opens the screen, taps and
// runs a frame before checking. The store carries the choices: the mode, the case and one key for
// each bought case. The tests of the locked cases find a card and its parts through Locked() and
// compare them before and after a purchase.
class SelectionWorld : public MenuWorld {
public:
    // The two scenes the select button leads to are registered empty, so a departure can be
    // followed without building them.
    SelectionWorld() {
        RegisterEmptyScenes({"freeStyleGameplay", "PatCutScene"});
        engine().Scenes().Register("FreeStyleSelection", BuildFreeStyleSelection);
    }
    void Open() {
        engine().Scenes().Load("FreeStyleSelection");
        Frames(2);
    }
    // True as soon as one request matches both kind and placement; it does not tell how many there
    // were.
    bool Requested(const std::string& kind, const std::string& placement) {
        for (const AdRecord& record : engine().System<AdLog>().Records())
            if (record.action == "request" && record.kind == kind && record.placement == placement)
                return true;
        return false;
    }
    // The button the mark sits on.
    std::string MarkedBy(const char* mark) {
        // The mark is a child of the chosen button, so its parent's name tells the choice. A mark
        // that is missing or hidden, itself or through a parent, gives an empty name, which
        // matches no button.
        SceneObject* ring = Select(std::string("name:") + mark);
        if (!ring || !ring->ActiveInHierarchy()) return "";
        Transform* on = ring->GetTransform().Parent();
        return on ? on->Object().Name() : "";
    }
};

TEST(FreeStyleSelectionScreen, OpensWithBothBannersAndAsksForARating) {
    SelectionWorld world;
    world.Open();
    EXPECT_TRUE(world.AdCalled("ShowBannerBottom"));
    EXPECT_TRUE(world.AdCalled("ShowBannerTop"));
    // Showing the bottom banner here goes with forbidding its hiding, the reverse of what the
    // gameplay scene ends with.
    EXPECT_FALSE(AdsManager::Instance->CanBannerHideBottom());
    EXPECT_TRUE(world.Requested("review", "FreeStyleSelection"));
    EXPECT_EQ(world.MarkedBy("ModeMark"), "SprayMode") << "a fresh store: the first of each";
    EXPECT_EQ(world.MarkedBy("CaseMark"), "Case0");
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

TEST(FreeStyleSelectionScreen, ModeButtonsStoreTheModeAndOnlySprayAndGlitterAreReported) {
    struct Case {
        const char* button;
        int mode;
        const char* event;  // "" for none
    };
    // The empty event of the pattern mode equals neither reported name, so the loop below expects
    // none of either for it.
    const Case cases[] = {
        {"SprayMode", 0, "FreeStyleSelection_Spray"},
        {"GlitterMode", 1, "FreeStyleSelection_Glitter"},
        {"PatternMode", 2, ""},
    };
    for (const Case& testCase : cases) {
        SelectionWorld world;
        // Gives 1, 0 and 1 for modes 0, 1 and 2, so the stored mode differs from the one about to
        // be tapped and a tap that wrote nothing would fail.
        world.store().SetInt("ModeNumber", 1 - testCase.mode % 2);  // something else first
        world.Open();
        ASSERT_TRUE(world.Tap(std::string("name:") + testCase.button)) << testCase.button;
        world.Frames(1);
        EXPECT_EQ(world.store().GetInt("ModeNumber"), testCase.mode) << testCase.button;
        EXPECT_EQ(world.MarkedBy("ModeMark"), testCase.button);
        // Both events are counted for every button, which catches a button that reports the other
        // mode as well as one that reports nothing.
        for (const char* reported : {"FreeStyleSelection_Spray", "FreeStyleSelection_Glitter"}) {
            const int want = std::string(reported) == testCase.event ? 1 : 0;
            EXPECT_EQ(world.EventCount(reported, "firebase"), want) << testCase.button;
            // The same event goes to the second service under its lower-case name.
            EXPECT_EQ(world.EventCount(LowerCase(reported), "gameanalytics"), want)
                << testCase.button;
        }
    }
}

TEST(FreeStyleSelectionScreen, CaseButtonsStoreTheirNumber) {
    SelectionWorld world;
    // The coin-locked cases 4 and 5 bought in an earlier run.
    world.store().SetInt("Case4", 1);
    world.store().SetInt("Case5", 1);
    world.Open();
    // Each number differs from the one before it, and the first from the 0 of a fresh store, so
    // every tap has to write.
    for (int number : {4, 1, 5}) {
        ASSERT_TRUE(world.Tap("name:Case" + std::to_string(number)));
        world.Frames(1);
        EXPECT_EQ(world.store().GetInt("CaseNumber"), number);
        EXPECT_EQ(world.MarkedBy("CaseMark"), "Case" + std::to_string(number));
    }
}

TEST(FreeStyleSelectionScreen, SelectLeavesForThePatternSceneOnlyInModeTwo) {
    struct Case {
        int mode;
        const char* scene;
    };
    const Case cases[] = {{0, "freeStyleGameplay"}, {1, "freeStyleGameplay"}, {2, "PatCutScene"}};
    for (const Case& testCase : cases) {
        SelectionWorld world;
        world.store().SetInt("ModeNumber", testCase.mode);
        world.Open();
        // Opening the screen was itself a load; with the list cleared, the comparison below allows
        // exactly one load, the departure.
        world.loads.clear();
        ASSERT_TRUE(world.Tap("op:SelectScene"));
        world.Frames(1);
        EXPECT_EQ(world.loads, std::vector<std::string>{testCase.scene})
            << "mode " << testCase.mode << ": straight there, not through Loading";
        // The destination is stored even though the loading screen is passed by.
        EXPECT_EQ(loadingScene::sceneToBeLoad, testCase.scene);
        EXPECT_TRUE(world.AdCalled(std::string("ShowInterstitialFixedInGame ") + testCase.scene));
        EXPECT_TRUE(world.Requested("interstitial", testCase.scene));
        EXPECT_EQ(world.EventCount("FreeStyleSelection_Select_cover", "firebase"), 1);
        EXPECT_EQ(world.EventCount("freestyleselection_select_cover", "gameanalytics"), 1);
    }
}

TEST(FreeStyleSelectionScreen, BackGoesToTheModeChoiceThroughLoading) {
    SelectionWorld world;
    world.Open();
    world.loads.clear();
    ASSERT_TRUE(world.Tap("op:Modebutton"));
    world.Frames(1);
    EXPECT_EQ(world.store().GetInt("FirstTime"), 1);
    // Unlike the select button, the way back loads Loading and leaves the real destination in this
    // static.
    EXPECT_EQ(loadingScene::sceneToBeLoad, "ModeSelection");
    EXPECT_EQ(world.LastLoad(), "Loading");
}

TEST(FreeStyleSelectionScreen, TheHowToCardShrinksAwayThenItsBackdropGoes) {
    SelectionWorld world;
    world.Open();
    ASSERT_TRUE(world.Tap("name:HowToButton"));
    world.Seconds(0.5);
    // Both are looked up while the panel is up and kept, so the same objects can be examined once
    // the backdrop is off.
    SceneObject* backdrop = world.Select("name:HowTo");
    SceneObject* card = world.Select("name:HowToCard");
    ASSERT_NE(backdrop, nullptr);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(world.Tap("op:scalezero"));
    // After 0.2 s the backdrop must still be there; at 0.35 s in all it must be gone and the card
    // shrunk to nothing, so the backdrop does not vanish from behind a visible card.
    world.Seconds(0.2);
    EXPECT_TRUE(backdrop->ActiveSelf()) << "the card is still shrinking";
    world.Seconds(0.15);
    EXPECT_FALSE(backdrop->ActiveSelf());
    EXPECT_NEAR(card->GetTransform().LocalScale().x, 0, 1e-4f);
}

TEST(FreeStyleSelectionScreen, AStoredChoiceWithNoButtonFallsBackToTheFirstAndSaysWhich) {
    struct Case {
        const char* key;
        int stored;
        const char* mark;
        const char* first;
    };
    const Case cases[] = {
        {"ModeNumber", 7, "ModeMark", "SprayMode"},
        {"CaseNumber", 99, "CaseMark", "Case0"},
        {"CaseNumber", -1, "CaseMark", "Case0"},
    };
    // One bad key for each world, so exactly one error is expected, and it must name the key and
    // the number, as in "CaseNumber 99".
    for (const Case& testCase : cases) {
        SelectionWorld world;
        world.store().SetInt(testCase.key, testCase.stored);
        world.Open();
        const std::string what = std::string(testCase.key) + " " + std::to_string(testCase.stored);
        ASSERT_EQ(world.Errors().size(), 1u) << what;
        EXPECT_NE(world.Errors()[0].find(what), std::string::npos) << world.Errors()[0];
        // The store itself is put back to 0, not just the mark, so the bad number is not there for
        // the next reader.
        EXPECT_EQ(world.store().GetInt(testCase.key), 0) << what;
        EXPECT_EQ(world.MarkedBy(testCase.mark), testCase.first) << what;
    }
}

// ---------------------------------------------------------------- the coin-locked cases

struct LockedCase {
    // These lead into the world's scene and stay null where nothing was found; a card that is not
    // for sale has no lock. Active states are read through them later, so one lookup serves before
    // and after a purchase.
    SceneObject* card = nullptr;
    SceneObject* lock = nullptr;
    SceneObject* glow = nullptr;  // the card's first child
    // Needs a card, so the tests check or rely on the lookup having found one before asking.
    bool Pressable() const { return card->Get<Button>()->Enabled(); }
};

LockedCase Locked(SelectionWorld& world, int number) {
    LockedCase found;
    const std::string name = "Case" + std::to_string(number);
    found.card = world.Select("name:" + name);
    if (!found.card) return found;
    // The glow is found by position and the lock by name, so the card's first child must remain
    // the glow.
    found.glow = found.card->Child(0);
    for (Transform* child : found.card->GetTransform().Children())
        if (child->Object().Name() == name + "Lock") found.lock = &child->Object();
    return found;
}

TEST(FreeStyleSelectionLocks, OnlyCasesFourAndFiveAreLockedAndTakeNoChoice) {
    SelectionWorld world;
    world.Open();
    for (int number = 0; number < 6; ++number) {
        LockedCase shown = Locked(world, number);
        ASSERT_NE(shown.card, nullptr) << number;
        // A locked case must show it in three ways together: it has the buying component, its lock
        // is visible and its button is off. The cases below 4 must show none of them.
        const bool locked = number >= 4;
        EXPECT_EQ(shown.card->Get<BuyitemsFromCoins>() != nullptr, locked) << number;
        EXPECT_EQ(shown.lock != nullptr && shown.lock->ActiveInHierarchy(), locked) << number;
        EXPECT_EQ(shown.Pressable(), !locked) << number;
    }
    // The tap finds the card although its button is off, so the unchanged 0 shows that the press
    // was refused.
    ASSERT_TRUE(world.Tap("name:Case5"));
    world.Frames(1);
    EXPECT_EQ(world.store().GetInt("CaseNumber"), 0) << "a locked case is not chosen";
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

TEST(FreeStyleSelectionLocks, ThePriceBuysTheCaseOnlyWithEnoughCoinsAndRevealsItsGlow) {
    struct Case {
        int number, coins;
        bool bought;
        int left;
    };
    // Case 5 costs 600 and case 4 costs 300: 600 leaves 0 and 1000 leaves 700, while 599 and 299
    // are one coin short and must stay untouched.
    for (const Case& c : {Case{5, 600, true, 0}, Case{5, 599, false, 599}, Case{4, 1000, true, 700},
                          Case{4, 299, false, 299}}) {
        SelectionWorld world;
        world.Open();
        world.store().SetInt("coins", c.coins);  // the saved balance is what is spent
        const std::string name = "Case" + std::to_string(c.number);
        LockedCase shown = Locked(world, c.number);
        ASSERT_NE(shown.glow, nullptr);
        // Hidden before the purchase, so that finding it active afterwards is owed to the
        // purchase.
        EXPECT_FALSE(shown.glow->ActiveSelf());
        ASSERT_TRUE(world.Tap("name:" + name + "Price")) << name;
        world.Frames(1);
        EXPECT_EQ(GameManager::Instance->Coins(), c.left) << name << " with " << c.coins;
        EXPECT_EQ(world.store().GetInt(name), c.bought ? 1 : 0);
        EXPECT_EQ(shown.glow->ActiveSelf(), c.bought);
        EXPECT_EQ(shown.lock->ActiveSelf(), !c.bought);
        EXPECT_EQ(shown.Pressable(), c.bought);
        EXPECT_EQ(world.store().GetInt("CaseNumber"), 0) << "buying does not choose the case";
        // A tap on the bought card must now choose it, which shows that the button works again and
        // not merely that the lock is gone.
        if (c.bought) {
            ASSERT_TRUE(world.Tap("name:" + name));
            world.Frames(1);
            EXPECT_EQ(world.store().GetInt("CaseNumber"), c.number);
        }
        EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
    }
}

TEST(FreeStyleSelectionLocks, ACaseBoughtBeforeOpensFreeWithoutTheGlow) {
    SelectionWorld world;
    world.store().SetInt("Case4", 1);
    world.Open();
    // Saved and running balance are set alike, so that a charge for the case already owned would
    // show up as less than 500.
    world.store().SetInt("coins", 500);
    GameManager::Instance->SetCoins(500);
    LockedCase shown = Locked(world, 4);
    ASSERT_NE(shown.card, nullptr);
    EXPECT_TRUE(shown.Pressable());
    EXPECT_FALSE(shown.lock->ActiveSelf());
    EXPECT_FALSE(shown.glow->ActiveSelf()) << "the glow greets a purchase, not a later visit";
    EXPECT_EQ(GameManager::Instance->Coins(), 500);
    // Each case has its own key, so owning case 4 must leave case 5 locked.
    EXPECT_TRUE(Locked(world, 5).lock->ActiveSelf());
}

}  // namespace
}  // namespace cs
