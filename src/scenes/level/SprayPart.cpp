// The spray step of the level scene: the paint bottle (panalObjs[1]) and the glitter bottle
// (panalObjs[5]) with their spray colliders, particles, mist and sound; the grid of unpainted
// cells on every case; the spot templates; and the progress bar the controller shows.
#include <algorithm>
#include <cmath>
#include <string>

#include "level/DragScript.h"
#include "level/collisionScript.h"
#include "platform/anim/Particles.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/Assets.h"
#include "platform/render/MaskInteraction.h"
#include "platform/render/Rect.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/level/SprayParts.h"

namespace cs {
namespace {

// ---- the bottles (world units unless noted) ----
constexpr Vec2 kBottleSize{1.0f, 1.6f};  // a bottle without a picture
constexpr float kSprayRadius = 0.3f;
constexpr float kMistSize = 0.7f;
constexpr int kMistOrder = 11;
constexpr int kParticleOrder = 12;

// ---- the cells: a grid of static colliders over the paintable part of each case ----
constexpr int kCellsPerCase = 104;            // a spot per cell: 81 of them end the step
constexpr float kCellInset = 0.15f;           // world units kept free along the case's edge
constexpr float kCellDepth = 0.01f;           // behind the tools, so presses reach the tools first
constexpr Vec2 kDefaultCaseSize{2.5f, 5.0f};  // a case without a picture

// ---- the spots ----
constexpr float kSpotSize =
    0.95f;  // world units, the larger side: covers the cells the spray used up
constexpr int kGlitterSpotOrder = 4;    // over the glitter overlay
constexpr int kGlitterRevealGroup = 2;  // the masks that uncover the glitter overlay
// A glitter spot draws only a faint shine over the glitter it uncovers.
const Color kGlitterSpotColour{1, 1, 1, 0.15f};

// ---- the progress bar: a world canvas on the builder's ProgressBar object ----
constexpr Vec2 kBarSize{640, 72};   // canvas units, the back's own size
constexpr Vec2 kFillSize{612, 44};  // canvas units, the fill's own size, centred in the back

// ---- particles ----
constexpr float kSprayRate = 45;         // per second
constexpr float kSprayLifetime = 0.45f;  // seconds
constexpr float kSpraySpeed = 1.4f;      // units per second
constexpr float kSpraySpread = 50;       // degrees
constexpr float kSprayDotSize = 0.12f;

Rect SpriteRect(const SceneObject& object) {
    if (auto* renderer = object.Get<SpriteRenderer>()) return renderer->LocalBounds();
    return {};
}

}  // namespace

ParticleSystem& SprayParticles(ParticleSystem& particles, ColorRange colour, float direction) {
    particles.playOnAwake = false;
    particles.looping = true;
    particles.rateOverTime = kSprayRate;
    particles.startLifetime = {kSprayLifetime * 0.6f, kSprayLifetime};
    particles.startSpeed = {kSpraySpeed * 0.6f, kSpraySpeed};
    particles.startSize = {kSprayDotSize * 0.6f, kSprayDotSize};
    particles.spread = kSpraySpread;
    particles.direction = direction;
    particles.simulationSpace = SimulationSpace::World;
    particles.startColor = colour;
    particles.endSizeScale = 0.3f;
    particles.sortingOrder = kParticleOrder;
    return particles;
}

void AddCells(Engine& engine, SceneObject& phone) {
    Rect bounds = SpriteRect(phone);
    if (bounds.w <= 0 || bounds.h <= 0)
        bounds = {-kDefaultCaseSize.x / 2, -kDefaultCaseSize.y / 2, kDefaultCaseSize.x,
                  kDefaultCaseSize.y};
    if (!phone.Get<Collider>()) {
        auto& outline = phone.Add<BoxCollider>();
        outline.SetSize({bounds.w, bounds.h});
        outline.SetOffset({bounds.x + bounds.w / 2, bounds.y + bounds.h / 2});
        outline.SetTrigger(true);
        outline.SetEnabled(false);
    }
    // About kCellsPerCase cells whatever the case's size, so that the bar's 0.8 always
    // means most of the case is painted.
    Vec3 scale = phone.GetTransform().LossyScale();
    float scaleX = scale.x != 0 ? std::fabs(scale.x) : 1,
          scaleY = scale.y != 0 ? std::fabs(scale.y) : 1;
    float insetX = kCellInset / scaleX, insetY = kCellInset / scaleY;
    float width = std::max(bounds.w - 2 * insetX, bounds.w * 0.5f),
          height = std::max(bounds.h - 2 * insetY, bounds.h * 0.5f);
    int cols =
        std::max(1, static_cast<int>(std::lround(std::sqrt(kCellsPerCase * width / height))));
    int rows = std::max(1, static_cast<int>(std::lround(static_cast<float>(kCellsPerCase) / cols)));
    float stepX = width / cols, stepY = height / rows;
    float firstX = bounds.x + (bounds.w - width) / 2 + stepX / 2;
    float firstY = bounds.y + (bounds.h - height) / 2 + stepY / 2;

    SceneObject& holder = engine.CreateObject("PaintCells", &phone.GetTransform());
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            SceneObject& cell = engine.CreateObject(
                "Cell" + std::to_string(row) + "_" + std::to_string(col), &holder.GetTransform());
            cell.SetTag(collisionScript::kCellTag);
            cell.GetTransform().SetLocalPosition(
                {firstX + col * stepX, firstY + row * stepY, kCellDepth});
            // Solid: the spray collider is the trigger, and the bottle's own box makes no
            // contacts with solid cells.
            cell.Add<BoxCollider>().SetSize({stepX, stepY});
        }
}

