#include "scenes/LevelSceneBuilder.h"

#include <string>

#include "level/KeysScript.h"
#include "level/LevelScene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Assets.h"
#include "platform/render/MaskInteraction.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/level/LevelBuild.h"
#include "state/PersistentSingletons.h"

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
const char* const kPaintColours[] = {"#FF4D6D", "#FF9F1C", "#FFD60A", "#06D6A0",
                                     "#118AB2", "#7B2CBF", "#F72585", "#FFFFFF"};

SceneObject& Drawn(Engine& e, const std::string& name, Transform* parent, SpritePtr sprite,
                   int order) {
    SceneObject& o = e.CreateObject(name, parent);
    auto& r = o.Add<SpriteRenderer>(std::move(sprite));
    r.sortingOrder = order;
    return o;
}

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

void BuildLevelScene(Engine& e) {
    EnsurePersistentSingletons(e);
    if (Renderer* renderer = Renderer::Of(e)) renderer->SetClearColor(cs::Color::Hex("#FFE8F1"));
    const LevelArt art = Complete(LoadLevelArt(e));

    SceneObject& root = e.CreateObject("LevelScene");
    Transform* world = &root.GetTransform();

    // The controller waits inactive until every reference is wired.
    SceneObject& controller = e.CreateObject("LevelController", world);
    controller.SetActive(false);
    LevelScene& s = controller.Add<LevelScene>();

    // ---- backdrop: the base wash, the layers faded in between steps, the shelf ----
    Drawn(e, "Background", world, art.background, kBaseOrder);
    for (int i = 0; i < static_cast<int>(art.backgrounds.size()); ++i) {
        SceneObject& layer = Drawn(e, "bgcolor" + std::to_string(i), world,
                                   art.backgrounds[static_cast<size_t>(i)], kLayerOrder + i);
        layer.Get<SpriteRenderer>()->color.a = 0;
        s.bgcolor.push_back(&layer);
    }
    Drawn(e, "ToolShelf", world, art.tray, kShelfOrder).GetTransform().SetLocalPosition(kShelf);

    // ---- the cases: child 0 the top (camera), child 1 the inner layer ----
    for (size_t i = 0; i < art.cases.size(); ++i) {
        const CaseArt& look = art.cases[i];
        SceneObject& c = Drawn(e, "PhoneCase" + std::to_string(i), world, look.body, kCaseOrder);
        c.GetTransform().SetLocalPosition(kCaseCentre);
        SceneObject& top = Drawn(e, "CaseTop", &c.GetTransform(), look.top, kCaseTopOrder);
        if (i == 5) top.Add<SpriteMask>(look.mask).SetEnabled(false);  // level 22 turns it on
        Drawn(e, "PaintLayer", &c.GetTransform(), look.inner, kInnerOrder).SetActive(false);
        c.SetActive(false);
        s.PhoneCase.push_back(&c);
        s.masks.push_back(look.mask);
    }
    s.Mask = &e.CreateObject("Mask", world);
    s.Mask->GetTransform().SetLocalPosition(kCaseCentre);
    s.Mask->Add<SpriteMask>(art.cases[0].mask);

    SceneObject& preview = Drawn(e, "PattranPanal", world, art.patterns[3], kPatternOrder);
    preview.GetTransform().SetLocalPosition(kCaseCentre);
    preview.Get<SpriteRenderer>()->maskInteraction = MaskInteraction::VisibleInsideMask;
    s.PattranPanal = preview.Get<SpriteRenderer>();
    s.Pattren_images = art.patterns;

    // ---- the tool panel and its tools ----
    SceneObject& panel = e.CreateObject("ToolPanel", world);
    panel.GetTransform().SetLocalPosition(kPanelOrigin);
    panel.GetTransform().SetLocalScale({kPanelScale, kPanelScale, 1});
    Transform* panelT = &panel.GetTransform();

    const char* toolNames[kTools] = {"PatternTool",    "SprayBottle",  "GlueGun",
                                     "AccessoryPanel", "StickerPanel", "GlitterBottle"};
    const SpritePtr toolArt[kTools] = {art.patternTool, art.sprayBottle, art.glueGun,
                                       art.hintGlow,    art.stickers[0], art.glitterBottles[0]};
    // Unscaled under the panel's scale, so a tool shows at the size it was drawn.
    const Vec3 natural{1 / kPanelScale, 1 / kPanelScale, 1};
    for (int i = 0; i < kTools; ++i) {
        SceneObject& tool = Drawn(e, toolNames[i], panelT, toolArt[i], kToolOrder);
        tool.GetTransform().SetPosition(kToolRest[i]);
        tool.GetTransform().SetLocalScale(natural);
        tool.SetActive(false);
        s.panalObjs.push_back(&tool);
    }
    SceneObject& glueSpot = Drawn(e, "GlueSpot", world, art.glueSpot, kGlueSpotOrder);
    glueSpot.SetActive(false);
    s.Steps.push_back(&glueSpot);

    // ---- paint and glitter ----
    SceneObject& spot = Drawn(e, "PaintSpot", world, art.paintSpots[0], kPaintOrder);
    spot.GetTransform().SetLocalPosition(kCaseCentre);
    spot.Get<SpriteRenderer>()->maskInteraction = MaskInteraction::VisibleInsideMask;
    spot.SetActive(false);
    s.prefab = &spot;
    s.PrefabImg = art.paintSpots;
    for (const char* hex : kPaintColours) s.paintcolor.push_back(cs::Color::Hex(hex));
    for (size_t i = 0; i < art.glitterOverlays.size(); ++i) {
        SceneObject& glitter =
            Drawn(e, "Glitter" + std::to_string(i), world, art.glitterOverlays[i], kPaintOrder);
        glitter.GetTransform().SetLocalPosition(kCaseCentre);
        glitter.SetActive(false);
        s.forGliter.push_back(&glitter);
        SceneObject& sparkle = e.CreateObject("GlitterParticles" + std::to_string(i), world);
        sparkle.GetTransform().SetLocalPosition(kCaseCentre);
        sparkle.SetActive(false);
        s.ParticalsSpray.push_back(&sparkle);
    }
    s.GliterImages = art.glitterOverlays;
    s.BotolImg = art.glitterBottles;
    // The can shows only once a glitter level gives it its picture.
    s.Can = &Drawn(e, "GlitterCan", world, nullptr, kCanOrder);
    s.Can->GetTransform().SetLocalPosition(kCanRest);
    s.images = art.cans;

    // ---- accessory, sticker and their hints ----
    s.Accessories = &Drawn(e, "Accessory", panelT, art.accessories[0], kAccessoryOrder);
    s.Accessories->GetTransform().SetPosition(kToolRest[3]);
    s.Accessories->GetTransform().SetLocalScale(natural);
    s.AccessoriesIndicator = &Drawn(e, "AccessoryHint", world, art.accessories[0], kHintOrder);
    s.AccessoriesIndicator->Get<SpriteRenderer>()->color.a = kHintAlpha;
    s.AccessoriesIndicator->SetActive(false);  // the leaving glue gun shows it
    s.Access_images = art.accessories;
    s.Sticker_images = art.stickers;
    s.StikerInd = &Drawn(e, "StickerHint", world, art.stickers[0], kHintOrder);
    // Clear until the sticker step: it is on the case from the start (its collider must be
    // there for the sticker to touch), but a ghost sticker during the paint would confuse.
    s.StikerInd->Get<SpriteRenderer>()->color.a = 0;

    // The overlay above case 5 (levels 4, 22, 23), hidden until a level shows it.
    s.uper = &e.CreateObject("uper", world);
    s.uper->GetTransform().SetLocalPosition(kCaseCentre);
    e.CreateObject("uperBase", &s.uper->GetTransform());
    Drawn(e, "uperPicture", &s.uper->GetTransform(), art.uperLace, kUperOrder);
    s.uper->SetActive(false);
    s.Color = art.uperColor;

    // ---- progress, celebration, panels ----
    s.ProgressBar = &e.CreateObject("ProgressBar", world);
    s.ProgressBar->GetTransform().SetLocalPosition(kProgressBar);
    s.ProgressBar->SetActive(false);
    s.Particals = &e.CreateObject("Particals", world);
    s.Particals->GetTransform().SetLocalPosition(kCaseCentre);
    s.Particals->SetActive(false);
    s.RewardPanal = &e.CreateObject("RewardPanal", world);
    s.RewardPanal->Add<KeysScript>();
    s.RewardPanal->SetActive(false);
    s.CoinPanal = &e.CreateObject("CoinPanal", world);
    s.homebtn = &e.CreateObject("homebtn", world);
    s.spriteMask = &e.CreateObject("spriteMask", world);
    s.accessory = &e.CreateObject("accessory", world);
    s.stricker = &e.CreateObject("stricker", world);

    LevelBuild build{e, s, art, world, panelT};
    BuildSprayTools(build);
    BuildPatternAndGlue(build);
    BuildAccessoriesAndStickers(build);

    controller.SetActive(true);
}

void RegisterLevelScene(Engine& engine) {
    engine.Scenes().Register("LevelScene", BuildLevelScene);
}

}  // namespace cs
