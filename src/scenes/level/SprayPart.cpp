// The spray step of the level scene: the paint bottle (panalObjs[1]) and the glitter bottle
// (panalObjs[5]) with their spray colliders, particles, mist and sound; the grid of unpainted
// cells on every case; the spot templates; and the progress bar the controller shows.
#include <algorithm>
#include <cmath>
#include <string>

#include "level/DragScript.h"
#include "level/collisionScript.h"
#include "platform/anim/Particles.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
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

namespace cs {
namespace {

// ---- the bottles (world units unless noted) ----
// The builder puts each bottle on the shelf at the size it was drawn; the spray lands at a
// point given as a share of the picture from its centre, plus a reach in world units.
struct SprayPoint {
    Vec2 share;       // of the picture's width and height, from its centre
    Vec2 reach;       // world units beyond that
    float direction;  // degrees: where the particles fly
};
// The paint bottle's nozzle points left from the top of the bottle (tools/spray_bottle).
constexpr SprayPoint kPaintSpray{{-0.375f, 0.324f}, {-0.1f, 0}, 180};
// The glitter shaker sprinkles up out of its cap.
constexpr SprayPoint kGlitterSpray{{0, 0.5f}, {0, 0.15f}, 90};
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

Rect SpriteRect(const SceneObject& o) {
    if (auto* r = o.Get<SpriteRenderer>()) return r->LocalBounds();
    return {};
}

ParticleSystem& SprayParticles(ParticleSystem& p, ColorRange colour, float direction) {
    p.playOnAwake = false;
    p.looping = true;
    p.rateOverTime = kSprayRate;
    p.startLifetime = {kSprayLifetime * 0.6f, kSprayLifetime};
    p.startSpeed = {kSpraySpeed * 0.6f, kSpraySpeed};
    p.startSize = {kSprayDotSize * 0.6f, kSprayDotSize};
    p.spread = kSpraySpread;
    p.direction = direction;
    p.simulationSpace = SimulationSpace::World;
    p.startColor = colour;
    p.endSizeScale = 0.3f;
    p.sortingOrder = kParticleOrder;
    return p;
}

// The cells of one case and a disabled outline box: scripts and tests locate the case by it,
// and being off it takes no presses and no contacts.
void AddCells(Engine& e, SceneObject& phone) {
    Rect r = SpriteRect(phone);
    if (r.w <= 0 || r.h <= 0)
        r = {-kDefaultCaseSize.x / 2, -kDefaultCaseSize.y / 2, kDefaultCaseSize.x,
             kDefaultCaseSize.y};
    if (!phone.Get<Collider>()) {
        auto& outline = phone.Add<BoxCollider>();
        outline.SetSize({r.w, r.h});
        outline.SetOffset({r.x + r.w / 2, r.y + r.h / 2});
        outline.SetTrigger(true);
        outline.SetEnabled(false);
    }
    // About kCellsPerCase cells whatever the case's size, so that the bar's 0.8 always
    // means most of the case is painted.
    Vec3 scale = phone.GetTransform().LossyScale();
    float sx = scale.x != 0 ? std::fabs(scale.x) : 1, sy = scale.y != 0 ? std::fabs(scale.y) : 1;
    float insetX = kCellInset / sx, insetY = kCellInset / sy;
    float w = std::max(r.w - 2 * insetX, r.w * 0.5f), h = std::max(r.h - 2 * insetY, r.h * 0.5f);
    int cols = std::max(1, static_cast<int>(std::lround(std::sqrt(kCellsPerCase * w / h))));
    int rows = std::max(1, static_cast<int>(std::lround(static_cast<float>(kCellsPerCase) / cols)));
    float stepX = w / cols, stepY = h / rows;
    float x0 = r.x + (r.w - w) / 2 + stepX / 2;
    float y0 = r.y + (r.h - h) / 2 + stepY / 2;

    SceneObject& holder = e.CreateObject("PaintCells", &phone.GetTransform());
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            SceneObject& cell = e.CreateObject(
                "Cell" + std::to_string(row) + "_" + std::to_string(col), &holder.GetTransform());
            cell.SetTag(collisionScript::kCellTag);
            cell.GetTransform().SetLocalPosition({x0 + col * stepX, y0 + row * stepY, kCellDepth});
            // Solid: the spray collider is the trigger, and the bottle's own box makes no
            // contacts with solid cells.
            cell.Add<BoxCollider>().SetSize({stepX, stepY});
        }
}

// The glitter overlay on the case shows only where glitter spots have been laid: each spot
// carries a mask of the reveal group, and the overlays draw inside that group.
void RevealGlitterThroughSpots(SceneObject& overlay) {
    if (auto* r = overlay.Get<SpriteRenderer>()) {
        r->maskInteraction = MaskInteraction::VisibleInsideMask;
        r->maskGroup = kGlitterRevealGroup;
    }
}

void FitSpot(SceneObject& o, SpriteRenderer& r, BoxCollider& box) {
    Rect b = r.LocalBounds();
    float side = std::max(b.w, b.h);
    float fit = side > 0 ? kSpotSize / side : 1;
    o.GetTransform().SetLocalScale({fit, fit, 1});
    if (side > 0) {
        box.SetSize({b.w, b.h});
        box.SetOffset({b.x + b.w / 2, b.y + b.h / 2});
    } else {
        box.SetSize({kSpotSize, kSpotSize});
    }
}

// A paint spot cloned from the controller's spot (`prefab`), which the level table gives
// its picture and colour: the clone takes them as they are when it is made.
Template PaintSpotTemplate(SceneObject* prefab) {
    Handle<SceneObject> source(prefab);
    return Template{"PaintSpot", [source](Engine& e) -> SceneObject& {
                        SceneObject& o = e.CreateObject("PaintSpot");
                        o.SetTag(collisionScript::kSpotTag);
                        auto& r = o.Add<SpriteRenderer>();
                        r.maskInteraction = MaskInteraction::VisibleInsideMask;
                        if (SceneObject* p = source.Get())
                            if (auto* from = p->Get<SpriteRenderer>()) {
                                r.sprite = from->sprite;
                                r.color = from->color;
                                r.sortingOrder = from->sortingOrder;
                                r.maskInteraction = from->maskInteraction;
                                r.maskGroup = from->maskGroup;
                            }
                        FitSpot(o, r, o.Add<BoxCollider>());
                        return o;
                    }};
}

Template GlitterSpotTemplate(SpritePtr picture) {
    return Template{"GlitterSpot", [picture](Engine& e) -> SceneObject& {
                        SceneObject& o = e.CreateObject("GlitterSpot");
                        o.SetTag(collisionScript::kSpotTag);
                        auto& r = o.Add<SpriteRenderer>(picture);
                        r.color = kGlitterSpotColour;
                        r.sortingOrder = kGlitterSpotOrder;
                        o.Add<SpriteMask>(picture).maskGroup = kGlitterRevealGroup;
                        FitSpot(o, r, o.Add<BoxCollider>());
                        return o;
                    }};
}

// The progress bar: a world canvas under the controller's ProgressBar object (one canvas
// unit a reference pixel), a back and a horizontal fill that starts empty. Neither takes
// presses.
UiImage* BuildProgressBar(LevelBuild& b) {
    SceneObject* bar = b.scene.ProgressBar.Get();
    if (!bar) {
        bar = &b.engine.CreateObject("ProgressBar", b.world);
        b.scene.ProgressBar = bar;
    }
    SceneObject& holder = b.engine.CreateObject("LoadingCanvas", &bar->GetTransform());
    holder.Add<RectTransform>();
    holder.Add<Canvas>().SetMode(Canvas::Mode::World);
    const float unit = 1 / kReferencePixelsPerUnit;
    holder.GetTransform().SetLocalScale({unit, unit, 1});

    UiElementDef def;
    def.name = "LoadingBack";
    def.sizeDelta = kBarSize;
    SceneObject& back = CreateUiElement(b.engine, holder, def);
    back.Add<UiImage>(b.art.progressBack).raycastTarget = false;

    UiElementDef inside;
    inside.name = "Loading";
    inside.sizeDelta = kFillSize;
    SceneObject& fill = CreateUiElement(b.engine, back, inside);
    auto& image = fill.Add<UiImage>(b.art.progressFill);
    image.raycastTarget = false;
    image.type = ImageType::Filled;
    image.fillMethod = FillMethod::Horizontal;
    image.SetFillAmount(0);
    return &image;
}

struct BottleParts {
    DragScript* drag = nullptr;
    SceneObject* nozzle = nullptr;
};

// Dresses a tool object as a spray bottle: press box, the nozzle with the spray collider
// and the paint behaviour, the mist and the spray sound. The bottle stays where the builder
// put it, at its size.
BottleParts DressBottle(LevelBuild& b, SceneObject& bottle, const SpritePtr& picture,
                        const SprayPoint& sprayAt) {
    auto* renderer = bottle.Get<SpriteRenderer>();
    if (!renderer) renderer = &bottle.Add<SpriteRenderer>();
    if (picture) renderer->sprite = picture;
    Transform& t = bottle.GetTransform();
    Vec3 scale = t.LossyScale();
    const float perLocal = scale.x != 0 ? std::fabs(scale.x) : 1;  // world units per local unit

    Rect r = renderer->LocalBounds();
    if (r.w <= 0 || r.h <= 0) {
        Vec2 size = kBottleSize * (1 / perLocal);
        r = {-size.x / 2, -size.y / 2, size.x, size.y};
    }
    auto& press = bottle.Add<BoxCollider>();
    press.SetSize({r.w, r.h});
    press.SetOffset({r.x + r.w / 2, r.y + r.h / 2});

    SceneObject& nozzle = b.engine.CreateObject("Nozzle", &t);
    Vec2 at{r.x + r.w * (0.5f + sprayAt.share.x) + sprayAt.reach.x / perLocal,
            r.y + r.h * (0.5f + sprayAt.share.y) + sprayAt.reach.y / perLocal};
    nozzle.GetTransform().SetLocalPosition({at.x, at.y, 0});
    auto& spray = nozzle.Add<CircleCollider>();
    spray.SetRadius(kSprayRadius / perLocal);
    spray.SetTrigger(true);
    spray.SetEnabled(false);

    SceneObject& mist = b.engine.CreateObject("SprayMist", &nozzle.GetTransform());
    auto& mistRenderer = mist.Add<SpriteRenderer>(b.art.hintGlow);
    mistRenderer.color.a = 0;
    mistRenderer.sortingOrder = kMistOrder;
    Rect m = mistRenderer.LocalBounds();
    float mistSide = std::max(m.w, m.h);
    float mistScale = (mistSide > 0 ? kMistSize / mistSide : 1) / perLocal;
    mist.GetTransform().SetLocalScale({mistScale, mistScale, 1});
    mist.SetActive(false);

    SceneObject& sound = b.engine.CreateObject("SpraySound", &t);
    auto& source = sound.Add<AudioSource>();
    source.loop = true;
    source.clip = b.engine.System<AudioSystem>().LoadClip("sounds/spray_hiss.wav");

    auto& drag = bottle.Add<DragScript>();
    drag.ColliderCircle = &spray;
    drag.spot = &mistRenderer;
    drag.SpraySound = &source;
    return {&drag, &nozzle};
}

collisionScript& AddPaint(LevelBuild& b, BottleParts& parts, SceneObject& bottle, Template spot,
                          Color colour, UiImage* loading) {
    auto& paint = parts.nozzle->Add<collisionScript>();
    paint.can = &bottle;
    paint.bottleColor = colour;
    paint.colorPrefab = std::move(spot);
    paint.spraySpot = parts.nozzle;
    paint.PP = b.scene.spriteMask ? b.scene.spriteMask : b.scene.mobile;
    paint.Loading = loading;
    return paint;
}

SceneObject* Tool(LevelBuild& b, size_t i) {
    return i < b.scene.panalObjs.size() ? b.scene.panalObjs[i].Get() : nullptr;
}

}  // namespace

