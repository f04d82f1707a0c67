// The free style choice screen as the game builds it: what it asks for when it opens, the mode
// and case buttons' store writes and reports, the select button's departure by mode, the way
// back, the how-to panel, and stored choices that have no button.
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "ads/GameAnalytics.h"
#include "freestyle/FreeStyleSelection.h"
#include "freestyle/SelectionMarks.h"
#include "freestyle/SetThePrefabs.h"
#include "menus/MenuWorld.h"
#include "menus/loadingScene.h"
#include "platform/services/AdLog.h"
#include "scenes/freestyle/SelectionScene.h"

namespace cs {
namespace {

class SelectionWorld : public MenuWorld {
public:
    SelectionWorld() {
        RegisterEmptyScenes({"freeStyleGameplay", "PatCutScene"});
        engine().Scenes().Register("FreeStyleSelection", BuildFreeStyleSelection);
    }
    void Open() {
        engine().Scenes().Load("FreeStyleSelection");
        Frames(2);
    }
    bool Requested(const std::string& kind, const std::string& placement) {
        for (const AdRecord& record : engine().System<AdLog>().Records())
            if (record.action == "request" && record.kind == kind && record.placement == placement)
                return true;
        return false;
    }
    // The button the mark sits on.
    std::string MarkedBy(const char* mark) {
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
    const Case cases[] = {
        {"SprayMode", 0, "FreeStyleSelection_Spray"},
        {"GlitterMode", 1, "FreeStyleSelection_Glitter"},
        {"PatternMode", 2, ""},
    };
    for (const Case& testCase : cases) {
        SelectionWorld world;
        world.store().SetInt("ModeNumber", 1 - testCase.mode % 2);  // something else first
        world.Open();
        ASSERT_TRUE(world.Tap(std::string("name:") + testCase.button)) << testCase.button;
        world.Frames(1);
        EXPECT_EQ(world.store().GetInt("ModeNumber"), testCase.mode) << testCase.button;
        EXPECT_EQ(world.MarkedBy("ModeMark"), testCase.button);
        for (const char* reported : {"FreeStyleSelection_Spray", "FreeStyleSelection_Glitter"}) {
            const int want = std::string(reported) == testCase.event ? 1 : 0;
            EXPECT_EQ(world.EventCount(reported, "firebase"), want) << testCase.button;
            EXPECT_EQ(world.EventCount(LowerCase(reported), "gameanalytics"), want)
                << testCase.button;
        }
    }
}

TEST(FreeStyleSelectionScreen, CaseButtonsStoreTheirNumber) {
    SelectionWorld world;
    world.Open();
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
        world.loads.clear();
        ASSERT_TRUE(world.Tap("op:SelectScene"));
        world.Frames(1);
        EXPECT_EQ(world.loads, std::vector<std::string>{testCase.scene})
            << "mode " << testCase.mode << ": straight there, not through Loading";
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
    EXPECT_EQ(loadingScene::sceneToBeLoad, "ModeSelection");
    EXPECT_EQ(world.LastLoad(), "Loading");
}

TEST(FreeStyleSelectionScreen, TheHowToCardShrinksAwayThenItsBackdropGoes) {
    SelectionWorld world;
    world.Open();
    ASSERT_TRUE(world.Tap("name:HowToButton"));
    world.Seconds(0.5);
    SceneObject* backdrop = world.Select("name:HowTo");
    SceneObject* card = world.Select("name:HowToCard");
    ASSERT_NE(backdrop, nullptr);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(world.Tap("op:scalezero"));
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
    for (const Case& testCase : cases) {
        SelectionWorld world;
        world.store().SetInt(testCase.key, testCase.stored);
        world.Open();
        const std::string what = std::string(testCase.key) + " " + std::to_string(testCase.stored);
        ASSERT_EQ(world.Errors().size(), 1u) << what;
        EXPECT_NE(world.Errors()[0].find(what), std::string::npos) << world.Errors()[0];
        EXPECT_EQ(world.store().GetInt(testCase.key), 0) << what;
        EXPECT_EQ(world.MarkedBy(testCase.mark), testCase.first) << what;
    }
}

}  // namespace
}  // namespace cs
