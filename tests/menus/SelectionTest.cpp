// Mode choice and the level list: where each button leads and what it records, the flags a
// menu clears when it opens, the bob of the current level and the lock pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "MenuWorld.h"
#include "ads/VideoPanals.h"
#include "menus/CutScene.h"
#include "menus/LevelSelection.h"
#include "menus/LevelUnlock.h"
#include "menus/ModeSelection.h"
#include "menus/loadingScene.h"
#include "state/GameManager.h"

namespace cs {
namespace {

// Checks the mode menu, the level list and the lock pictures on small hand-built scenes. The Open
// helpers load a scene whose objects are wired in a callback and run one frame, so whatever
// opening does has happened by the time they return. Flags and statics are first set to the
// opposite of the expected value, which proves that the menu changed them. Leaving is checked as
// the loading screen plus the destination handed to it, and progress is fed in through the stored
// Level keys.
void RaiseRunFlags() {
    GameManager& game = *GameManager::Instance;
    game.SpecialRetrun = true;
    game.RewardedLvl = true;
    game.IsSpecialvlOrRewardedLvl = true;
}

// ---------------------------------------------------------------- ModeSelection

Handle<ModeSelection> OpenModes(MenuWorld& w) {
    Handle<ModeSelection> modes;
    w.OpenScene("ModeSelection", [&] { modes = &w.Create("Modes").Add<ModeSelection>(); });
    w.Frames(1);
    return modes;
}

TEST(ModeSelection, OpeningClearsTheReturnAndRewardedFlagsAndShowsTheBanners) {
    MenuWorld w;
    RaiseRunFlags();
    OpenModes(w);
    EXPECT_FALSE(GameManager::Instance->SpecialRetrun);
    // Two of the three raised flags are checked here; the level list's own test expects the third
    // to be lowered as well.
    EXPECT_FALSE(GameManager::Instance->RewardedLvl);
    EXPECT_TRUE(w.AdCalled("ShowBannerBottom"));
    EXPECT_TRUE(w.AdCalled("ShowBannerTop"));
}

struct ModeButtonCase {
    const char* operation;
    const char* destination;
    const char* event;
    const char* designEvent;
};

class ModeButton : public ::testing::TestWithParam<ModeButtonCase> {};

TEST_P(ModeButton, TapsAndLeavesThroughLoadingWithItsEvents) {
    const ModeButtonCase& c = GetParam();
    MenuWorld w;
    Handle<ModeSelection> modes = OpenModes(w);
    // Raised after the menu has opened, so the false expected below must come from the button and
    // not from the opening.
    VideoPanals::ads = true;

    ASSERT_TRUE(modes->CallOperation(c.operation));
    EXPECT_TRUE(SoundManager::instance->tapAudio->IsPlaying());
    EXPECT_FALSE(VideoPanals::ads);
    EXPECT_EQ(w.EventCount(c.event, "firebase"), 1);
    EXPECT_EQ(w.EventCount(c.designEvent, "gameanalytics"), 1);
    // The sound, flag and events are checked before this frame and the load after it, since the
    // scene changes on the frame that follows the call.
    w.Frames(1);
    EXPECT_EQ(w.LastLoad(), "Loading");
    EXPECT_EQ(loadingScene::sceneToBeLoad, c.destination);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ModeButton,
    ::testing::Values(ModeButtonCase{"homebutton", "Home", "ModeSelection_home_btn_clic",
                                     "modeselection_home_btn_clic"},
                      ModeButtonCase{"freestylebutton", "FreeStyleSelection", "Free_mode_btn_click",
                                     "free_mode_btn_click"},
                      ModeButtonCase{"Levelbutton", "LevelSelection", "Match_mode_btn_click",
                                     "match_mode_btn_click"}),
    [](const auto& info) { return std::string(info.param.operation); });

// ---------------------------------------------------------------- LevelSelection

struct LevelList {
    Handle<LevelSelection> list;
    // Holds the buttons in level order from index 0, so level 3 is buttons[2].
    std::vector<Handle<SceneObject>> buttons;
    Handle<SceneObject> panal, panalbg;
};

// Not zero, so a bob that moved to a fixed height instead of starting from the button's own place
// would be noticed.
constexpr float kButtonY = 100;

LevelList OpenLevels(MenuWorld& w, int count = 5, std::function<void(LevelSelection&)> wire = {}) {
    LevelList s;
    w.OpenScene("LevelSelection", [&] {
        LevelSelection& list = w.Create("Levels").Add<LevelSelection>();
        s.list = &list;
        for (int level = 1; level <= count; ++level) {
            SceneObject& button = w.Create("Level" + std::to_string(level));
            // Each button gets its own x, for example 30 for level 3, so a sideways slip during
            // the bob shows up.
            button.GetTransform().SetLocalPosition({level * 10.0f, kButtonY, 0});
            s.buttons.push_back(&button);
            list.myLevels.push_back(&button);
        }
        list.panalbg = s.panalbg = &w.Create("Backdrop");
        // The card is a child of the backdrop, so the closing test can watch the card's scale and
        // the backdrop's active flag separately.
        list.panal = s.panal = &w.Create("Card", s.panalbg.Get());
        // Runs last but still inside the scene's build, so a test can add to or replace the wiring
        // before the first frame. An empty function is skipped.
        if (wire) wire(list);
    });
    w.Frames(1);
    return s;
}

struct HighlightCase {
    const char* name;
    std::vector<int> unlocked;  // levels whose key is 1
    int bobbing;                // 0: none
};

void PrintTo(const HighlightCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelHighlight : public ::testing::TestWithParam<HighlightCase> {};

TEST_P(LevelHighlight, BobsTheLastButtonOfTheUnbrokenUnlockedRun) {
    const HighlightCase& c = GetParam();
    MenuWorld w;
    // Levels left out of the list keep no key at all, and that reads as locked.
    for (int level : c.unlocked) w.store().SetInt("Level" + std::to_string(level), 1);
    LevelList s = OpenLevels(w);

    // bobbing counts from 1 and the vector from 0, so 2 picks buttons[1]; 0 means no object may be
    // chosen.
    EXPECT_EQ(s.list->obj.Get(), c.bobbing ? s.buttons[c.bobbing - 1].Get() : nullptr);
    // Up by the bob height, back down to where it was, and up again; the others stay put.
    enum { Rising, Falling, RisingAgain } phase = Rising;
    // highest starts at the rest height and lowestAfterPeak 100 above it, so real readings can
    // raise the one and lower the other.
    float highest = kButtonY, lowestAfterPeak = kButtonY + 100;
    for (int frame = 0; frame < 100; ++frame) {
        w.Frames(1);
        for (size_t i = 0; i < s.buttons.size(); ++i) {
            Vec3 at = s.buttons[i]->GetTransform().LocalPosition();
            // The buttons that should not bob are checked on each of the 100 frames, so even a
            // brief movement fails.
            if (static_cast<int>(i) + 1 != c.bobbing) {
                EXPECT_FLOAT_EQ(at.y, kButtonY) << s.buttons[i]->Name();
                continue;
            }
            EXPECT_FLOAT_EQ(at.x, c.bobbing * 10.0f);
            highest = std::max(highest, at.y);
            // The small tolerance keeps a rounding error at the top from leaving the phase stuck
            // at Rising.
            if (phase == Rising && at.y >= kButtonY + LevelSelection::kBobHeight - 1e-3f)
                phase = Falling;
            // A separate if, not an else: the frame that reaches the top is also the first reading
            // of the way down.
            if (phase == Falling) {
                lowestAfterPeak = std::min(lowestAfterPeak, at.y);
                if (at.y <= kButtonY + 1e-3f) phase = RisingAgain;
            }
        }
    }
    // With nothing bobbing, the loop has already checked that each button stayed still, and the
    // index below would be -1.
    if (!c.bobbing) return;
    EXPECT_NEAR(highest, kButtonY + LevelSelection::kBobHeight, 1e-3f);
    EXPECT_NEAR(lowestAfterPeak, kButtonY, 1e-3f);
    EXPECT_EQ(phase, RisingAgain);
    // Needs the button more than one unit up on the last frame, so together with the phase it
    // shows the bob repeats after the first round trip.
    EXPECT_GT(s.buttons[c.bobbing - 1]->GetTransform().LocalPosition().y, kButtonY + 1)
        << "rising again after it came down";
}

// The run is counted from level 1 and ends at the first locked one: with 1, 2, 4 and 5 open, level
// 3 breaks it and button 2 bobs. With 2 and 3 open, level 1 is locked and nothing bobs.
INSTANTIATE_TEST_SUITE_P(Progress, LevelHighlight,
                         ::testing::Values(HighlightCase{"NothingUnlocked", {}, 0},
                                           HighlightCase{"FirstLockedEvenWithLaterOpen", {2, 3}, 0},
                                           HighlightCase{"OnlyTheFirst", {1}, 1},
                                           HighlightCase{"StopsAtTheFirstGap", {1, 2, 4, 5}, 2},
                                           HighlightCase{
                                               "AllUnlockedBobsTheLast", {1, 2, 3, 4, 5}, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LevelSelection, OpeningClearsTheLevelFlagsTurnsTheMusicDownAndShowsTheBanners) {
    MenuWorld w;
    RaiseRunFlags();
    OpenLevels(w);
    EXPECT_FALSE(GameManager::Instance->SpecialRetrun);
    EXPECT_FALSE(GameManager::Instance->RewardedLvl);
    EXPECT_FALSE(GameManager::Instance->IsSpecialvlOrRewardedLvl);
    // Opening the list halves the full volume of the menu tune's own source; it is not the master
    // volume that the mute key controls.
    EXPECT_FLOAT_EQ(SoundManager::instance->BG->Volume(), 0.5f);
    EXPECT_TRUE(w.AdCalled("ShowBannerBottom"));
}

struct ChoiceCase {
    int level;
    bool rewarded;
};

class LevelChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LevelChoice, StoresTheLevelMarksARewardedSlotAndLeavesForTheArrival) {
    const ChoiceCase& c = GetParam();
    MenuWorld w;
    LevelList s = OpenLevels(w, 5, [](LevelSelection& list) {
        // The table is indexed by the level number itself, so slot 7 marks level 7. With 24
        // entries the last usable level is 23, which is the highest row below.
        list.isRward.assign(24, false);
        list.isRward[7] = true;
    });
    // Cleared first so that the true expected below shows the choice asked for an arrival.
    CutScene::Loop = false;

    ASSERT_TRUE(s.list->CallOperation("ChoseLevel", c.level));
    EXPECT_EQ(GameManager::Instance->RewardedLvl, c.rewarded) << "set before the scene changes";
    EXPECT_TRUE(SoundManager::instance->tapAudio->IsPlaying());
    EXPECT_EQ(w.store().GetInt("LevelNumber"), c.level);
    EXPECT_TRUE(CutScene::Loop);
    // The event name carries the level number, so level 7 sends LevelSelection_7 to one service
    // and the lower-case form to the other.
    const std::string suffix = "_" + std::to_string(c.level);
    EXPECT_EQ(w.EventCount("LevelSelection" + suffix, "firebase"), 1);
    EXPECT_EQ(w.EventCount("levelselection" + suffix, "gameanalytics"), 1);
    w.Frames(1);
    EXPECT_EQ(w.LastLoad(), "Loading");
    EXPECT_EQ(loadingScene::sceneToBeLoad, "LevelCut");
}

INSTANTIATE_TEST_SUITE_P(Slots, LevelChoice,
                         ::testing::Values(ChoiceCase{1, false}, ChoiceCase{7, true},
                                           ChoiceCase{23, false}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

TEST(LevelSelection, ALevelNumberOutsideTheTableIsAnErrorAndChangesNothing) {
    MenuWorld w;
    LevelList s = OpenLevels(w);
    // A known value is stored first, so an unwanted write of 0, 24 or -3 would be seen.
    w.store().SetInt("LevelNumber", 4);
    // Takes one number just below the first level, one just past the last and one negative. Each
    // call must log its own error, which makes the three counted below.
    for (int level : {0, 24, -3}) s.list->ChoseLevel(level);
    w.Frames(1);
    EXPECT_EQ(w.Errors().size(), 3u);
    EXPECT_EQ(w.store().GetInt("LevelNumber"), 4);
    // The last load is still the one that opened the list, so no refused number started a change
    // of scene.
    EXPECT_EQ(w.LastLoad(), "LevelSelection");
}

TEST(LevelSelection, TheModeButtonFinishesTheFirstRunAndReturnsToModeSelection) {
    MenuWorld w;
    LevelList s = OpenLevels(w);
    // Set after opening, as in the mode menu's test, so the button is what clears it.
    VideoPanals::ads = true;
    ASSERT_TRUE(s.list->CallOperation("Modebutton"));
    EXPECT_FALSE(VideoPanals::ads);
    EXPECT_EQ(w.store().GetInt("FirstTime"), 1);
    EXPECT_EQ(w.EventCount("LevelSelectionMenu_clicked", "firebase"), 1);
    EXPECT_EQ(w.EventCount("levelselectionmenu_clicked", "gameanalytics"), 1);
    w.Frames(1);
    EXPECT_EQ(loadingScene::sceneToBeLoad, "ModeSelection");
    EXPECT_EQ(w.LastLoad(), "Loading");
}

TEST(LevelSelection, ThePanelShrinksThenItsBackdropHides) {
    MenuWorld w;
    LevelList s = OpenLevels(w);
    ASSERT_TRUE(s.list->CallOperation("CloseBtn"));
    // Halfway check: at 0.1 s the backdrop must still be shown, and by 0.2 s the card is down to
    // zero and the backdrop hidden. Hiding the backdrop too early would cut the shrink short.
    w.Seconds(0.1);
    EXPECT_TRUE(s.panalbg->ActiveSelf());
    w.Seconds(0.1);
    EXPECT_FLOAT_EQ(s.panal->GetTransform().LocalScale().x, 0);
    EXPECT_FALSE(s.panalbg->ActiveSelf());
}

TEST(LevelSelection, AListWithoutButtonsIsReportedWhenTheSceneLoads) {
    MenuWorld w;
    w.OpenScene("LevelSelection", [&] { w.Create("Levels").Add<LevelSelection>(); });
    // No frame is run before this check, so the error has to come from loading. It is an ASSERT
    // because the next line reads the first entry.
    ASSERT_EQ(w.Errors().size(), 1u);
    EXPECT_NE(w.Errors()[0].find("LevelSelection.myLevels"), std::string::npos) << w.Errors()[0];
}

// ---------------------------------------------------------------- LevelUnlock

TEST(LevelUnlock, OnlyAnUnlockedLevelHidesItsLock) {
    MenuWorld w;
    w.store().SetInt("Level3", 1);
    // 2 is stored to show that the lock goes only for exactly 1, not for any value above zero.
    w.store().SetInt("Level4", 2);
    std::vector<Handle<SceneObject>> locks;
    w.OpenScene("LevelSelection", [&] {
        for (int level : {3, 4, 5}) {
            SceneObject& button = w.Create("Level" + std::to_string(level));
            SceneObject& lock = w.Create("Lock", &button);
            // Each component gets its own lock, while the level it stands for is seen only in the
            // button's name, such as Level3.
            button.Add<LevelUnlock>().lockBtn = &lock;
            locks.push_back(&lock);
        }
    });
    w.Frames(1);
    EXPECT_FALSE(locks[0]->ActiveSelf());
    EXPECT_TRUE(locks[1]->ActiveSelf());
    // Level 5 has no key at all, so this covers the unwritten case beside the wrong value of level
    // 4.
    EXPECT_TRUE(locks[2]->ActiveSelf());
}

}  // namespace
}  // namespace cs
