// The free style scene "freeStyleGameplay": the six cases with their outline masks, spray
// cells and glitter cells, the spray bottle waiting beside a scrolling list of colours, the
// glitter shaker with its choice of six glitters, the accessory and sticker shelves, the Next
// buttons, the home button and the celebration. The level scene's art and spray pieces are
// reused; the cases are loaded larger, because the controller shows a case at the scale 0.4
// (0.45 high, which the case stand evens out).
#include "scenes/freestyle/FreeStyleScene.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "freestyle/ChangeOnClick.h"
#include "freestyle/FreeStyle.h"
#include "gestures/CrossBtn.h"
#include "gestures/Dragobj.h"
#include "level/Accesseries.h"
#include "level/DragGlitters.h"
#include "level/DragScript.h"
#include "level/GliterBehave.h"
#include "level/GliterClick.h"
#include "level/GliterGen.h"
#include "level/Stikers.h"
#include "level/collisionScript.h"
#include "platform/anim/Particles.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/Assets.h"
#include "platform/render/MaskInteraction.h"
#include "platform/render/Rect.h"
#include "platform/render/Renderer.h"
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
#include "scenes/freestyle/CaseStand.h"
#include "scenes/freestyle/FreeStyleParts.h"
#include "scenes/level/LevelArt.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/level/SprayParts.h"
#include "scenes/menus/MenuParts.h"

