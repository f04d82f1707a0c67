// The 23 levels as data: for each level the case set-up, the first tool, the pattern, the
// accessory and the sticker with their positions, whether a sticker follows the accessory,
// and what the steps after the first tool do where levels differ. LevelScene::LevelFun1 runs a
// row in the order case set-up, first tool, pattern, accessory, sticker, IsStiker; LevelFun2
// runs the row's afterBottle list and its pattern flags. Glue-gun, accessory and sticker
// landings are local positions of their panels; glue spots and sticker hints are world
// positions.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "state/Levels.h"

namespace cs {

enum class CaseSetupKind {
    None,            // the first tool shows the case
    SetCase,         // SetCase(caseIndex, scale)
    SetCasePostion,  // SetCasePostion(caseIndex): the mask only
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
    int caseIndex = 0;
    Vec3 scale{};  // of the pattern preview
    CaseExtra extra = CaseExtra::None;
};

struct PaintSetup {       // SetColor(spotPicture, colour)
    int spotPicture = 0;  // PrefabImg
    int colour = 0;       // paintcolor
};

struct GlitterSetup {  // SetGliter(glitter, caseIndex)
    int glitter = 0;   // forGliter, GliterImages, ParticalsSpray, BotolImg and images
    int caseIndex = 0;
};

struct AccessorySetup {  // SetAccessories(index, glueGunLanding, glueSpot, accessoryLanding)
    int index = 0;
    Vec3 glueGunLanding{};
    Vec3 glueSpot{};
    Vec3 accessoryLanding{};
    // Where the accessory hint sits (local) instead of where the scene put it; none: untouched.
    std::optional<Vec3> hintPosition;
};

struct StickerSetup {  // SetStikers(index, hint, landing)
    int index = 0;
    Vec3 hint{};
    Vec3 landing{};
};

// The scene objects an afterBottle action works on.
enum class StepTarget {
    Tool,      // panalObjs[index]
    Layer,     // bgcolor[index]
    GlueSpot,  // Steps[index]
    Mask,      // Mask
    Uper,      // uper, the overlay above the case
};

enum class AfterBottleVerb {
    Show,          // the target is switched on
    Hide,          // the target is switched off
    Fade,          // the target's sprite alpha goes to `alpha` over `seconds`
    LaterPattern,  // SetPetran(laterPattern): the pattern tool and the preview take it
    UperColor,     // child 1 of the overlay takes LevelScene.Color
};

struct AfterBottleAction {
    AfterBottleVerb verb = AfterBottleVerb::Show;
    StepTarget target = StepTarget::Tool;
    int index = 0;
    float alpha = 1;
    float seconds = 0;
};

// Background layers fade in over this many seconds between steps.
constexpr float kLayerFadeSeconds = 0.5f;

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

    // What LevelFun2(2) does when the bottle step ends, after hiding the progress bar; the
    // list stops at the first missing reference, which is logged.
    std::vector<AfterBottleAction> afterBottle;
    // A missing reference in afterBottle is forgiven: nothing is logged and the step goes on.
    bool afterBottleForgiving = false;
    // When the pattern is applied (LevelFun2(3)) the glue spot shows, the glue gun hides and
    // the sticker shows: the level has no glue step after its pattern.
    bool patternGoesToSticker = false;
    // The pattern sheet fades in the overlay's pattern layer (PattrenLevel.uperpart) instead of
    // the case's own (PattrenLevel.Patren).
    bool patternOnUper = false;
};

// The row of `level`, or null outside 1..23.
const LevelRow* FindLevelRow(int level);

}  // namespace cs
