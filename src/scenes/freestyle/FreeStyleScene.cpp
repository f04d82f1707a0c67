// The free style scene "freeStyleGameplay": the six cases with their outline masks and spray
// cells, the spray bottle waiting beside a scrolling list of colours, the glitter tools, the
// accessory and sticker shelves, the Next buttons, the home button and the celebration. The
// level scene's art and spray pieces are reused; the cases are loaded larger, because the
// controller shows a case at the scale 0.4 (0.45 high, which the case stand evens out).
#include "scenes/freestyle/FreeStyleScene.h"

#include <string>
#include <vector>

#include "freestyle/ChangeOnClick.h"
#include "freestyle/FreeStyle.h"
#include "gestures/CrossBtn.h"
#include "gestures/Dragobj.h"
#include "level/Accesseries.h"
#include "level/DragScript.h"
#include "level/Stikers.h"
#include "level/collisionScript.h"
#include "platform/anim/Particles.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Assets.h"
#include "platform/render/MaskInteraction.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/KitButton.h"
#include "platform/ui/KitShapes.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "scenes/Drawn.h"
#include "scenes/PersistentSingletons.h"
#include "scenes/freestyle/FreeStyleParts.h"
#include "scenes/level/LevelArt.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/level/SprayParts.h"
#include "scenes/menus/MenuParts.h"