namespace cs {
namespace {

using namespace freestyle_parts;

// ---- layout, world units (the screen is 5.625 x 10 about the origin) ----
constexpr float kToolPixelsPerUnit = kReferencePixelsPerUnit * 0.5f;  // 0.8 level size at 0.4
constexpr Vec3 kBottleInList{2.05f, -2.95f, 0};  // beside the colours, before the first one
constexpr float kBottleInListScale = 0.28f;
constexpr float kBottleBob = 0.02f;  // scale added at the top of the bob
constexpr Vec3 kGlitterBottleRest{1.6f, -2.8f, 0};
constexpr float kGlitterBottleScale = 0.4f;
constexpr float kGlitterSprayRadius = 0.3f;  // the shaker's reach over the cells
constexpr float kGlitterMistSize = 0.7f;
// Behind the shaker's own press box, so a press on the cap still takes the shaker.
constexpr float kGlitterNozzleDepth = 0.1f;
constexpr int kGlitterCellsPerCase = 84;
constexpr float kGlitterHeapSpan = 1.9f;  // a heap's width in cells: lit neighbours overlap
constexpr float kGlitterCellDepth = 0.01f;
constexpr float kTwinkleSize = 0.24f;  // world units

// ---- sorting orders ----
constexpr int kGlitterCellOrder = 2;
constexpr int kPaintOrder = 3;
constexpr int kTwinkleOrder = 4;
constexpr int kToolOrder = 10;
constexpr int kGlitterMistOrder = 11;

// ---- the interface, canvas units ----
constexpr float kSwatch = 124;
constexpr float kSwatchStep = 150;
constexpr Vec2 kListSize{880, 170};
constexpr Vec2 kGlitterChoiceSize{140, 140};
constexpr float kGlitterChoiceStep = 160;

const char* const kPaintColours[] = {"#FF4D6D", "#FF9F1C", "#FFD60A", "#06D6A0",
                                     "#118AB2", "#7B2CBF", "#F72585", "#FFFFFF"};

// The six glitters, as the level's shakers (level/glitter/bottle<k>) and our glitter heaps
// (freestyle/play/glitter<k>) draw them: the flakes' colour and their shine.
struct GlitterLook {
    const char* colour;
    const char* shine;
};
const GlitterLook kGlitterLooks[] = {{"#FFC940", "#FFF3C4"}, {"#FF8FB1", "#FFFFFF"},
                                     {"#7EC8FF", "#FFFFFF"}, {"#B9A2FF", "#FFFFFF"},
                                     {"#06D6A0", "#E8FFF4"}, {"#F72585", "#FFD60A"}};
constexpr int kGlitters = static_cast<int>(std::size(kGlitterLooks));
const Color kTwinkleColour{1, 1, 1, 0.8f};

struct FreeStyleArt {
    std::vector<CaseArt> cases;
    LevelArt level;
    SpritePtr bottle;
    std::vector<SpritePtr> glitterBottles, glitterHeaps, glitterChoices;  // by glitter
    SpritePtr twinkle;
    std::vector<SpritePtr> stickers, accessories;
};

FreeStyleArt LoadArt(Engine& engine) {
    FreeStyleArt art;
    art.level = LoadLevelArt(engine);
    art.glitterBottles.resize(kGlitters);
    art.glitterHeaps.resize(kGlitters);
    art.glitterChoices.resize(kGlitters);
    auto* renderer = engine.GetSystem<Renderer>();
    if (!renderer) return art;
    Assets& assets = renderer->GetAssets();
    art.cases = LoadCases(assets);
    SpriteOptions tool;
    tool.pixelsPerUnit = kToolPixelsPerUnit;
    art.bottle = assets.LoadSprite("level/tools/spray_bottle.svg", tool);
    for (int k = 0; k < kGlitters; ++k) {
        const std::string number = std::to_string(k);
        const auto at = static_cast<size_t>(k);
        art.glitterBottles[at] = assets.LoadSprite("level/glitter/bottle" + number + ".svg", tool);
        art.glitterHeaps[at] = assets.LoadSprite("freestyle/play/glitter" + number + ".svg");
        art.glitterChoices[at] =
            Kit::LoadUiSprite(engine, "freestyle/play/choice" + number + ".svg");
    }
    art.twinkle = assets.LoadSprite("freestyle/play/twinkle.svg");
    art.stickers = art.level.stickers;
    art.accessories = art.level.accessories;
    return art;
}

// ---- the cases ----

// The glitter cells over `phone` (its child "GlitterCells"): a grid of glitter heaps, clear
// until the shaker passes over them, each larger than its cell so that lit neighbours join
// into one coat; the outline mask trims them to the case. Each cell's box collider (solid:
// the shaker's spray collider is the trigger) is added to `colliders`.
void AddGlitterCells(Engine& engine, SceneObject& phone, const SpritePtr& heap,
                     std::vector<Handle<BoxCollider>>& colliders) {
    auto* body = phone.Get<SpriteRenderer>();
    const Rect bounds = body ? body->LocalBounds() : Rect{};
    if (bounds.w <= 0 || bounds.h <= 0) {
        Log::Error(Str("free style case '", phone.Name(),
                       "' has no picture to lay glitter cells over; it takes no glitter"));
        return;
    }
    const int cols = std::max(
        1, static_cast<int>(std::lround(std::sqrt(kGlitterCellsPerCase * bounds.w / bounds.h))));
    const int rows =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(kGlitterCellsPerCase) / cols)));
    const float stepX = bounds.w / cols, stepY = bounds.h / rows;

    float heapScale = 1;
    if (heap) {
        const Vec2 drawn = heap->Size();
        const float side = std::max(drawn.x, drawn.y);
        if (side > 0) heapScale = kGlitterHeapSpan * std::max(stepX, stepY) / side;
    }

    SceneObject& holder = engine.CreateObject("GlitterCells", &phone.GetTransform());
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            SceneObject& cell =
                engine.CreateObject("Glitter" + std::to_string(row) + "_" + std::to_string(col),
                                    &holder.GetTransform());
            cell.SetTag(GliterBehave::kCellTag);
            cell.GetTransform().SetLocalPosition({bounds.x + stepX * (col + 0.5f),
                                                  bounds.y + stepY * (row + 0.5f),
                                                  kGlitterCellDepth});
            cell.GetTransform().SetLocalScale({heapScale, heapScale, 1});
            auto& renderer = cell.Add<SpriteRenderer>(heap);
            renderer.SetAlpha(0);
            renderer.SetSortingOrder(kGlitterCellOrder);
            renderer.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
            auto& box = cell.Add<BoxCollider>();
            box.SetSize({stepX / heapScale, stepY / heapScale});
            colliders.emplace_back(&box);
        }
}

struct Cases {
    std::vector<SceneObject*> cases;
    SceneObject* spots = nullptr;  // parent of the paint spots
};

