// Every picture the level scene uses, loaded once when the scene is built. Lists are
// indexed as the level table indexes them (case 0-5, pattern 0-23, accessory 0-23,
// sticker 0-19, glitter 0-5). A missing file loads as the renderer's placeholder.
// The pictures live in assets/level/ and are drawn by scripts/make-art.
#pragma once

#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/Sprite.h"

namespace cs {

// Every layer of a case shares one canvas and a centred pivot, so they stack exactly.
struct CaseArt {
    SpritePtr body;   // the case shell
    SpritePtr inner;  // lighter inner layer for paint and glitter (child 1 of the case)
    SpritePtr mask;   // outline mask: paint and patterns are clipped to it
    SpritePtr top;    // camera cut-out and lenses, drawn above everything on the case
};

struct LevelArt {
    std::vector<CaseArt> cases;              // 6
    std::vector<SpritePtr> patterns;         // 24, sheets that cover a case at its preview scale
    std::vector<SpritePtr> accessories;      // 24
    std::vector<SpritePtr> stickers;         // 20
    std::vector<SpritePtr> paintSpots;       // paint spot pictures (PrefabImg), white: tint them
    std::vector<SpritePtr> glitterOverlays;  // 6, the glitter on the case (GliterImages)
    std::vector<SpritePtr> glitterBottles;   // 6 (BotolImg)
    std::vector<SpritePtr> cans;             // 8 (images): glitter cans; 6 and 7 for level 22
    std::vector<SpritePtr> backgrounds;      // 8 background layers (bgcolor)
    // glueGun's pivot is the tip of its nozzle: where the gun lands is where the glue goes.
    SpritePtr sprayBottle, patternTool, glueGun, glueDrop, glueSpot, hintGlow, progressBack,
        progressFill, uperColor, shadow;
    SpritePtr background;  // the base wash under the layers
    SpritePtr tray;        // the shelf the tools rest on
    SpritePtr uperLace;    // the overlay's own picture (Color replaces it in level 23)
};

// Loads every picture through the engine's renderer (nothing without one).
LevelArt LoadLevelArt(Engine& engine);

}  // namespace cs