namespace {

// The glitter overlay on the case shows only where glitter spots have been laid: each spot
// carries a mask of the reveal group, and the overlays draw inside that group.
void RevealGlitterThroughSpots(SceneObject& overlay) {
    if (auto* renderer = overlay.Get<SpriteRenderer>()) {
        renderer->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
        renderer->SetMaskGroup(kGlitterRevealGroup);
    }
}

void FitSpot(SceneObject& spot, SpriteRenderer& renderer, BoxCollider& box) {
    Rect bounds = renderer.LocalBounds();
    float side = std::max(bounds.w, bounds.h);
    float fit = side > 0 ? kSpotSize / side : 1;
    spot.GetTransform().SetLocalScale({fit, fit, 1});
    if (side > 0) {
        box.SetSize({bounds.w, bounds.h});
        box.SetOffset({bounds.x + bounds.w / 2, bounds.y + bounds.h / 2});
    } else {
        box.SetSize({kSpotSize, kSpotSize});
    }
}

}  // namespace

Template PaintSpotTemplate(SceneObject* prefab) {
    Handle<SceneObject> source(prefab);
    return Template{"PaintSpot", [source](Engine& engine) -> SceneObject& {
                        SceneObject& spot = engine.CreateObject("PaintSpot");
                        spot.SetTag(collisionScript::kSpotTag);
                        auto& renderer = spot.Add<SpriteRenderer>();
                        renderer.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
                        if (SceneObject* prefabObject = source.Get())
                            if (auto* from = prefabObject->Get<SpriteRenderer>()) {
                                renderer.SetSprite(from->GetSprite());
                                renderer.SetColor(from->GetColor());
                                renderer.SetSortingOrder(from->SortingOrder());
                                renderer.SetMaskInteraction(from->GetMaskInteraction());
                                renderer.SetMaskGroup(from->MaskGroup());
                            }
                        FitSpot(spot, renderer, spot.Add<BoxCollider>());
                        return spot;
                    }};
}

