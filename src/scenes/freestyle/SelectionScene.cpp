/*
 * Builds the menu where the player picks a decorating tool and a case before the free style scene.
 * The build function puts one selection controller and one mark holder on the canvas, then makes
 * the cards and hands them to the mark holder, so a card's place in its list is also its mode or
 * case number. Mode cards call the controller directly, while each case card carries its own store
 * component that records its number. Priced cases get a lock on top whose price button talks to a
 * purchase component on the same card. The button at the bottom goes through a separate store
 * component on the canvas.
 */
#include "scenes/freestyle/SelectionScene.h"

#include <string>

#include "ads/FIrebaseEvent.h"
#include "economy/BuyitemsFromCoins.h"
#include "freestyle/FreeStyleSelection.h"
#include "freestyle/SelectionMarks.h"
#include "freestyle/SetThePrefabs.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/KitButton.h"
#include "platform/ui/KitPanel.h"
#include "platform/ui/KitShapes.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "scenes/menus/MenuParts.h"
#include "scenes/menus/PricePill.h"

namespace cs {
namespace {
using namespace menu_parts;

constexpr int kCases = 6;
// Changing this also means changing the column - 1 in MakeCaseCard, which centres the grid only
// for three columns.
constexpr int kCaseColumns = 3;
constexpr Vec2 kModeCard{300, 340};
constexpr float kModeStep = 330;  // canvas units between mode cards
constexpr float kModeY = 405;
constexpr Vec2 kCaseCard{260, 380};
constexpr float kCaseStep = 300;
constexpr float kFirstCaseRowY = -20;
// Cards are 380 high, so rows stay 40 apart. The second row is centred at -20 - 420 = -440 and
// ends at -630, above the top edge of the select button at -800 + 75 = -725.
constexpr float kCaseRowStep = 420;
constexpr float kCasePictureHeight = 320;  // the case inside its card
// Added to the card's whole width and height, so the ring shows 14 units on each side. A case mark
// is 288 wide, which still fits the 300 step between cards.
constexpr float kMarkMargin = 28;          // the ring around a chosen card
constexpr float kSelectY = -800;
constexpr Vec2 kPriceSize{210, 96};
constexpr float kPriceY = -105;

// The cases the player buys with coins, and their prices; the others are free.
struct CasePrice {
    int number;
    int coins;
};
// Keyed by case number counted from 0, so these are the middle and right cards of the second row.
constexpr CasePrice kCasePrices[] = {{4, 300}, {5, 600}};

// Returns 0 for a number that is not in the table, and the caller takes 0 as free and adds no
// lock: 4 gives 300, 2 gives 0.
int PriceOf(int number) {
    for (const CasePrice& price : kCasePrices)
        if (price.number == number) return price.coins;
    return 0;
}

struct ModeCard {
    const char* name;
    const char* picture;
};
// The index is the mode number passed to setPrefabs, so reordering the entries changes which mode
// a picture selects. The build loop's bound and the centring in MakeModeCard both count on three
// entries.
constexpr ModeCard kModes[] = {
    {"SprayMode", "freestyle/mode_spray.svg"},
    {"GlitterMode", "freestyle/mode_glitter.svg"},
    {"PatternMode", "freestyle/mode_pattern.svg"},
};

// An empty element the cards of one choice and its mark hang under.
SceneObject& Group(Engine& engine, SceneObject& canvas, const char* name, Vec2 at) {
    UiElementDef def;
    def.name = name;
    def.anchoredPosition = at;
    return CreateUiElement(engine, canvas, def);
}

SceneObject& MakeModeCard(Engine& engine, SceneObject& row, FreeStyleSelection& selection,
                          int mode) {
    // Relative to the row, with mode 1 in the middle: x is -330, 0 and 330.
    const Vec2 at{(mode - 1) * kModeStep, 0};
    UiImage& card =
        Kit::MakePicture(engine, row, kModes[mode].name, kModes[mode].picture, at, kModeCard);
    card.raycastTarget = true;
    card.Object().Add<Button>().Bind(selection, "setPrefabs", mode);
    SlideInWhenShown(card.Object(), {0, 160}, 0.05f * mode);
    return card.Object();
}

// A white card holding the case's shell and camera, as the level draws them; pressing it
// stores its number.
SceneObject& MakeCaseCard(Engine& engine, SceneObject& grid, int number) {
    // Numbers run left to right, then down: case 5 gives column 2 and row 1, so it sits at x 300,
    // y -440.
    const int column = number % kCaseColumns;
    const int row = number / kCaseColumns;
    const Vec2 at{(column - 1) * kCaseStep, kFirstCaseRowY - row * kCaseRowStep};
    // A locked case keeps its unlock under this name, so a changed format would no longer match
    // purchases already stored.
    const std::string name = "Case" + std::to_string(number);
    SceneObject& card =
        Kit::MakeRoundedRect(engine, grid, name, at, kCaseCard, Kit::kCardRadius, Kit::White);
    UiImage& target = card.Add<UiImage>();  // a clear face that takes the press
    // Zero alpha keeps the card's white shape visible, while raycastTarget still lets this image
    // receive the press for the Button added below.
    target.SetColor({1, 1, 1, 0});
    target.raycastTarget = true;

    const std::string art = "level/cases/case" + std::to_string(number);
    SpritePtr shell = Kit::LoadUiSprite(engine, art + "_body.svg");
    const Vec2 pixels = shell ? shell->pixelSize : Vec2{1, 2};
    const Vec2 size{kCasePictureHeight * pixels.x / pixels.y, kCasePictureHeight};
    Kit::MakePicture(engine, card, "Shell", art + "_body.svg", {0, 0}, size);
    // Drawn at the shell's size and position, so the two pictures line up as one case.
    Kit::MakePicture(engine, card, "Camera", art + "_top.svg", {0, 0}, size);

    SetThePrefabs& store = card.Add<SetThePrefabs>();
    // Every case card stores under this same key and differs only in the number.
    store.PrefabName = SelectionMarks::kCaseKey;
    store.PrefabKey = number;
    card.Add<Button>().Bind(store, "setPrefabs");
    return card;
}

// Locks a case card behind `price` coins. The card's first child is the gold halo its
// purchase reveals; the lock over the card (a veil, the padlock and the price, whose button
// buys the case) goes with the purchase. The unlock is kept under the card's name.
void LockCaseCard(Engine& engine, SceneObject& card, int price) {
    UiImage& glow = Kit::MakePicture(engine, card, "UnlockGlow", "freestyle/play/unlock_glow.svg",
                                     {0, 0}, {kCaseCard.x + 100, kCaseCard.y + 100});
    // The shell and camera are already children by now, so the halo has to be moved to the front
    // of the list to be the first child.
    glow.Object().GetTransform().SetAsFirstSibling();
    glow.Object().SetActive(false);

    auto& unlock = card.Add<BuyitemsFromCoins>();
    unlock.RequiredCoins = price;
    UiElementDef lockDef;
    lockDef.name = card.Name() + "Lock";
    lockDef.sizeDelta = kCaseCard;
    SceneObject& lock = CreateUiElement(engine, card, lockDef);
    Kit::MakeRoundedRect(engine, lock, "Veil", {0, 0}, kCaseCard, Kit::kCardRadius,
                         {Kit::Locked.r, Kit::Locked.g, Kit::Locked.b, 0.62f});
    Kit::MakePicture(engine, lock, "LockIcon", "ui/lock.svg", {0, 45}, {110, 110});
    PricePill(engine, lock, card.Name() + "Price", {0, kPriceY}, kPriceSize, unlock);
    // Ties the whole lock element to the purchase, so the veil, padlock and price go together.
    unlock.CoinsIcon = &lock;
}

SceneObject& MakeMark(Engine& engine, SceneObject& parent, const char* name, const char* picture,
                      Vec2 card) {
    UiImage& mark = Kit::MakePicture(engine, parent, name, picture, {0, 0},
                                     {card.x + kMarkMargin, card.y + kMarkMargin});
    mark.Object().SetActive(false);  // placed on the chosen card when the screen starts
    return mark.Object();
}

void MakeHowTo(Engine& engine, SceneObject& canvas, FreeStyleSelection& selection) {
    PanelParts howTo = MakeNote(engine, canvas,
                                {.name = "HowTo",
                                 .title = "Free style",
                                 .size = {820, 640},
                                 .closeTarget = &selection,
                                 .closeOperation = "scalezero"});
    MakeText(engine, *howTo.card, "HowToText",
             "Pick a tool and a case, then decorate it your way: no customer, no rush.", {0, -20},
             {700, 300}, Kit::kButtonTextSize, Kit::Ink);
    // The controller needs the card and backdrop because the note's close button calls its
    // scalezero operation.
    selection.img = howTo.card;
    selection.bgs = howTo.backdrop;

    HelpButton(engine, canvas, "HowToButton", kHalfWidth - 110, "HowTo");
}

}  // namespace

void BuildFreeStyleSelection(Engine& engine) {
    SceneObject& canvas = MenuCanvas(engine, "freestyle/background.svg");
    FreeStyleSelection& selection = canvas.Add<FreeStyleSelection>();
    SelectionMarks& marks = canvas.Add<SelectionMarks>();
    canvas.Add<FIrebaseEvent>();
    MakeText(engine, canvas, "Heading", "Free style", {0, 725}, {700, 120}, Kit::kTitleSize,
             Kit::Ink);
    TopButton(engine, canvas, "ModeButton", "ui/back.svg", -kHalfWidth + 110, ButtonStyle::White,
              selection, "Modebutton");
    AddCoinCounter(engine, canvas, kHalfWidth - 360);

    MakeText(engine, canvas, "PickTool", "Pick a tool", {0, 600}, {700, 70}, Kit::kButtonTextSize,
             Kit::Ink);
    SceneObject& modeRow = Group(engine, canvas, "Modes", {0, kModeY});
    // Made before the cards, so the mark comes ahead of them among the row's children. It shares
    // their parent, which lets a card's local position serve for the mark too.
    marks.modeMark = &MakeMark(engine, modeRow, "ModeMark", "freestyle/mark_mode.svg", kModeCard);
    for (int mode = 0; mode < 3; ++mode)
        marks.modeButtons.emplace_back(&MakeModeCard(engine, modeRow, selection, mode));

    MakeText(engine, canvas, "PickCase", "Pick a case", {0, 205}, {700, 70}, Kit::kButtonTextSize,
             Kit::Ink);
    // Placed at the canvas origin, unlike the mode row, because MakeCaseCard already includes the
    // vertical offset of each row.
    SceneObject& caseGrid = Group(engine, canvas, "Cases", {0, 0});
    marks.caseMark = &MakeMark(engine, caseGrid, "CaseMark", "freestyle/mark_case.svg", kCaseCard);
    for (int number = 0; number < kCases; ++number) {
        SceneObject& card = MakeCaseCard(engine, caseGrid, number);
        if (const int price = PriceOf(number); price > 0) LockCaseCard(engine, card, price);
        marks.caseButtons.emplace_back(&card);
    }

    // Separate from the stores on the case cards: it gets no key or number here and serves only
    // the SelectScene press.
    SetThePrefabs& select = canvas.Add<SetThePrefabs>();
    MakeButton(engine, canvas, [&] {
        ButtonDef d;
        d.name = "SelectButton";
        d.label = "Decorate!";
        d.position = {0, kSelectY};
        d.size = {560, 150};
        d.style = ButtonStyle::Pink;
        d.fontSize = Kit::kHeadingSize;
        d.target = &select;
        d.operation = "SelectScene";
        return d;
    }());

    MakeHowTo(engine, canvas, selection);
    AddMenuMusic(engine, canvas);
    AddExitPanel(engine, canvas);
}

void RegisterFreeStyleSelection(Engine& engine) {
    engine.Scenes().Register("FreeStyleSelection", BuildFreeStyleSelection);
}

}  // namespace cs
