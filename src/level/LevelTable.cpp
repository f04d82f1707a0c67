/*
 * Builds the table of level rows and looks a row up by level number. Row makes the base; Paint,
 * Glitter and Pattern wrap it to add the first tool's data, With adds the accessory, the sticker
 * and the IsStiker setting, and AfterBottle, ThenGlue and PatternOnUperThenSticker add what
 * follows the first tool. Each of these takes the row by value and returns the changed copy, so a
 * level is one nested expression read from the inside out. FindLevelRow builds the table once and
 * finds rows by position, not by their level field, so the order in MakeTable matters.
 */
#include "level/LevelTable.h"

#include <array>
#include <utility>

namespace cs {
namespace {

// Goes with glitter rows whose GlitterSetup carries the case index itself, such as level 2 with
// {0, 1}: glitter 0 on case 1.
constexpr CaseSetup NoCase() {
    return {};
}
constexpr CaseSetup Case(int caseIndex, float scaleX, float scaleY,
                         CaseExtra extra = CaseExtra::None) {
    return {CaseSetupKind::SetCase, caseIndex, Vec3{scaleX, scaleY, 0}, extra};
}
// The scale stays zero because SetCasePostion takes only the case index.
constexpr CaseSetup MaskOnly(int caseIndex, CaseExtra extra) {
    return {CaseSetupKind::SetCasePostion, caseIndex, Vec3{}, extra};
}
// The vectors mix two spaces: gun and landing are panel positions in the hundreds, spot is a world
// position of a few units. All share one type, so swapped arguments would still compile. Only
// level 11 passes a hint; the other rows leave it where the scene put it.
AccessorySetup Accessory(int index, Vec3 gun, Vec3 spot, Vec3 landing,
                         std::optional<Vec3> hint = std::nullopt) {
    return {index, gun, spot, landing, hint};
}
StickerSetup Sticker(int index, Vec3 hint, Vec3 landing) {
    return {index, hint, landing};
}

// Fields not set here keep their defaults: no patterns, accessory or sticker, IsStiker unchanged
// and an empty afterBottle list.
LevelRow Row(int level, CaseSetup setup, FirstTool tool) {
    LevelRow row;
    row.level = level;
    row.caseSetup = setup;
    row.firstTool = tool;
    return row;
}
LevelRow Paint(int level, CaseSetup setup, PaintSetup paint, int laterPattern) {
    LevelRow row = Row(level, setup, FirstTool::Paint);
    row.paint = paint;
    row.laterPattern = laterPattern;
    return row;
}
LevelRow Glitter(int level, CaseSetup setup, GlitterSetup glitter, int laterPattern) {
    LevelRow row = Row(level, setup, FirstTool::Glitter);
    row.glitter = glitter;
    row.laterPattern = laterPattern;
    return row;
}
// The pattern number is the level number, so level 3 calls SetPetran(3). Levels start at 1, so
// this can't produce 0, which means no pattern.
LevelRow Pattern(int level, CaseSetup setup) {
    LevelRow row = Row(level, setup, FirstTool::Pattern);
    row.pattern = level;
    return row;
}
// Overwrites all three fields, so passing none clears an accessory or sticker set earlier.
LevelRow With(LevelRow row, std::optional<AccessorySetup> accessory,
              std::optional<StickerSetup> sticker, StikerSetting stickerNext) {
    row.accessory = accessory;
    row.sticker = sticker;
    row.isStiker = stickerNext;
    return row;
}

// ---- what LevelFun2 does after the first tool ----
constexpr int kPatternTool = 0;  // panalObjs
constexpr int kGlueGun = 2;
constexpr int kStickerPanel = 4;

// The default index serves targets with a single object, and picks Steps[0] for the glue spot.
AfterBottleAction Show(StepTarget target, int index = 0) {
    return {AfterBottleVerb::Show, target, index};
}
AfterBottleAction Hide(StepTarget target, int index = 0) {
    return {AfterBottleVerb::Hide, target, index};
}
AfterBottleAction ShowTool(int tool) {
    return Show(StepTarget::Tool, tool);
}
AfterBottleAction HideTool(int tool) {
    return Hide(StepTarget::Tool, tool);
}
// Works on the alpha only; level 22 therefore puts a separate Show of layer 6 before its fade.
AfterBottleAction FadeIn(int layer) {
    return {AfterBottleVerb::Fade, StepTarget::Layer, layer, 1, kLayerFadeSeconds};
}
AfterBottleAction ClearAtOnce(int layer) {
    return {AfterBottleVerb::Fade, StepTarget::Layer, layer, 0, 0};
}
// Carries no number: the pattern comes from the row's laterPattern, so a row that lists this
// action needs a nonzero one. Level 4 passes 21, which shows that it need not equal the level.
AfterBottleAction LaterPattern() {
    return {AfterBottleVerb::LaterPattern};
}
AfterBottleAction UperColor() {
    return {AfterBottleVerb::UperColor, StepTarget::Uper};
}

enum class Faults { Logged, Forgiven };

// Replaces the whole list. The order given is the order of execution, and a missing reference ends
// the list, so earlier actions stay done while later ones are dropped.
LevelRow AfterBottle(LevelRow row, std::vector<AfterBottleAction> actions,
                     Faults faults = Faults::Logged) {
    row.afterBottle = std::move(actions);
    row.afterBottleForgiving = faults == Faults::Forgiven;
    return row;
}
// The glue step follows the bottle: the gun, a background layer faded in, the glue spot.
LevelRow ThenGlue(LevelRow row, int layer, Faults faults = Faults::Logged) {
    // With layer 1, as in level 2, the gun shows, bgcolor[1] fades in over 0.5 s and Steps[0]
    // shows. If the layer is missing, the gun is already out but the glue spot stays as it was.
    return AfterBottle(std::move(row),
                       {ShowTool(kGlueGun), FadeIn(layer), Show(StepTarget::GlueSpot)}, faults);
}
// The pattern goes on the overlay and is followed by the sticker, not the glue gun.
LevelRow PatternOnUperThenSticker(LevelRow row) {
    row.patternOnUper = true;
    row.patternGoesToSticker = true;
    return row;
}

// IsStiker after the row: a sticker step follows the accessory, none does, or as it was.
constexpr auto StickerNext = StikerSetting::True;
constexpr auto NoSticker = StikerSetting::False;
// Used by levels 5 and 21, which have no sticker, and by 15 and 22, which have no accessory and
// reach the sticker by another route: 15 shows the sticker panel in its afterBottle list, 22 sets
// patternGoesToSticker.
constexpr auto AsBefore = StikerSetting::Unchanged;
constexpr auto none = std::nullopt;

// Rows must stand in level order without gaps. Too many would not compile, but too few would,
// leaving default rows at the end. Level 22 as an example: case 5 is set up and SetColor(2, 2)
// runs; after the bottle, layer 7 turns transparent, the overlay shows, the gun hides, pattern 22
// loads and layer 6 fades in; applying the pattern then leads to sticker 19.
std::array<LevelRow, kLastLevel> MakeTable() {
    return {{
        ThenGlue(
            With(Paint(1, Case(0, 0.6f, 0.75f, CaseExtra::PaintOnCase0), {2, 0}, 0),
                 Accessory(0, {138, 853, 0}, {-0.48f, 0.14f, 0}, {4, 920, 0}), none, NoSticker),
            0, Faults::Forgiven),
        ThenGlue(With(Glitter(2, NoCase(), {0, 1}, 0),
                      Accessory(2, {141, 635, 0}, {-0.44f, -0.78f, 0}, {5, 743, 0}),
                      Sticker(2, {-0.35f, -1.73f, 0}, {-68, 450, 0}), StickerNext),
                 1, Faults::Forgiven),
        With(Pattern(3, Case(0, 0.6f, 0.75f)),
             Accessory(3, {305, 1286, 0}, {0.43f, 2.39f, 0}, {174, 1356, 0}),
             Sticker(0, {-0.64f, -0.64f, 0}, {-121, 731, 0}), StickerNext),
        AfterBottle(With(Glitter(4, MaskOnly(5, CaseExtra::HideUper), {4, 5}, 21),
                         Accessory(4, {309, 1257, 0}, {0.46f, 2.31f, 0}, {185, 1341, 0}),
                         Sticker(17, {0.32f, -0.74f, 0}, {65, 656, 0}), StickerNext),
                    {LaterPattern(), FadeIn(4), Show(StepTarget::Mask), Show(StepTarget::Uper),
                     HideTool(kGlueGun)}),
        With(Pattern(5, Case(0, 0.6f, 0.75f)),
             Accessory(5, {305, 1289, 0}, {0.39f, 2.26f, 0}, {172, 1324, 0}), none, AsBefore),
        With(Pattern(6, Case(1, 0.6f, 1)),
             Accessory(6, {299, 1037, 0}, {0.4f, 1.14f, 0}, {173, 1111, 0}),
             Sticker(1, {0, -1.39f, 0}, {0, 579, 0}), StickerNext),
        With(Pattern(7, Case(1, 0.6f, 1)),
             Accessory(7, {149, 721, 0}, {-0.45f, -0.86f, 0}, {13, 785, 0}),
             Sticker(2, {-0.5f, -1.59f, 0}, {-97, 548, 0}), StickerNext),
        ThenGlue(With(Glitter(8, NoCase(), {1, 1}, 0),
                      Accessory(8, {149, 1060, 0}, {-0.48f, 1.44f, 0}, {0, 1164, 0}),
                      Sticker(7, {0, -0.5f, 0}, {13, 751, 0}), StickerNext),
                 2),
        With(Pattern(9, Case(2, 0.6f, 1)),
             Accessory(9, {316, 996, 0}, {0.54f, 0.93f, 0}, {199, 1074, 0}),
             Sticker(3, {0, 0, 0}, {-5, 795, 0}), StickerNext),
        With(Pattern(10, Case(2, 0.6f, 1)),
             Accessory(10, {329, 1127, 0}, {0.48f, 1.54f, 0}, {157, 1177, 0}),
             Sticker(4, {0, -0.99f, 0}, {-1, 596, 0}), StickerNext),
        With(Pattern(11, Case(2, 0.6f, 1)),
             Accessory(11, {248, 907, 0}, {0.17f, 0.47f, 0}, {38, 1013, 0}, Vec3{0.02f, 0.72f, 0}),
             Sticker(9, {0, 2.34f, 0}, {24, 1306, 0}), StickerNext),
        With(Pattern(12, Case(2, 0.6f, 1)),
             Accessory(12, {150, 649, 0}, {-0.22f, -0.84f, 0}, {48, 727, 0}),
             Sticker(6, {0.11f, 0.58f, 0}, {18, 899, 0}), StickerNext),
        With(Pattern(13, Case(3, 1, 1)),
             Accessory(13, {289, 1195, 0}, {0.35f, 1.91f, 0}, {167, 1277, 0}), none, NoSticker),
        With(Pattern(14, Case(3, 1, 1)),
             Accessory(14, {142, 766, 0}, {-0.46f, -0.26f, 0}, {9, 844, 0}),
             Sticker(11, {0.35f, 1.89f, 0}, {63, 1165, 0}), StickerNext),
        // The gun shows and hides again at once: glitter goes straight to the sticker.
        AfterBottle(With(Glitter(15, NoCase(), {3, 3}, 0), none,
                         Sticker(16, {0.01f, 0.39f, 0}, {0, 867, 0}), AsBefore),
                    {ShowTool(kGlueGun), FadeIn(3), HideTool(kGlueGun), ShowTool(kStickerPanel)}),
        With(Pattern(16, Case(3, 1, 1)),
             Accessory(16, {289, 1190, 0}, {0.35f, 1.91f, 0}, {172, 1277, 0}),
             Sticker(12, {-0.03f, -0.19f, 0}, {0, 700, 0}), StickerNext),
        With(Pattern(17, Case(4, 1, 1)),
             Accessory(17, {307, 1028, 0}, {0.42f, 1.05f, 0}, {167, 1101, 0}),
             Sticker(13, {0, -0.94f, 0}, {-5, 614, 0}), StickerNext),
        With(Pattern(18, Case(4, 1, 1)),
             Accessory(18, {302, 1123, 0}, {0.42f, 1.53f, 0}, {171, 1258, 0}),
             Sticker(14, {-0.26f, -0.94f, 0}, {-46, 663, 0}), StickerNext),
        With(Pattern(19, Case(4, 1, 1)),
             Accessory(19, {298, 1114, 0}, {0.42f, 1.53f, 0}, {171, 1258, 0}),
             Sticker(15, {-0.26f, -0.94f, 0}, {-46, 663, 0}), StickerNext),
        With(Pattern(20, Case(4, 1, 1)),
             Accessory(20, {280, 1173.86f, 0}, {0.28f, 1.53f, 0}, {149, 1214, 0}), none, NoSticker),
        With(Pattern(21, Case(0, 1, 1)),
             Accessory(21, {305, 1293, 0}, {0.45f, 2.43f, 0}, {178, 1368, 0}), none, AsBefore),
        PatternOnUperThenSticker(
            AfterBottle(With(Paint(22, Case(5, 1, 1, CaseExtra::Level22Paint), {2, 2}, 22), none,
                             Sticker(19, {0.53f, -0.74f, 0}, {97, 658, 0}), AsBefore),
                        {ClearAtOnce(7), Show(StepTarget::Uper), HideTool(kGlueGun), LaterPattern(),
                         Show(StepTarget::Layer, 6), FadeIn(6)})),
        AfterBottle(With(Glitter(23, MaskOnly(5, CaseExtra::HideUper), {5, 5}, 23),
                         Accessory(23, {119, 554, 0}, {-0.49f, -1.41f, 0}, {0, 610, 0}),
                         Sticker(18, {-0.596f, 1.23f, 0}, {-121, 1020, 0}), StickerNext),
                    {LaterPattern(), FadeIn(6), Show(StepTarget::Mask), UperColor(),
                     Show(StepTarget::Uper), HideTool(kGlueGun), ShowTool(kPatternTool)}),
    }};
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// pointer and must not free it.
const LevelRow* FindLevelRow(int level) {
    static const std::array<LevelRow, kLastLevel> table = MakeTable();
    // Must come before the cast: level 0 would give -1, which becomes a huge index as size_t.
    // Levels 1 and 23 map to entries 0 and 22.
    if (level < kFirstLevel || level > kLastLevel) return nullptr;
    return &table[static_cast<size_t>(level - kFirstLevel)];
}

}  // namespace cs
