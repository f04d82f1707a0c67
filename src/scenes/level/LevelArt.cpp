#include "scenes/level/LevelArt.h"

#include "platform/render/Assets.h"
#include "platform/render/Renderer.h"

namespace cs {

LevelArt LoadLevelArt(Engine& engine) {
    LevelArt art;
    Renderer* renderer = Renderer::Of(engine);
    if (!renderer) return art;
    Assets& assets = renderer->GetAssets();
    SpriteOptions o;
    o.pixelsPerUnit = kReferencePixelsPerUnit;
    auto load = [&](const char* path) { return assets.LoadSprite(path, o); };
    CaseArt c{load("cases/case0.svg"), load("cases/case0.svg"), load("cases/case0_mask.svg"),
              load("cases/case0_top.svg")};
    art.cases.assign(6, c);
    SpritePtr dots = load("patterns/dots.svg");
    art.patterns.assign(24, dots);
    art.accessories.assign(24, c.top);
    art.stickers.assign(20, c.top);
    art.paintSpots.assign(3, c.top);
    art.glitterOverlays.assign(6, dots);
    art.glitterBottles.assign(6, c.top);
    art.cans.assign(8, dots);
    art.backgrounds.assign(8, dots);
    art.sprayBottle = art.patternTool = art.glueGun = art.glueDrop = art.glueSpot = art.hintGlow =
        art.progressBack = art.progressFill = art.uperColor = art.shadow = c.top;
    return art;
}

}  // namespace cs
