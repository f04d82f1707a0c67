// "ModeSelection" (level mode or free style) and "LevelSelection" (the 23 levels, their
// locks, the rewarded slots and a note on them).
#include <string>

#include "ads/FIrebaseEvent.h"
#include "menus/LevelSelection.h"
#include "menus/LevelUnlock.h"
#include "menus/MenuCommon.h"
#include "menus/ModeSelection.h"
#include "menus/SmallBehaviours.h"
#include "platform/ui/Button.h"
#include "platform/ui/KitButton.h"
#include "platform/ui/KitLevelButton.h"
#include "platform/ui/KitPanel.h"
#include "platform/ui/KitShapes.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/UiImage.h"
#include "scenes/AdvertTimersPart.h"
#include "scenes/menus/MenuBuilders.h"
#include "scenes/menus/MenuParts.h"
#include "scenes/menus/MenuScenes.h"
#include "state/Levels.h"
namespace cs {
namespace {
using namespace menu_parts;

// The cards' centres lie at y 260 and -400, 660 apart, so a height of 520 leaves a gap of 140
// between them; a taller card eats into it.
constexpr Vec2 kModeCard{760, 520};
constexpr int kColumns = 4;
constexpr float kColumnStep = 250;  // canvas units between level buttons
constexpr float kRowStep = 255;
constexpr float kFirstRowY = 560;
constexpr float kCardSlide = 240;          // canvas units: the cards come in from the sides
constexpr float kSecondCardAfter = 0.08f;  // seconds

// A mode card: the picture (which carries the mode's name) is the button.
void MakeModeCard(Engine& engine, SceneObject& canvas, ModeSelection& modes,
                  const std::string& name, const std::string& picture, const std::string& operation,
                  float y, float slideFrom, float delay) {
    UiImage& card = Kit::MakePicture(engine, canvas, name, picture, {0, y}, kModeCard);
    // The card has no separate button graphic, so the picture itself has to receive the press.
    card.raycastTarget = true;
    card.Object().Add<Button>().Bind(modes, operation);
    SlideInWhenShown(card.Object(), {slideFrom, 0}, delay);
}
}  // namespace

// The ModeSelection behaviour goes on the canvas first, because the home button and both cards
// bind to it by operation name.
void BuildModeSelection(Engine& engine) {
    SceneObject& canvas = MenuCanvas(engine, "front/backgrounds/mode.svg");
    ModeSelection& modes = canvas.Add<ModeSelection>();
    canvas.Add<FIrebaseEvent>();
    MakeText(engine, canvas, "Heading", "Pick a mode", {0, 700}, {900, 120}, Kit::kTitleSize,
             Kit::Ink);
    TopButton(engine, canvas, "HomeButton", "ui/home.svg", -kHalfWidth + 110, ButtonStyle::White,
              modes, "homebutton");
    MakeModeCard(engine, canvas, modes, "LevelMode", "front/mode/level_mode.svg", "Levelbutton",
                 260, -kCardSlide, 0);
    // Comes from the right, 0.08 s after the first card sets off from the left.
    MakeModeCard(engine, canvas, modes, "FreeStyle", "front/mode/free_style.svg", "freestylebutton",
                 -400, kCardSlide, kSecondCardAfter);
    AddMenuMusic(engine, canvas);
    AddExitPanel(engine, canvas);
    AddAdvertTimers(engine);
}

// Fills the list behaviour as it builds: the rewarded flags come before the grid, since each
// button's definition reads its own flag, and the note's parts are handed over once they exist.
void BuildLevelSelection(Engine& engine) {
    SceneObject& canvas = MenuCanvas(engine, "front/backgrounds/levels.svg");
    LevelSelection& list = canvas.Add<LevelSelection>();
    canvas.Add<FIrebaseEvent>();
    MakeText(engine, canvas, "Heading", "Levels", {0, 790}, {600, 120}, Kit::kTitleSize, Kit::Ink);
    TopButton(engine, canvas, "ModeButton", "ui/back.svg", -kHalfWidth + 110, ButtonStyle::White,
              list, "Modebutton");

    // One entry more than there are levels, so a level number indexes it directly and entry 0
    // stays false. Every number in kRewardedSlots must therefore be at most kLastLevel.
    list.isRward.assign(kLastLevel + 1, false);
    for (int slot : kRewardedSlots) list.isRward[slot] = true;
    SceneObject& grid = canvas;
    for (int level = 1; level <= kLastLevel; ++level) {
        const int column = (level - 1) % kColumns;
        const int row = (level - 1) / kColumns;
        // Columns are centred on x = 0 and rows run downwards. Level 7 has column 2 and row 1,
        // which gives x = (2 - 1.5) * 250 = 125 and y = 560 - 255 = 305.
        const Vec2 at{(column - (kColumns - 1) / 2.0f) * kColumnStep, kFirstRowY - row * kRowStep};
        // The lambda is called on the spot, so its references to level and at are used within the
        // same pass of the loop.
        LevelButtonParts parts = MakeLevelButton(engine, grid, [&] {
            LevelButtonDef d;
            d.level = level;
            d.position = at;
            d.target = &list;
            d.rewarded = list.isRward[level];
            return d;
        }());
        parts.button->Add<LevelUnlock>().lockBtn = parts.lock;
        // A locked level takes no choice: a clear cover over it catches the press.
        UiImage& cover = parts.lock->Add<UiImage>();
        cover.SetColor({1, 1, 1, 0});
        // No operation is bound here: the button is there to take the press, not to act on it.
        parts.lock->Add<Button>();
        // Appended in level order with no entry for a level 0, unlike isRward, which is indexed by
        // the level number itself.
        list.myLevels.push_back(parts.button);
    }

    // A note on the video levels, opened from the "?" button, closed by CloseBtn.
    PanelParts note = MakeNote(engine, canvas,
                               {.name = "VideoLevels",
                                .title = "Video levels",
                                .size = {820, 700},
                                .closeTarget = &list,
                                .closeOperation = "CloseBtn"});
    Kit::MakePicture(engine, *note.card, "VideoBadge", "front/reward/special_level.svg", {0, 100},
                     {240, 240});
    MakeText(engine, *note.card, "VideoText",
             "Levels with a video mark are special customers: choose one to meet them.", {0, -110},
             {700, 200}, Kit::kSmallTextSize, Kit::Ink);
    // The note is a card and a separate backdrop, so the list needs both pointers.
    list.panal = note.card;
    list.panalbg = note.backdrop;
    // The last argument repeats the name given to the note above; change the two together.
    HelpButton(engine, canvas, "VideoLevelsButton", kHalfWidth - 110, "VideoLevels");
    AddMenuMusic(engine, canvas);
    AddExitPanel(engine, canvas);
    AddAdvertTimers(engine);
}

// Hands over the builders as functions, so no scene is built here. The strings are the keys the
// scenes are known by, and a renamed one must change wherever it is asked for.
void RegisterMenuScenes(Engine& engine) {
    SceneManager& scenes = engine.Scenes();
    scenes.Register("StartingSplash", BuildStartingSplash);
    scenes.Register("Splash", BuildSplash);
    scenes.Register("Loading", BuildLoading);
    scenes.Register("Home", BuildHome);
    scenes.Register("ModeSelection", BuildModeSelection);
    scenes.Register("LevelSelection", BuildLevelSelection);
}

}  // namespace cs