namespace {

Template GlitterSpotTemplate(SpritePtr picture) {
    return Template{"GlitterSpot", [picture](Engine& engine) -> SceneObject& {
                        SceneObject& spot = engine.CreateObject("GlitterSpot");
                        spot.SetTag(collisionScript::kSpotTag);
                        auto& renderer = spot.Add<SpriteRenderer>(picture);
                        renderer.SetColor(kGlitterSpotColour);
                        renderer.SetSortingOrder(kGlitterSpotOrder);
                        spot.Add<SpriteMask>(picture).maskGroup = kGlitterRevealGroup;
                        FitSpot(spot, renderer, spot.Add<BoxCollider>());
                        return spot;
                    }};
}

// The progress bar: a world canvas under the controller's ProgressBar object (one canvas
// unit a reference pixel), a back and a horizontal fill that starts empty. Neither takes
// presses.
UiImage* BuildProgressBar(LevelBuild& build) {
    SceneObject* bar = build.scene.ProgressBar.Get();
    if (!bar) {
        bar = &build.engine.CreateObject("ProgressBar", build.world);
        build.scene.ProgressBar = bar;
    }
    SceneObject& holder = build.engine.CreateObject("LoadingCanvas", &bar->GetTransform());
    holder.Add<RectTransform>();
    holder.Add<Canvas>().SetMode(Canvas::Mode::World);
    const float unit = 1 / kReferencePixelsPerUnit;
    holder.GetTransform().SetLocalScale({unit, unit, 1});

    UiElementDef def;
    def.name = "LoadingBack";
    def.sizeDelta = kBarSize;
    SceneObject& back = CreateUiElement(build.engine, holder, def);
    back.Add<UiImage>(build.art.progressBack).raycastTarget = false;

    UiElementDef inside;
    inside.name = "Loading";
    inside.sizeDelta = kFillSize;
    SceneObject& fill = CreateUiElement(build.engine, back, inside);
    auto& image = fill.Add<UiImage>(build.art.progressFill);
    image.raycastTarget = false;
    image.type = ImageType::Filled;
    image.fillMethod = FillMethod::Horizontal;
    image.SetFillAmount(0);
    return &image;
}

}  // namespace

BottleParts DressBottle(Engine& engine, SceneObject& bottle, const SpritePtr& picture,
                        const SpritePtr& mistPicture, const SprayPoint& sprayAt) {
    SpriteRenderer& renderer = RendererOn(bottle);
    if (picture) renderer.SetSprite(picture);
    Transform& transform = bottle.GetTransform();
    Vec3 scale = transform.LossyScale();
    const float perLocal = scale.x != 0 ? std::fabs(scale.x) : 1;  // world units per local unit

    Rect bounds = renderer.LocalBounds();
    if (bounds.w <= 0 || bounds.h <= 0) {
        Vec2 size = kBottleSize * (1 / perLocal);
        bounds = {-size.x / 2, -size.y / 2, size.x, size.y};
    }
    auto& press = bottle.Add<BoxCollider>();
    press.SetSize({bounds.w, bounds.h});
    press.SetOffset({bounds.x + bounds.w / 2, bounds.y + bounds.h / 2});

    SceneObject& nozzle = engine.CreateObject("Nozzle", &transform);
    Vec2 sprayPoint{bounds.x + bounds.w * (0.5f + sprayAt.share.x) + sprayAt.reach.x / perLocal,
                    bounds.y + bounds.h * (0.5f + sprayAt.share.y) + sprayAt.reach.y / perLocal};
    nozzle.GetTransform().SetLocalPosition({sprayPoint.x, sprayPoint.y, 0});
    auto& spray = nozzle.Add<CircleCollider>();
    spray.SetRadius(kSprayRadius / perLocal);
    spray.SetTrigger(true);
    spray.SetEnabled(false);

    SceneObject& mist = engine.CreateObject("SprayMist", &nozzle.GetTransform());
    auto& mistRenderer = mist.Add<SpriteRenderer>(mistPicture);
    mistRenderer.SetAlpha(0);
    mistRenderer.SetSortingOrder(kMistOrder);
    Rect mistBounds = mistRenderer.LocalBounds();
    float mistSide = std::max(mistBounds.w, mistBounds.h);
    float mistScale = (mistSide > 0 ? kMistSize / mistSide : 1) / perLocal;
    mist.GetTransform().SetLocalScale({mistScale, mistScale, 1});
    mist.SetActive(false);

    AudioSource& source =
        SoundOn(engine, engine.CreateObject("SpraySound", &transform), "sounds/spray_hiss.wav");
    source.loop = true;

    auto& drag = bottle.Add<DragScript>();
    drag.ColliderCircle = &spray;
    drag.spot = &mistRenderer;
    drag.SpraySound = &source;
    return {&drag, &nozzle};
}

