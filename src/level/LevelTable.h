// The 23 levels as data: for each level the case set-up, the first tool, the pattern, the
// accessory and the sticker with their positions, and whether a sticker follows the
// accessory. LevelScene::LevelFun1 runs a row in the order case set-up, first tool, pattern,
// accessory, sticker, IsStiker. Glue-gun, accessory and sticker landings are local positions
// of their panels; glue spots and sticker hints are world positions.
#pragma once

#include <optional>

#include "platform/core/Math.h"

namespace cs {

enum class CaseSetupKind {
    None,            // the first tool shows the case
    SetCase,         // SetCase(caseNum, scale)
    SetCasePostion,  // SetCasePostion(caseNum): the mask only
};

// Actions that some rows add to their case set-up.
enum class CaseExtra {
    None,
    PaintOnCase0,  // hide the pattern tool, show the spray bottle and child 1 of case 0
    HideUper,      // hide the overlay above the case
    Level22Paint,  // bgcolor[7] = images[7]; the spray bottle with images[6]; case 5's mask on
};

enum class FirstTool { Paint, Glitter, Pattern };

enum class StikerSetting { Unchanged, False, True };

struct CaseSetup {
    CaseSetupKind kind = CaseSetupKind::None;
    int caseNum = 0;
    Vec3 scale{};
    CaseExtra extra = CaseExtra::None;
};

struct PaintSetup {  // SetColor(picnum, ColNum)
    int picnum = 0;
    int colNum = 0;
};

struct GlitterSetup {  // SetGliter(Num, Case)
    int num = 0;
    int caseNum = 0;
};

struct AccessorySetup {  // SetAccessories(index, glueGunLanding, glueSpot, accessoryLanding)
    int index = 0;
    Vec3 glueGunLanding{};
    Vec3 glueSpot{};
    Vec3 accessoryLanding{};
};

struct StickerSetup {  // SetStikers(index, hint, landing)
    int index = 0;
    Vec3 hint{};
    Vec3 landing{};
};

struct LevelRow {
    int level = 0;
    CaseSetup caseSetup;
    FirstTool firstTool = FirstTool::Pattern;
    PaintSetup paint;      // FirstTool::Paint
    GlitterSetup glitter;  // FirstTool::Glitter
    // SetPetran(pattern) right after the first tool when it is the pattern; 0 for none.
    int pattern = 0;
    // The pattern LevelFun2(2) loads after a paint or glitter step; 0 for none.
    int laterPattern = 0;
    std::optional<AccessorySetup> accessory;
    std::optional<StickerSetup> sticker;
    StikerSetting isStiker = StikerSetting::Unchanged;
};

constexpr int kFirstLevel = 1;
constexpr int kLastLevel = 23;

// The row of `level`, or null outside 1..23.
const LevelRow* FindLevelRow(int level);

}  // namespace cs
