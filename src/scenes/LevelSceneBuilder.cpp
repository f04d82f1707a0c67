#include "scenes/LevelSceneBuilder.h"

#include <string>

#include "level/KeysScript.h"
#include "level/LevelScene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Assets.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/level/LevelBuild.h"
#include "state/PersistentSingletons.h"

namespace cs {
namespace {

constexpr int kCases = 6;
constexpr int kTools = 6;
constexpr int kPatterns = 24;
constexpr int kAccessoryPictures = 24;
constexpr int kStickerPictures = 20;
constexpr int kGlitters = 6;
constexpr int kLayers = 8;
constexpr int kCanPictures = 8;

// The tool panel: landings in the level table are its local positions (about reference
// pixels). Fitted to the table's pairs of glue-gun landing and glue spot (levels 1 and 3).
constexpr float kPanelScale = 1.0f / kReferencePixelsPerUnit;
constexpr Vec3 kPanelOrigin{-1.2f, -4.3f, 0};

const cs::Color kCaseTints[kCases] = {
    {1, 1, 1, 1},        {1, 0.85f, 0.9f, 1}, {0.85f, 0.95f, 1, 1},
    {0.9f, 1, 0.85f, 1}, {1, 0.95f, 0.8f, 1}, {0.92f, 0.88f, 1, 1},
};

struct Art {
    Assets* assets = nullptr;
    SpriteOptions options;
    SpritePtr Load(const char* path) const {
        return assets ? assets->LoadSprite(path, options) : nullptr;
    }
};

SceneObject& Drawn(Engine& e, const std::string& name, Transform* parent, SpritePtr sprite,
                   int order) {
    SceneObject& o = e.CreateObject(name, parent);
    auto& r = o.Add<SpriteRenderer>(std::move(sprite));
    r.sortingOrder = order;
    return o;
}

std::vector<SpritePtr> Repeat(const SpritePtr& s, int n) {
    return std::vector<SpritePtr>(n, s);
}

void BuildLevelScene(Engine& e) {
    EnsurePersistentSingletons(e);

    Art art;
    if (Renderer* renderer = Renderer::Of(e)) {
        renderer->SetClearColor(cs::Color::Hex("#FFE8F1"));
        art.assets = &renderer->GetAssets();
    }
    art.options.pixelsPerUnit = kReferencePixelsPerUnit;
    SpritePtr caseBody = art.Load("cases/case0.svg");
    SpritePtr caseMask = art.Load("cases/case0_mask.svg");
    SpritePtr caseTop = art.Load("cases/case0_top.svg");
    SpritePtr pattern = art.Load("patterns/dots.svg");

    SceneObject& root = e.CreateObject("LevelScene");
    Transform* world = &root.GetTransform();

    // The controller waits inactive until every reference is wired.
    SceneObject& controller = e.CreateObject("LevelController", world);
    controller.SetActive(false);
    LevelScene& s = controller.Add<LevelScene>();

    for (int i = 0; i < kCases; ++i) {
        SceneObject& c = Drawn(e, "PhoneCase" + std::to_string(i), world, caseBody, 0);
        c.Get<SpriteRenderer>()->color = kCaseTints[i];
        SceneObject& top = Drawn(e, "CaseTop", &c.GetTransform(), caseTop, 5);
        if (i == 5) top.Add<SpriteMask>(caseMask).SetEnabled(false);
        Drawn(e, "PaintLayer", &c.GetTransform(), caseBody, 1).SetActive(false);
        c.SetActive(false);
        s.PhoneCase.push_back(&c);
    }
    s.Mask = &e.CreateObject("Mask", world);
    s.Mask->Add<SpriteMask>(caseMask);
    s.masks = Repeat(caseMask, kCases);
    SceneObject& preview = Drawn(e, "PattranPanal", world, pattern, 2);
    preview.Get<SpriteRenderer>()->maskInteraction = MaskInteraction::VisibleInsideMask;
    s.PattranPanal = preview.Get<SpriteRenderer>();
    s.Pattren_images = Repeat(pattern, kPatterns);

    SceneObject& panel = e.CreateObject("ToolPanel", world);
    panel.GetTransform().SetLocalPosition(kPanelOrigin);
    panel.GetTransform().SetLocalScale({kPanelScale, kPanelScale, 1});
    const char* toolNames[kTools] = {"PatternTool",    "SprayBottle",  "GlueGun",
                                     "AccessoryPanel", "StickerPanel", "GlitterBottle"};
    for (int i = 0; i < kTools; ++i) {
        SceneObject& tool = Drawn(e, toolNames[i], &panel.GetTransform(), pattern, 10);
        tool.SetActive(false);
        s.panalObjs.push_back(&tool);
    }
    SceneObject& glueSpot = Drawn(e, "GlueSpot", world, caseTop, 6);
    glueSpot.SetActive(false);
    s.Steps.push_back(&glueSpot);

    SceneObject& spot = Drawn(e, "PaintSpot", world, caseTop, 3);
    spot.SetActive(false);
    s.prefab = &spot;
    s.PrefabImg = Repeat(caseTop, 3);
    s.paintcolor = {cs::Color::Hex("#FF7AA8"), cs::Color::Hex("#7AC8FF"),
                    cs::Color::Hex("#B58CFF")};
    for (int i = 0; i < kGlitters; ++i) {
        SceneObject& glitter = Drawn(e, "Glitter" + std::to_string(i), world, pattern, 3);
        glitter.SetActive(false);
        s.forGliter.push_back(&glitter);
        SceneObject& sparkle = e.CreateObject("GlitterParticles" + std::to_string(i), world);
        sparkle.SetActive(false);
        s.ParticalsSpray.push_back(&sparkle);
    }
    s.GliterImages = Repeat(pattern, kGlitters);
    s.BotolImg = Repeat(caseTop, kGlitters);
    s.Can = &Drawn(e, "GlitterCan", world, caseTop, 4);
    s.images = Repeat(pattern, kCanPictures);
    for (int i = 0; i < kLayers; ++i) {
        SceneObject& layer = Drawn(e, "bgcolor" + std::to_string(i), world, pattern, -10 + i);
        layer.Get<SpriteRenderer>()->color.a = 0;
        s.bgcolor.push_back(&layer);
    }
    s.Accessories = &Drawn(e, "Accessory", &panel.GetTransform(), caseTop, 8);
    s.AccessoriesIndicator = &Drawn(e, "AccessoryHint", world, caseTop, 7);
    s.Access_images = Repeat(caseTop, kAccessoryPictures);
    s.Sticker_images = Repeat(caseTop, kStickerPictures);
    s.StikerInd = &Drawn(e, "StickerHint", world, caseTop, 7);
    s.uper = &e.CreateObject("uper", world);
    e.CreateObject("uperBase", &s.uper->GetTransform());
    Drawn(e, "uperPicture", &s.uper->GetTransform(), pattern, 6);
    s.Color = pattern;
    s.ProgressBar = &e.CreateObject("ProgressBar", world);
    s.ProgressBar->SetActive(false);
    s.Particals = &e.CreateObject("Particals", world);
    s.Particals->SetActive(false);
    s.RewardPanal = &e.CreateObject("RewardPanal", world);
    s.RewardPanal->Add<KeysScript>();
    s.RewardPanal->SetActive(false);
    s.CoinPanal = &e.CreateObject("CoinPanal", world);
    s.homebtn = &e.CreateObject("homebtn", world);
    s.spriteMask = &e.CreateObject("spriteMask", world);
    s.accessory = &e.CreateObject("accessory", world);
    s.stricker = &e.CreateObject("stricker", world);

    LevelArt levelArt = LoadLevelArt(e);
    LevelBuild build{e, s, levelArt, world, &panel.GetTransform()};
    BuildSprayTools(build);
    BuildPatternAndGlue(build);
    BuildAccessoriesAndStickers(build);

    controller.SetActive(true);
}

}  // namespace

void RegisterLevelScene(Engine& engine) {
    engine.Scenes().Register("LevelScene", BuildLevelScene);
}

}  // namespace cs