namespace {

collisionScript& AddPaint(LevelBuild& build, BottleParts& parts, SceneObject& bottle, Template spot,
                          Color colour, UiImage* loading) {
    auto& paint = parts.nozzle->Add<collisionScript>();
    paint.can = &bottle;
    paint.bottleColor = colour;
    paint.colorPrefab = std::move(spot);
    paint.spraySpot = parts.nozzle;
    paint.PP = build.scene.spriteMask ? build.scene.spriteMask : build.scene.mobile;
    paint.Loading = loading;
    return paint;
}

SceneObject* Tool(LevelBuild& build, size_t index) {
    return index < build.scene.panalObjs.size() ? build.scene.panalObjs[index].Get() : nullptr;
}

}  // namespace

void BuildSprayTools(LevelBuild& build) {
    Engine& engine = build.engine;
    LevelScene& level = build.scene;
    const LevelArt& art = build.art;

    for (auto& phone : level.PhoneCase)
        if (phone) AddCells(engine, *phone);
    for (auto& overlay : level.forGliter)
        if (overlay) RevealGlitterThroughSpots(*overlay);
    UiImage* loading = BuildProgressBar(build);

    // Paint: the spot takes the level's colour; the spray then tints each new spot to the
    // bottle's colour, the first paint colour.
    if (SceneObject* bottle = Tool(build, 1)) {
        BottleParts parts =
            DressBottle(engine, *bottle, art.sprayBottle, art.hintGlow, kPaintSpray);
        Color colour = level.paintcolor.empty() ? Color{} : level.paintcolor[0];
        SceneObject& dots = engine.CreateObject("SprayParticles", &parts.nozzle->GetTransform());
        parts.drag->ps =
            &SprayParticles(dots.Add<ParticleSystem>(), ColorRange(colour), kPaintSpray.direction);
        AddPaint(build, parts, *bottle, PaintSpotTemplate(level.prefab.Get()), colour, loading);
    }

    // Glitter: the level controller hands the bottle one of the glitter particle objects and
    // its picture (LoadSpray); they all ride on the nozzle.
    if (SceneObject* bottle = Tool(build, 5)) {
        SpritePtr picture = art.glitterBottles.empty() ? nullptr : art.glitterBottles[0];
        BottleParts parts = DressBottle(engine, *bottle, picture, art.hintGlow, kGlitterSpray);
        const ColorRange sparkle{Color::Hex("#FFD60A"), Color::Hex("#FFFFFF")};
        for (auto& each : level.ParticalsSpray) {
            SceneObject* glitter = each.Get();
            if (!glitter) continue;
            glitter->GetTransform().SetParent(&parts.nozzle->GetTransform(), false);
            glitter->GetTransform().SetLocalPosition({0, 0, 0});
            auto* existing = glitter->Get<ParticleSystem>();
            SprayParticles(existing ? *existing : glitter->Add<ParticleSystem>(), sparkle,
                           kGlitterSpray.direction);
        }
        if (!level.ParticalsSpray.empty() && level.ParticalsSpray[0])
            parts.drag->ps = level.ParticalsSpray[0]->Get<ParticleSystem>();
        SpritePtr spotPicture = art.paintSpots.empty() ? nullptr : art.paintSpots[0];
        AddPaint(build, parts, *bottle, GlitterSpotTemplate(spotPicture), kGlitterSpotColour,
                 loading);
    }
}

}  // namespace cs