void BuildSprayTools(LevelBuild& b) {
    Engine& e = b.engine;
    LevelScene& s = b.scene;
    const LevelArt& art = b.art;

    for (auto& phone : s.PhoneCase)
        if (phone) AddCells(e, *phone);
    for (auto& overlay : s.forGliter)
        if (overlay) RevealGlitterThroughSpots(*overlay);
    UiImage* loading = BuildProgressBar(b);

    // Paint: the spot takes the level's colour; the spray then tints each new spot to the
    // bottle's colour, the first paint colour.
    if (SceneObject* bottle = Tool(b, 1)) {
        BottleParts parts = DressBottle(b, *bottle, art.sprayBottle, kPaintSpray);
        Color colour = s.paintcolor.empty() ? Color{} : s.paintcolor[0];
        SceneObject& dots = e.CreateObject("SprayParticles", &parts.nozzle->GetTransform());
        parts.drag->ps =
            &SprayParticles(dots.Add<ParticleSystem>(), ColorRange(colour), kPaintSpray.direction);
        AddPaint(b, parts, *bottle, PaintSpotTemplate(s.prefab.Get()), colour, loading);
    }

    // Glitter: the level controller hands the bottle one of the glitter particle objects and
    // its picture (LoadSpray); they all ride on the nozzle.
    if (SceneObject* bottle = Tool(b, 5)) {
        SpritePtr picture = art.glitterBottles.empty() ? nullptr : art.glitterBottles[0];
        BottleParts parts = DressBottle(b, *bottle, picture, kGlitterSpray);
        const ColorRange sparkle{Color::Hex("#FFD60A"), Color::Hex("#FFFFFF")};
        for (auto& each : s.ParticalsSpray) {
            SceneObject* glitter = each.Get();
            if (!glitter) continue;
            glitter->GetTransform().SetParent(&parts.nozzle->GetTransform(), false);
            glitter->GetTransform().SetLocalPosition({0, 0, 0});
            auto* p = glitter->Get<ParticleSystem>();
            SprayParticles(p ? *p : glitter->Add<ParticleSystem>(), sparkle,
                           kGlitterSpray.direction);
        }
        if (!s.ParticalsSpray.empty() && s.ParticalsSpray[0])
            parts.drag->ps = s.ParticalsSpray[0]->Get<ParticleSystem>();
        SpritePtr spotPicture = art.paintSpots.empty() ? nullptr : art.paintSpots[0];
        AddPaint(b, parts, *bottle, GlitterSpotTemplate(spotPicture), kGlitterSpotColour, loading);
    }
}

}  // namespace cs
