#include "scenes/LevelSceneBuilder.h"

#include <string>

#include "economy/KeysScript.h"
#include "level/LevelScene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Assets.h"
#include "platform/render/MaskInteraction.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFactory.h"
#include "scenes/AdvertTimersPart.h"
#include "scenes/Drawn.h"
#include "scenes/PersistentSingletons.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/menus/MenuParts.h"

namespace cs {
namespace {

constexpr int kTools = 6;

// ---- layout (world units; the screen is 5.625 x 10 around the origin) ----

// Every case model is drawn centred on this point, so the mask, the pattern preview, the
// glitter overlays and the overlay above the case line up whichever case a level shows.
// Slightly above the middle: the level table's spots reach 2.43 up and 1.73 down.
constexpr Vec3 kCaseCentre{0, 0.4f, 0};

// The tool panel: glue-gun landings in the level table are its local positions (about
// reference pixels) and the gun lands with its nozzle (its pivot) on the glue spot. Least
// squares over the 21 levels with a glue step, world spot = scale * landing + origin with one
// scale for both axes: scale 1/195.2, origin (-1.140, -4.215); residuals rms 0.05 in x and
// 0.12 in y (worst 0.34, level 7). A free scale per axis gives 1/191.4 and 1/195.6, no better
// where it matters, and a uniform scale keeps the tools' pictures undistorted.
constexpr float kPanelScale = 1.0f / 195.2f;
constexpr Vec3 kPanelOrigin{-1.140f, -4.215f, 0};
// The sticker and the accessory land in frames of their own (the accessory part makes them):
// the panel shifted by the mean of (target - panel point) over the table's pairs, sticker
// landing vs sticker hint (18 levels) and accessory landing vs glue spot (21 levels). With this
// panel those shifts come out at (221, 11) and (134, -80) panel units; the worst misses are
// then 0.12 / 0.38 (x / y) for the sticker and 0.43 (level 11) / 0.29 for the accessory.

// Where the tools wait before the parts place them: on the shelf below the case.
constexpr Vec3 kToolRest[kTools] = {
    {0.9f, -3.75f, 0},   // pattern tool
    {1.4f, -3.6f, 0},    // spray bottle
    {1.3f, -3.75f, 0},   // glue gun
    {-0.45f, -4.3f, 0},  // accessory panel
    {-1.3f, -3.8f, 0},   // sticker panel
    {1.4f, -3.6f, 0},    // glitter bottle
};
constexpr Vec3 kShelf{0, -3.96f, 0};  // the shelf's bottom sits on the screen's bottom edge
constexpr Vec3 kCanRest{-1.95f, -3.7f, 0};
constexpr Vec3 kProgressBar{0, 3.55f, 0};

// ---- sorting orders: what draws over what ----
constexpr int kBaseOrder = -20;   // the base wash
constexpr int kLayerOrder = -10;  // background layer i draws at kLayerOrder + i
constexpr int kShelfOrder = -2;
constexpr int kCaseOrder = 0;     // the case shell
constexpr int kInnerOrder = 1;    // the lighter layer for paint and glitter
constexpr int kPatternOrder = 2;  // pattern preview, inside the case mask
constexpr int kPaintOrder = 3;    // paint spots (inside the mask) and glitter
constexpr int kCanOrder = 4;
constexpr int kCaseTopOrder = 5;  // camera and rim above paint and patterns
constexpr int kUperOrder = 6;     // the overlay above the case
constexpr int kGlueSpotOrder = 6;
constexpr int kHintOrder = 7;
constexpr int kAccessoryOrder = 8;
constexpr int kToolOrder = 10;
constexpr float kHintAlpha = 0.6f;  // the accessory's hint is a ghost of the accessory

// Paint colours of the spray step (paintcolor), the game's paint palette.
constexpr int kExitCanvasOrder = 70;  // above the reward panel and its notices

const char* const kPaintColours[] = {"#FF4D6D", "#FF9F1C", "#FFD60A", "#06D6A0",
                                     "#118AB2", "#7B2CBF", "#F72585", "#FFFFFF"};

// The art as the controller's arrays want it: lists are never shorter than the level table
// indexes, even without a renderer (then every entry is empty).
LevelArt Complete(LevelArt art) {
    art.cases.resize(6);
    art.patterns.resize(24);
    art.accessories.resize(24);
    art.stickers.resize(20);
    art.paintSpots.resize(4);
    art.glitterOverlays.resize(6);
    art.glitterBottles.resize(6);
    art.cans.resize(8);
    art.backgrounds.resize(8);
    return art;
}

}  // namespace

void BuildLevelScene(Engine& engine) {
    EnsurePersistentSingletons(engine);
    engine.System<Renderer>().SetClearColor(cs::Color::Hex("#FFE8F1"));
    const LevelArt art = Complete(LoadLevelArt(engine));

    SceneObject& root = engine.CreateObject("LevelScene");
    Transform* world = &root.GetTransform();

    // The controller waits inactive until every reference is wired.
    SceneObject& controller = engine.CreateObject("LevelController", world);
    controller.SetActive(false);
    LevelScene& level = controller.Add<LevelScene>();

    // ---- backdrop: the base wash, the layers faded in between steps, the shelf ----
    Drawn(engine, "Background", world, art.background, kBaseOrder);
    for (int i = 0; i < static_cast<int>(art.backgrounds.size()); ++i) {
        SceneObject& layer = Drawn(engine, "bgcolor" + std::to_string(i), world,
                                   art.backgrounds[static_cast<size_t>(i)], kLayerOrder + i);
        layer.Get<SpriteRenderer>()->SetAlpha(0);
        level.bgcolor.push_back(&layer);
    }
    Drawn(engine, "ToolShelf", world, art.tray, kShelfOrder)
        .GetTransform()
        .SetLocalPosition(kShelf);

    // ---- the cases: child 0 the top (camera), child 1 the inner layer ----
    for (size_t i = 0; i < art.cases.size(); ++i) {
        const CaseArt& look = art.cases[i];
        SceneObject& phone =
            Drawn(engine, "PhoneCase" + std::to_string(i), world, look.body, kCaseOrder);
        phone.GetTransform().SetLocalPosition(kCaseCentre);
        SceneObject& top = Drawn(engine, "CaseTop", &phone.GetTransform(), look.top, kCaseTopOrder);
        if (i == 5) top.Add<SpriteMask>(look.mask).SetEnabled(false);  // level 22 turns it on
        Drawn(engine, "PaintLayer", &phone.GetTransform(), look.inner, kInnerOrder)
            .SetActive(false);
        phone.SetActive(false);
        level.PhoneCase.push_back(&phone);
        level.masks.push_back(look.mask);
    }
    level.Mask = &engine.CreateObject("Mask", world);
    level.Mask->GetTransform().SetLocalPosition(kCaseCentre);
    level.Mask->Add<SpriteMask>(art.cases[0].mask);

    SceneObject& preview = Drawn(engine, "PattranPanal", world, art.patterns[3], kPatternOrder);
    preview.GetTransform().SetLocalPosition(kCaseCentre);
    preview.Get<SpriteRenderer>()->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    level.PattranPanal = preview.Get<SpriteRenderer>();
    level.Pattren_images = art.patterns;

    // ---- the tool panel and its tools ----
    SceneObject& panel = engine.CreateObject("ToolPanel", world);
    panel.GetTransform().SetLocalPosition(kPanelOrigin);
    panel.GetTransform().SetLocalScale({kPanelScale, kPanelScale, 1});
    Transform* panelTransform = &panel.GetTransform();

    const char* toolNames[kTools] = {"PatternTool",    "SprayBottle",  "GlueGun",
                                     "AccessoryPanel", "StickerPanel", "GlitterBottle"};
    const SpritePtr toolArt[kTools] = {art.patternTool, art.sprayBottle, art.glueGun,
                                       art.hintGlow,    art.stickers[0], art.glitterBottles[0]};
    // Unscaled under the panel's scale, so a tool shows at the size it was drawn.
    const Vec3 natural{1 / kPanelScale, 1 / kPanelScale, 1};
    for (int i = 0; i < kTools; ++i) {
        SceneObject& tool = Drawn(engine, toolNames[i], panelTransform, toolArt[i], kToolOrder);
        tool.GetTransform().SetPosition(kToolRest[i]);
        tool.GetTransform().SetLocalScale(natural);
        tool.SetActive(false);
        level.panalObjs.push_back(&tool);
    }
    SceneObject& glueSpot = Drawn(engine, "GlueSpot", world, art.glueSpot, kGlueSpotOrder);
    glueSpot.SetActive(false);
    level.Steps.push_back(&glueSpot);

    // ---- paint and glitter ----
    SceneObject& spot = Drawn(engine, "PaintSpot", world, art.paintSpots[0], kPaintOrder);
    spot.GetTransform().SetLocalPosition(kCaseCentre);
    spot.Get<SpriteRenderer>()->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    spot.SetActive(false);
    level.prefab = &spot;
    level.PrefabImg = art.paintSpots;
    for (const char* hex : kPaintColours) level.paintcolor.push_back(cs::Color::Hex(hex));
    for (size_t i = 0; i < art.glitterOverlays.size(); ++i) {
        SceneObject& glitter = Drawn(engine, "Glitter" + std::to_string(i), world,
                                     art.glitterOverlays[i], kPaintOrder);
        glitter.GetTransform().SetLocalPosition(kCaseCentre);
        glitter.SetActive(false);
        level.forGliter.push_back(&glitter);
        SceneObject& sparkle = engine.CreateObject("GlitterParticles" + std::to_string(i), world);
        sparkle.GetTransform().SetLocalPosition(kCaseCentre);
        sparkle.SetActive(false);
        level.ParticalsSpray.push_back(&sparkle);
    }
    level.GliterImages = art.glitterOverlays;
    level.BotolImg = art.glitterBottles;
    // The can shows only once a glitter level gives it its picture.
    level.Can = &Drawn(engine, "GlitterCan", world, nullptr, kCanOrder);
    level.Can->GetTransform().SetLocalPosition(kCanRest);
    level.images = art.cans;

    // ---- accessory, sticker and their hints ----
    level.Accessories =
        &Drawn(engine, "Accessory", panelTransform, art.accessories[0], kAccessoryOrder);
    level.Accessories->GetTransform().SetPosition(kToolRest[3]);
    level.Accessories->GetTransform().SetLocalScale(natural);
    level.AccessoriesIndicator =
        &Drawn(engine, "AccessoryHint", world, art.accessories[0], kHintOrder);
    level.AccessoriesIndicator->Get<SpriteRenderer>()->SetAlpha(kHintAlpha);
    level.AccessoriesIndicator->SetActive(false);  // the leaving glue gun shows it
    level.Access_images = art.accessories;
    level.Sticker_images = art.stickers;
    level.StikerInd = &Drawn(engine, "StickerHint", world, art.stickers[0], kHintOrder);
    // Clear until the sticker step: it is on the case from the start (its collider must be
    // there for the sticker to touch), but a ghost sticker during the paint would confuse.
    level.StikerInd->Get<SpriteRenderer>()->SetAlpha(0);

    // The overlay above case 5 (levels 4, 22, 23), hidden until a level shows it.
    level.uper = &engine.CreateObject("uper", world);
    level.uper->GetTransform().SetLocalPosition(kCaseCentre);
    engine.CreateObject("uperBase", &level.uper->GetTransform());
    Drawn(engine, "uperPicture", &level.uper->GetTransform(), art.uperLace, kUperOrder);
    level.uper->SetActive(false);
    level.Color = art.uperColor;

    // ---- progress, celebration, panels ----
    level.ProgressBar = &engine.CreateObject("ProgressBar", world);
    level.ProgressBar->GetTransform().SetLocalPosition(kProgressBar);
    level.ProgressBar->SetActive(false);
    level.Particals = &engine.CreateObject("Particals", world);
    level.Particals->GetTransform().SetLocalPosition(kCaseCentre);
    level.Particals->SetActive(false);
    level.RewardPanal = &engine.CreateObject("RewardPanal", world);
    level.RewardPanal->Add<KeysScript>();
    level.RewardPanal->SetActive(false);
    level.CoinPanal = &engine.CreateObject("CoinPanal", world);
    level.homebtn = &engine.CreateObject("homebtn", world);
    level.spriteMask = &engine.CreateObject("spriteMask", world);
    level.accessory = &engine.CreateObject("accessory", world);
    level.stricker = &engine.CreateObject("stricker", world);

    LevelBuild build{engine, level, art, world, panelTransform};
    BuildSprayTools(build);
    BuildPatternAndGlue(build);
    BuildAccessoriesAndStickers(build);
    // The back key opens the exit panel here as on every other screen.
    menu_parts::AddExitPanel(engine, CreateCanvas(engine, "ExitCanvas", kExitCanvasOrder).Object());
    AddAdvertTimers(engine);

    controller.SetActive(true);
}

void RegisterLevelScene(Engine& engine) {
    engine.Scenes().Register("LevelScene", BuildLevelScene);
}

}  // namespace cs