Cases BuildCases(Engine& engine, Transform* world, const FreeStyleArt& art, FreeStyle& controller) {
    Cases built;
    const CaseStand stand = BuildCaseStand(engine, world, art.cases[0].mask);
    controller.masktarget = stand.mask;
    built.spots = &engine.CreateObject("PaintSpots", world);

    for (int i = 0; i < kCases; ++i) {
        const CaseArt& look = art.cases[static_cast<size_t>(i)];
        SceneObject& phone = PutCaseOnStand(engine, *stand.stand, i, look);
        // Child 0 the camera and rim above the paint; child 1 the spray's cells, put away
        // when the accessories come; child 2 the glitter, which stays.
        AddCells(engine, phone);
        AddGlitterCells(engine, phone, art.glitterHeaps[0], controller.GlitterObjs);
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

// ---- the glitter: the shaker, its spray contact and the choice of glitters ----

struct Glitter {
    SceneObject* shaker = nullptr;
    DragGlitters* drag = nullptr;
    GliterBehave* laying = nullptr;
    std::vector<ParticleSystem*> particles;  // by glitter, on the nozzle
};

// A twinkle the shaker leaves over the glitter: white, trimmed to the case.
Template TwinkleTemplate(SpritePtr picture) {
    return Template{"Twinkle", [picture](Engine& engine) -> SceneObject& {
                        SceneObject& twinkle = engine.CreateObject("Twinkle");
                        auto& renderer = twinkle.Add<SpriteRenderer>(picture);
                        renderer.SetColor(kTwinkleColour);
                        renderer.SetSortingOrder(kTwinkleOrder);
                        renderer.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
                        const Vec2 size = picture ? picture->Size() : Vec2{};
                        const float side = std::max(size.x, size.y);
                        const float fit = side > 0 ? kTwinkleSize / side : 1;
                        twinkle.GetTransform().SetLocalScale({fit, fit, 1});
                        return twinkle;
                    }};
}

// The shaker under `parent` at its rest place, holding glitter 0: its press box, the nozzle
// above the cap with the spray collider that lights the glitter cells (GliterBehave) and
// leaves twinkles over the spray's cells (GliterGen), the mist, a particle system for each
// glitter (only glitter 0's shown) and the spray sound.
Glitter BuildGlitterShaker(Engine& engine, SceneObject& parent, Transform* world,
                           const FreeStyleArt& art) {
    Glitter built;
    SceneObject& shaker =
        Drawn(engine, "GlitterBottle", &parent.GetTransform(), art.glitterBottles[0], kToolOrder);
    shaker.GetTransform().SetLocalPosition(kGlitterBottleRest);
    shaker.GetTransform().SetLocalScale({kGlitterBottleScale, kGlitterBottleScale, 1});
    const Rect bounds = shaker.Get<SpriteRenderer>()->LocalBounds();
    auto& press = shaker.Add<BoxCollider>();
    press.SetSize({bounds.w, bounds.h});
    press.SetOffset({bounds.x + bounds.w / 2, bounds.y + bounds.h / 2});

    SceneObject& nozzle = engine.CreateObject("Nozzle", &shaker.GetTransform());
    const float perLocal = kGlitterBottleScale;  // world units per local unit
    nozzle.GetTransform().SetLocalPosition(
        {bounds.x + bounds.w * (0.5f + kGlitterSpray.share.x) + kGlitterSpray.reach.x / perLocal,
         bounds.y + bounds.h * (0.5f + kGlitterSpray.share.y) + kGlitterSpray.reach.y / perLocal,
         kGlitterNozzleDepth});
    auto& spray = nozzle.Add<CircleCollider>();
    spray.SetRadius(kGlitterSprayRadius / perLocal);
    spray.SetTrigger(true);

    SceneObject& mist =
        Drawn(engine, "GlitterMist", &nozzle.GetTransform(), art.level.hintGlow, kGlitterMistOrder);
    auto& mistRenderer = *mist.Get<SpriteRenderer>();
    mistRenderer.SetAlpha(0);
    const Rect mistBounds = mistRenderer.LocalBounds();
    const float mistSide = std::max(mistBounds.w, mistBounds.h);
    const float mistScale = (mistSide > 0 ? kGlitterMistSize / mistSide : 1) / perLocal;
    mist.GetTransform().SetLocalScale({mistScale, mistScale, 1});
    mist.SetActive(false);

    for (int k = 0; k < kGlitters; ++k) {
        const GlitterLook& look = kGlitterLooks[k];
        SceneObject& dots =
            engine.CreateObject("GlitterParticles" + std::to_string(k), &nozzle.GetTransform());
        built.particles.push_back(&SprayParticles(
            dots.Add<ParticleSystem>(), ColorRange(Color::Hex(look.colour), Color::Hex(look.shine)),
            kGlitterSpray.direction));
        dots.SetActive(k == 0);
    }

    AudioSource& sound =
        SoundOn(engine, engine.CreateObject("GlitterSound", &shaker.GetTransform()),
                "sounds/spray_hiss.wav");
    sound.loop = true;

    auto& laying = nozzle.Add<GliterBehave>();
    laying.Pic = art.glitterHeaps[0];
    auto& twinkles = nozzle.Add<GliterGen>();
    twinkles.colorPrefab = TwinkleTemplate(art.twinkle);
    twinkles.spraySpot = &nozzle;
    twinkles.PP = &engine.CreateObject("GlitterTwinkles", world);

    auto& drag = shaker.Add<DragGlitters>();
    drag.ps = built.particles[0];
    drag.spot = &mistRenderer;
    drag.SpraySound = &sound;

    shaker.SetActive(false);
    built.shaker = &shaker;
    built.drag = &drag;
    built.laying = &laying;
    return built;
}

// The glitter choices in the panel's tray: a button for each glitter, which pops the row
// (GliterBox) and hands the shaker that glitter's picture, particles and heaps.
void BuildGlitterChoices(Engine& engine, SceneObject& panel, const Glitter& glitter,
                         const FreeStyleArt& art) {
    UiElementDef rowDef;
    rowDef.name = "GlitterChoices";
    rowDef.anchoredPosition = {0, kTrayY};
    rowDef.sizeDelta = {kGlitterChoiceStep * kGlitters, kGlitterChoiceSize.y};
    SceneObject& row = CreateUiElement(engine, panel, rowDef);

    AudioSource& sound = SoundOn(
        engine, engine.CreateObject("GlitterChoiceSound", &panel.GetTransform()), "sounds/pop.wav");
    std::vector<Handle<SceneObject>> particleObjects;
    for (ParticleSystem* particles : glitter.particles)
        particleObjects.emplace_back(&particles->Object());
    for (int k = 0; k < kGlitters; ++k) {
        const auto at = static_cast<size_t>(k);
        SceneObject& holder =
            engine.CreateObject("GlitterChoice" + std::to_string(k), &row.GetTransform());
        auto& choice = holder.Add<GliterClick>();
        choice.target = glitter.shaker;
        choice.Collider = glitter.laying;
        choice.photo = art.glitterBottles[at];
        choice.SprayColor = glitter.particles[at];
        choice.Sprays = particleObjects;
        choice.PrefabImg = art.glitterHeaps[at];
        choice.touch = &sound;
        choice.GliterBox = &row;
        const Vec2 place{-kGlitterChoiceStep * (kGlitters - 1) / 2.0f + kGlitterChoiceStep * k, 0};
        PictureButton(engine, row, "Glitter" + std::to_string(k), place, kGlitterChoiceSize, choice,
                      "ChangeScale", art.glitterChoices[at], "Swatch", 0.8f)
            .Bind(choice, "changeimage");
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

    BuildBackdrop(engine, world, art.level, "ToolShelf");

    const Cases cases = BuildCases(engine, world, art, controller);

    // The paint template: the spots the spray lays copy its picture and colour.
    SceneObject& paintTemplate =
        Drawn(engine, "PaintSpot", world,
              art.level.paintSpots.empty() ? nullptr : art.level.paintSpots[0], kPaintOrder);
    paintTemplate.Get<SpriteRenderer>()->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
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
    const Glitter glitter = BuildGlitterShaker(engine, glitters, world, art);

    // Placed accessories and stickers live here, centred on the case.
    SceneObject& decorations = engine.CreateObject("Decorations", world);
    decorations.GetTransform().SetLocalPosition(kCaseCentre);

    controller.Particals = &AddConfetti(engine, world);

    controller.FirstSteps = {spray.bottle, glitter.shaker};

    // ---- the interface ----
    Canvas& canvasBehaviour = CreateCanvas(engine, "FreeStyleCanvas", kCanvasOrder);
    SceneObject& canvas = canvasBehaviour.Object();
    controller.ScreenShot = &BuildCaptureFrame(engine, canvas);

    SceneObject& sprayPanel = PanelOn(engine, canvas, "SprayPanal");
    BuildColourList(engine, sprayPanel, spray, paintTemplate, art.bottle);
    Button& sprayNext = SceneButton(engine, sprayPanel, "NextSpray", "Next", "", kTopButtons,
                                    kNextSize, ButtonStyle::Green, controller, "NextAsseccories");
    sprayNext.Object().SetActive(false);
    spray.drag->Nextbtn = &sprayNext.Object();

    SceneObject& glitterPanel = PanelOn(engine, canvas, "GlitterPanal");
    BuildGlitterChoices(engine, glitterPanel, glitter, art);
    Button& glitterNext = SceneButton(engine, glitterPanel, "NextGlitter", "Next", "", kTopButtons,
                                      kNextSize, ButtonStyle::Green, controller, "NextAsseccories");
    glitterNext.Object().SetActive(false);
    glitter.drag->Next = &glitterNext.Object();
    SceneObject& patternPanel = PanelOn(engine, canvas, "PatternPanal");

    const DecorationPanels shelves =
        BuildDecorationPanels(engine, canvas, art.level, decorations, controller);
    controller.Panals = {&sprayPanel, &glitterPanel, &patternPanel, shelves.accessories,
                         shelves.stickers};

    AddWayHome(engine, canvas, controller);
    controllerObject.SetActive(true);
}

void RegisterFreeStyleScene(Engine& engine) {
    engine.Scenes().Register("freeStyleGameplay", BuildFreeStyleGameplay);
}

}  // namespace cs