namespace cs {
namespace {

using namespace freestyle_parts;

constexpr int kCases = 6;

// ---- layout, world units (the screen is 5.625 x 10 about the origin) ----
constexpr Vec3 kCaseCentre{0, 0.9f, 0};
// The controller scales a case to (0.4, 0.45); the stand under it squeezes y back by
// 0.4 / 0.45, so the case shows undistorted at 0.4.
constexpr Vec3 kStandScale{1, 0.4f / 0.45f, 1};
constexpr float kCasePixelsPerUnit = kReferencePixelsPerUnit * 0.4f;  // level size at 0.4
constexpr float kToolPixelsPerUnit = kReferencePixelsPerUnit * 0.5f;  // 0.8 level size at 0.4
constexpr Vec3 kBottleInList{2.05f, -2.95f, 0};  // beside the colours, before the first one
constexpr float kBottleInListScale = 0.28f;
constexpr float kBottleBob = 0.02f;  // scale added at the top of the bob
constexpr Vec3 kGlitterBottleRest{1.6f, -2.8f, 0};

// ---- sorting orders ----
constexpr int kBaseOrder = -20;
constexpr int kShelfOrder = -2;
constexpr int kCaseOrder = 0;
constexpr int kPaintOrder = 3;
constexpr int kCaseTopOrder = 5;
constexpr int kToolOrder = 10;

// ---- the interface, canvas units ----
constexpr int kCanvasOrder = 10;
constexpr int kExitCanvasOrder = 70;
constexpr float kSwatch = 124;
constexpr float kSwatchStep = 150;
constexpr Vec2 kListSize{880, 170};

const char* const kPaintColours[] = {"#FF4D6D", "#FF9F1C", "#FFD60A", "#06D6A0",
                                     "#118AB2", "#7B2CBF", "#F72585", "#FFFFFF"};

struct FreeStyleArt {
    std::vector<CaseArt> cases;
    LevelArt level;
    SpritePtr bottle, glitterBottle;
    std::vector<SpritePtr> stickers, accessories;
};

FreeStyleArt LoadArt(Engine& engine) {
    FreeStyleArt art;
    art.level = LoadLevelArt(engine);
    art.cases.resize(kCases);
    auto* renderer = engine.GetSystem<Renderer>();
    if (!renderer) return art;
    Assets& assets = renderer->GetAssets();
    SpriteOptions big;
    big.pixelsPerUnit = kCasePixelsPerUnit;
    for (int i = 0; i < kCases; ++i) {
        const std::string base = "level/cases/case" + std::to_string(i);
        CaseArt& look = art.cases[static_cast<size_t>(i)];
        look.body = assets.LoadSprite(base + "_body.svg", big);
        look.inner = assets.LoadSprite(base + "_inner.svg", big);
        look.mask = assets.LoadSprite(base + "_mask.svg", big);
        look.top = assets.LoadSprite(base + "_top.svg", big);
    }
    SpriteOptions tool;
    tool.pixelsPerUnit = kToolPixelsPerUnit;
    art.bottle = assets.LoadSprite("level/tools/spray_bottle.svg", tool);
    art.glitterBottle = assets.LoadSprite("level/glitter/bottle0.svg", tool);
    art.stickers = art.level.stickers;
    art.accessories = art.level.accessories;
    return art;
}

// ---- the cases ----

struct Cases {
    std::vector<SceneObject*> cases;
    SceneObject* mask = nullptr;
    SceneObject* spots = nullptr;  // parent of the paint spots
};

Cases BuildCases(Engine& engine, Transform* world, const FreeStyleArt& art, FreeStyle& controller) {
    Cases built;
    SceneObject& stand = engine.CreateObject("CaseStand", world);
    stand.GetTransform().SetLocalPosition(kCaseCentre);
    stand.GetTransform().SetLocalScale(kStandScale);

    SceneObject& mask = engine.CreateObject("masktarget", &stand.GetTransform());
    mask.GetTransform().SetLocalScale(FreeStyle::kCaseScale);
    controller.masktarget = &mask.Add<SpriteMask>(art.cases[0].mask);
    built.mask = &mask;
    built.spots = &engine.CreateObject("PaintSpots", world);

    for (int i = 0; i < kCases; ++i) {
        const CaseArt& look = art.cases[static_cast<size_t>(i)];
        SceneObject& phone =
            Drawn(engine, "Case" + std::to_string(i), &stand.GetTransform(), look.body, kCaseOrder);
        phone.GetTransform().SetLocalScale(FreeStyle::kCaseScale);
        // Child 0 the camera and rim above the paint; child 1 the cells, put away with the
        // spray when the accessories come.
        Drawn(engine, "CaseTop", &phone.GetTransform(), look.top, kCaseTopOrder);
        AddCells(engine, phone);
        phone.SetActive(false);
        controller.Cases.push_back(&phone);
        controller.CasesMasks.push_back(look.mask);
        built.cases.push_back(&phone);
    }
    return built;
}

// ---- the spray: the bottle, its spray contact and the colour list ----

struct Spray {
    SceneObject* bottle = nullptr;
    DragScript* drag = nullptr;
    collisionScript* paint = nullptr;
    ParticleSystem* particles = nullptr;
    SpriteRenderer* mist = nullptr;
    TweenAnimation* bob = nullptr;
};

Spray BuildSprayBottle(Engine& engine, Transform* world, const FreeStyleArt& art,
                       const Cases& cases, SceneObject& paintTemplate) {
    Spray spray;
    SceneObject& slot = engine.CreateObject("BottleSlot", world);
    slot.GetTransform().SetLocalPosition(kBottleInList);
    SceneObject& bottle =
        Drawn(engine, "SprayBottle", &slot.GetTransform(), art.bottle, kToolOrder);
    bottle.GetTransform().SetLocalScale({kBottleInListScale, kBottleInListScale, 1});
    BottleParts parts = DressBottle(engine, bottle, art.bottle, art.level.hintGlow, kPaintSpray);
    // Out of reach in the list: the first colour takes it out and its press box comes on.
    if (auto* press = bottle.Get<BoxCollider>()) press->SetEnabled(false);
    SceneObject& dots = engine.CreateObject("SprayParticles", &parts.nozzle->GetTransform());
    const Color first = Color::Hex(kPaintColours[0]);
    spray.particles =
        &SprayParticles(dots.Add<ParticleSystem>(), ColorRange(first), kPaintSpray.direction);
    parts.drag->ps = spray.particles;

    auto& paint = parts.nozzle->Add<collisionScript>();
    paint.bottleColor = first;
    paint.colorPrefab = PaintSpotTemplate(&paintTemplate);
    paint.spraySpot = parts.nozzle;
    paint.PP = cases.spots;

    auto& bob = bottle.Add<TweenAnimation>();
    bob.kind = TweenAnimationKind::Scale;
    bob.endValue = {kBottleBob, kBottleBob, 0};
    bob.relative = true;
    bob.duration = 0.6f;
    bob.loops = -1;
    bob.loopType = LoopType::Yoyo;

    bottle.SetActive(false);
    spray.bottle = &bottle;
    spray.drag = parts.drag;
    spray.paint = &paint;
    spray.mist = parts.drag->spot.Get();
    spray.bob = &bob;
    return spray;
}

void BuildColourList(Engine& engine, SceneObject& panel, const Spray& spray,
                     SceneObject& paintTemplate, const SpritePtr& bottlePicture) {
    UiElementDef listDef;
    listDef.name = "ColourList";
    listDef.anchoredPosition = {-60, kTrayY};
    listDef.sizeDelta = kListSize;
    SceneObject& list = CreateUiElement(engine, panel, listDef);
    auto& scroll = list.Add<ScrollView>();
    scroll.horizontal = true;
    scroll.vertical = false;
    scroll.SetEnabled(false);  // it scrolls once a colour has taken the bottle out

    const int count = static_cast<int>(std::size(kPaintColours));
    UiElementDef contentDef;
    contentDef.name = "ColourContent";
    contentDef.sizeDelta = {kSwatchStep * count, kListSize.y};
    contentDef.anchoredPosition = {(kSwatchStep * count - kListSize.x) / 2, 0};
    SceneObject& content = CreateUiElement(engine, list, contentDef);
    scroll.SetContent(content.Get<RectTransform>());

    AudioSource& sound = SoundOn(engine, engine.CreateObject("ColourSound", &panel.GetTransform()),
                                 "sounds/pop.wav");
    for (int i = 0; i < count; ++i) {
        const Color colour = Color::Hex(kPaintColours[i]);
        SceneObject& holder =
            engine.CreateObject("Swatch" + std::to_string(i), &content.GetTransform());
        auto& change = holder.Add<ChangeOnClick>();
        change.paint = true;
        change.target = spray.bottle;
        change.photo = bottlePicture;
        change.touch = &sound;
        change.sprayParticals = spray.particles;
        change.paintcolor = colour;
        change.spot = spray.mist;
        change.colorPrefab = &paintTemplate;
        change.sprayCollider = spray.paint;
        change.ScaleAnim = spray.bob;
        change.scrollRect = &scroll;
        change.dragScript = spray.drag;
        const Vec2 at{-kSwatchStep * (count - 1) / 2.0f + kSwatchStep * i, 0};
        Button& button = SceneButton(engine, content, "Colour" + std::to_string(i), "", "", at,
                                     {kSwatch, kSwatch}, ButtonStyle::White, change, "ChangeScale");
        button.Bind(change, "changeimage");
        // The swatch's face shows its paint.
        if (SceneObject* face = button.Object().FindChild("Face"))
            Kit::SetShapeColor(*face, colour);
    }
}

}  // namespace

void BuildFreeStyleGameplay(Engine& engine) {
    EnsurePersistentSingletons(engine);
    engine.System<Renderer>().SetClearColor(Color::Hex("#EFE7FF"));
    const FreeStyleArt art = LoadArt(engine);

    SceneObject& root = engine.CreateObject("FreeStyleScene");
    Transform* world = &root.GetTransform();
    SceneObject& controllerObject = engine.CreateObject("FreeStyle", world);
    controllerObject.SetActive(false);  // until everything is wired
    FreeStyle& controller = controllerObject.Add<FreeStyle>();

    Drawn(engine, "Background", world, art.level.background, kBaseOrder);
    Drawn(engine, "ToolShelf", world, art.level.tray, kShelfOrder)
        .GetTransform()
        .SetLocalPosition({0, -3.96f, 0});

    const Cases cases = BuildCases(engine, world, art, controller);

    // The paint template: the spots the spray lays copy its picture and colour.
    SceneObject& paintTemplate =
        Drawn(engine, "PaintSpot", world,
              art.level.paintSpots.empty() ? nullptr : art.level.paintSpots[0], kPaintOrder);
    paintTemplate.Get<SpriteRenderer>()->maskInteraction = MaskInteraction::VisibleInsideMask;
    paintTemplate.SetActive(false);
    controller.prefab = &paintTemplate;
    controller.paintcolor = Color::Hex(kPaintColours[0]);

    const Spray spray = BuildSprayBottle(engine, world, art, cases, paintTemplate);

    // The body that stickers and accessories sit on; the colour buttons switch it on.
    SceneObject& body = engine.CreateObject("collidersParent", world);
    SceneObject& bodyPart = engine.CreateObject("Body", &body.GetTransform());
    bodyPart.SetTag("body");
    bodyPart.GetTransform().SetLocalPosition(kCaseCentre);
    auto& bodyBox = bodyPart.Add<BoxCollider>();
    bodyBox.SetSize({2.4f, 4.8f});
    bodyBox.SetTrigger(true);
    bodyBox.SetEnabled(false);
    controller.collidersParent = &body;

    // The glitter tools: the shaker comes a moment after the tools' parent.
    SceneObject& glitters = engine.CreateObject("GlittersPerant", world);
    glitters.SetActive(false);
    controller.GlittersPerant = &glitters;
    SceneObject& shaker =
        Drawn(engine, "GlitterBottle", &glitters.GetTransform(), art.glitterBottle, kToolOrder);
    shaker.GetTransform().SetLocalPosition(kGlitterBottleRest);
    shaker.GetTransform().SetLocalScale({0.4f, 0.4f, 1});
    shaker.SetActive(false);

    // Placed accessories and stickers live here, centred on the case.
    SceneObject& decorations = engine.CreateObject("Decorations", world);
    decorations.GetTransform().SetLocalPosition(kCaseCentre);

    SceneObject& confetti = engine.CreateObject("Particals", world);
    confetti.GetTransform().SetLocalPosition({kCaseCentre.x, kCaseCentre.y + 1.5f, 0});
    BuildConfetti(engine, confetti);
    confetti.SetActive(false);
    controller.Particals = &confetti;

    controller.FirstSteps = {spray.bottle, &shaker};

    // ---- the interface ----
    Canvas& canvasBehaviour = CreateCanvas(engine, "FreeStyleCanvas", kCanvasOrder);
    SceneObject& canvas = canvasBehaviour.Object();
    UiElementDef frameDef;
    frameDef.name = "ScreenShot";
    frameDef.anchoredPosition = {kCaseCentre.x * kReferencePixelsPerUnit,
                                 kCaseCentre.y * kReferencePixelsPerUnit};
    SceneObject& frame = CreateUiElement(engine, canvas, frameDef);
    // The frame is the capture area of the finished case: it takes the outline and the size
    // but is not drawn over the case.
    auto& frameImage = frame.Add<UiImage>();
    frameImage.SetAlpha(0);
    frameImage.raycastTarget = false;
    controller.ScreenShot = &frame;

    SceneObject& sprayPanel = PanelOn(engine, canvas, "SprayPanal");
    BuildColourList(engine, sprayPanel, spray, paintTemplate, art.bottle);
    Button& sprayNext = SceneButton(engine, sprayPanel, "NextSpray", "Next", "", kTopButtons,
                                    kNextSize, ButtonStyle::Green, controller, "NextAsseccories");
    sprayNext.Object().SetActive(false);
    spray.drag->Nextbtn = &sprayNext.Object();

    SceneObject& glitterPanel = PanelOn(engine, canvas, "GlitterPanal");
    SceneButton(engine, glitterPanel, "NextGlitter", "Next", "", kTopButtons, kNextSize,
                ButtonStyle::Green, controller, "NextAsseccories");
    SceneObject& patternPanel = PanelOn(engine, canvas, "PatternPanal");

    const DecorationPanels shelves =
        BuildDecorationPanels(engine, canvas, art.level, decorations, controller);
    controller.Panals = {&sprayPanel, &glitterPanel, &patternPanel, shelves.accessories,
                         shelves.stickers};

    SceneButton(engine, canvas, "HomeButton", "", "ui/home.svg", {-kTopButtons.x, kTopButtons.y},
                {menu_parts::kRoundButton, menu_parts::kRoundButton}, ButtonStyle::Violet,
                controller, "FreeStyleTypebutton");

    menu_parts::AddExitPanel(engine, CreateCanvas(engine, "ExitCanvas", kExitCanvasOrder).Object());
    controllerObject.SetActive(true);
}

void RegisterFreeStyleScene(Engine& engine) {
    engine.Scenes().Register("freeStyleGameplay", BuildFreeStyleGameplay);
}

}  // namespace cs
