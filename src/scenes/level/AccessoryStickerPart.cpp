// The accessory and sticker steps of the level scene and the level's end: the accessory panel
// (panalObjs[3], which is the accessory itself: the glue gun's fade of its picture is what
// shows it) with its hints, the sticker (panalObjs[4]) with its hints, the phone body they land
// on and the celebration; then the reward panel (RewardPanelPart.cpp).
//
// Both tools live in spaces fitted to the level table's own pairs, below the tool panel and at
// its scale: an accessory landing and its glue spot, a sticker landing and its hint, fall on the
// same point of the case (within a few hundredths of a unit for nearly every level).
#include <string>

#include "effects/StopConfetti.h"
#include "level/LevelAccessories.h"
#include "level/StikerLevel.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Particles.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/Assets.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenAnimation.h"
#include "scenes/level/Confetti.h"
#include "scenes/level/LevelBuild.h"

namespace cs {
namespace {

// Tool-panel local positions (reference pixels) of the two fitted spaces.
constexpr Vec3 kAccessorySpace{142, -77, 0};
constexpr Vec3 kStickerSpace{230, 15, 0};

// The accessory, in its space: below the screen until it slides up to its rest height.
constexpr Vec3 kAccessoryBelowScreen{0, -220, 0};
constexpr float kAccessoryRestY = 70;       // local y the slide ends at, every level
constexpr int kAccessoryLevels = 24;        // accestroyPosition entries (0 unused)
constexpr float kAccessoryRestScale = 70;   // local scale while waiting
constexpr float kAccessorySwipeScale = 85;  // local scale after an upward swipe
constexpr Vec2 kToolBox{1.3f, 1.3f};        // trigger boxes of both tools, local units

// The sticker, in its space, waiting at the bottom of the screen.
constexpr Vec3 kStickerRest{0, 70, 0};
constexpr float kStickerRestScale = 70;
constexpr float kStickerPlacedScale = 90;
constexpr float kStickerEntranceTime = 0.4f;  // seconds before its hint starts

// The hints that slide from a tool to its place, and the ghosts on the phone.
constexpr float kSlideHintScale = 55;
constexpr float kGhostScale = 90.0f / kReferencePixelsPerUnit;  // same size as the placed item
constexpr float kGhostAlpha = 0.45f;
constexpr Vec2 kGhostBox{0.5f, 0.5f};  // world units under a ghost of scale kGhostScale

// The phone body the tools land on, used when no earlier part made one.
constexpr Vec2 kBodySize{2.4f, 4.9f};  // world units, the case's outline

constexpr int kToolOrder = 20;
constexpr int kHintOrder = 19;
constexpr int kGhostOrder = 7;

Collider& TriggerBox(SceneObject& object, Vec2 size) {
    auto& box = object.Add<BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(true);
    return box;
}

SceneObject* PhoneBody(LevelBuild& build) {
    if (SceneObject* body = build.engine.FindWithTag("body")) return body;
    SceneObject& body = build.engine.CreateObject("PhoneBody", build.world);
    body.SetTag("body");
    TriggerBox(body, kBodySize);
    return &body;
}

SceneObject& SlideHint(LevelBuild& build, Transform* space, const std::string& name) {
    SceneObject& hint = build.engine.CreateObject(name, space);
    SpriteRenderer& renderer = hint.Add<SpriteRenderer>(build.art.hintGlow);
    renderer.SetSortingOrder(kHintOrder);
    renderer.SetAlpha(0);  // shown by the tool's SetIndiPosition
    hint.GetTransform().SetLocalScale({kSlideHintScale, kSlideHintScale, 1});
    return hint;
}

// Shows another object whenever its own object is shown (the sticker brings its ghost).
class ShowWhenEnabled : public Behaviour {
public:
    Handle<SceneObject> target;
    void OnEnabled() override {
        if (SceneObject* shown = target.Get()) shown->SetActive(true);
    }
};

// A ghost of the item on the phone, which the item lands on when it touches it. Whatever its
// parent's scale, it keeps the placed item's size.
void Ghost(SceneObject& ghost, const char* tag) {
    ghost.SetTag(tag);
    Transform& transform = ghost.GetTransform();
    Vec3 above = transform.Parent() ? transform.Parent()->LossyScale() : Vec3{1, 1, 1};
    if (above.x == 0 || above.y == 0) above = {1, 1, 1};
    Vec2 scale{kGhostScale / above.x, kGhostScale / above.y};
    transform.SetLocalScale({scale.x, scale.y, 1});
    SpriteRenderer& renderer = RendererOn(ghost);
    renderer.SetSortingOrder(kGhostOrder);
    renderer.SetAlpha(kGhostAlpha);
    TriggerBox(ghost, {kGhostBox.x / kGhostScale, kGhostBox.y / kGhostScale});
}

SceneObject* GlueDrop(SceneObject* gun) {
    if (!gun) return nullptr;
    for (const char* name : {"Drop", "GlueDrop", "drop"})
        if (SceneObject* drop = gun->FindChild(name)) return drop;
    return nullptr;
}

void BuildAccessory(LevelBuild& build) {
    Engine& engine = build.engine;
    LevelScene& level = build.scene;
    SceneObject& space = engine.CreateObject("AccessorySpace", build.panel);
    space.GetTransform().SetLocalPosition(kAccessorySpace);

    // The glue gun shows `Accessories` when it leaves; the same object is the panel whose
    // picture LevelFun3 fades in, so it takes the panel's name and place.
    SceneObject* item = level.Accessories.Get();
    if (!item) item = &engine.CreateObject("Accessory", build.panel);
    if (level.panalObjs.size() > 3 && level.panalObjs[3] && level.panalObjs[3].Get() != item)
        engine.Destroy(level.panalObjs[3].Get());
    if (level.panalObjs.size() > 3) level.panalObjs[3] = item;
    level.Accessories = item;
    level.accessory = item;
    item->SetName("AccessoryPanel");
    item->GetTransform().SetParent(&space.GetTransform(), false);
    item->GetTransform().SetLocalPosition(kAccessoryBelowScreen);
    item->GetTransform().SetLocalScale({kAccessoryRestScale, kAccessoryRestScale, 1});
    RendererOn(*item).SetSortingOrder(kToolOrder);
    item->SetActive(false);

    auto& tool = item->Add<LevelAccessories>();
    tool.MyCollider2d = &TriggerBox(*item, kToolBox);
    tool.MyCollider2d->SetEnabled(false);
    tool.Stickers = level.panalObjs.size() > 4 ? level.panalObjs[4] : nullptr;
    tool.Drop = GlueDrop(level.panalObjs.size() > 2 ? level.panalObjs[2].Get() : nullptr);
    tool.thisIndicator = &SlideHint(build, &space.GetTransform(), "AccessorySlideHint");
    tool.thisIndicator->SetActive(false);
    tool.panal = &build.panel->Object();
    tool.AccessoriesInd = level.AccessoriesIndicator;
    tool.ScaleTo = {kAccessorySwipeScale, kAccessorySwipeScale, 1};
    tool.accestroyPosition.assign(kAccessoryLevels, kAccessoryRestY);
    tool.pickup = &SoundOn(engine, *item, "sounds/pop.wav");
    tool.Appling = &SoundOn(engine, *item, "sounds/sparkle.wav");

    // The hint on the phone sits on the glue spot, where the accessory lands; the glue gun
    // shows it when it leaves.
    if (SceneObject* hint = level.AccessoriesIndicator.Get()) {
        if (!level.Steps.empty() && level.Steps[0])
            hint->GetTransform().SetParent(&level.Steps[0]->GetTransform(), false);
        hint->GetTransform().SetLocalPosition({0, 0, 0});
        Ghost(*hint, "Gluetask");
        hint->SetActive(false);
    }
}

void BuildSticker(LevelBuild& build) {
    Engine& engine = build.engine;
    LevelScene& level = build.scene;
    if (level.panalObjs.size() < 5 || !level.panalObjs[4]) return;
    SceneObject& space = engine.CreateObject("StickerSpace", build.panel);
    space.GetTransform().SetLocalPosition(kStickerSpace);

    SceneObject* sticker = level.panalObjs[4].Get();
    level.stricker = sticker;
    sticker->GetTransform().SetParent(&space.GetTransform(), false);
    sticker->GetTransform().SetLocalPosition(kStickerRest);
    sticker->GetTransform().SetLocalScale({kStickerRestScale, kStickerRestScale, 1});
    RendererOn(*sticker).SetSortingOrder(kToolOrder + 1);

    auto& tool = sticker->Add<StikerLevel>();
    tool.boxCollider = &TriggerBox(*sticker, kToolBox);
    tool.Gun = level.panalObjs.size() > 2 ? level.panalObjs[2] : nullptr;
    tool.thisindicator = &SlideHint(build, &space.GetTransform(), "StickerSlideHint");
    tool.StikerIndicator = level.StikerInd;
    tool.accessories = level.Accessories;
    tool.ScaleTo = {kStickerPlacedScale, kStickerPlacedScale, 1};
    tool.panal = &build.panel->Object();
    tool.pickup = &SoundOn(engine, *sticker, "sounds/pop.wav");
    tool.Appling = &SoundOn(engine, *sticker, "sounds/sparkle.wav");

    // Its entrance: when it is shown, the rest place is taken and the hint starts sliding.
    AnimationClip entrance;
    entrance.name = "StickerEntrance";
    entrance.duration = kStickerEntranceTime;
    entrance.Event(kStickerEntranceTime, "Setpos").Event(kStickerEntranceTime, "SetIndiPosition");
    sticker->Add<Animator>().AddState(std::move(entrance));

    if (level.StikerInd) {
        Ghost(*level.StikerInd, "StikerInd");
        // The ghost on the phone waits for the sticker step.
        level.StikerInd->SetActive(false);
        sticker->Add<ShowWhenEnabled>().target = level.StikerInd;
    }
}

void BuildCelebration(LevelBuild& build) {
    LevelScene& level = build.scene;
    if (SceneObject* confetti = level.Particals.Get()) {
        confetti->GetTransform().SetLocalPosition({0, 1.5f, 0});
        AddConfettiShower(*confetti);

        // A bright pop as the shower starts: it is over in under half a second, and then the
        // object removes itself (the shower stops emitting by itself and keeps falling).
        SceneObject& pop = build.engine.CreateObject("ConfettiPop", &confetti->GetTransform());
        auto& sparks = pop.Add<ParticleSystem>();
        sparks.looping = false;
        sparks.duration = 0.3f;
        sparks.rateOverTime = 0;
        sparks.bursts = {{0, 36}};
        sparks.startLifetime = {0.25f, StopConfetti::kLifetime * 0.9f};
        sparks.startSpeed = {4.0f, 8.0f};
        sparks.startSize = {0.12f, 0.22f};
        sparks.startColor = {cs::Color::Hex("#FFC531"), cs::Color::Hex("#FF8FB8")};
        sparks.direction = 90;
        sparks.spread = 360;
        sparks.endSizeScale = 0.3f;
        sparks.simulationSpace = SimulationSpace::World;
        sparks.sortingOrder = kConfettiOrder + 1;
        pop.Add<StopConfetti>();
    }
    // The finished case gives a little hop when the level completes.
    for (auto& each : level.PhoneCase) {
        SceneObject* phone = each.Get();
        if (!phone) continue;
        auto& hop = phone->Add<TweenAnimation>();
        hop.id = "animateTheItem";
        hop.kind = TweenAnimationKind::Scale;
        hop.endValue = {0.08f, 0.08f, 0};
        hop.relative = true;
        hop.duration = 0.25f;
        hop.loops = 2;
        hop.loopType = LoopType::Yoyo;
        hop.autoplay = false;
    }
}

}  // namespace

void BuildAccessoriesAndStickers(LevelBuild& build) {
    LevelScene& level = build.scene;
    if (!build.art.accessories.empty()) level.Access_images = build.art.accessories;
    if (!build.art.stickers.empty()) level.Sticker_images = build.art.stickers;

    PhoneBody(build);
    BuildSticker(build);
    BuildAccessory(build);
    BuildCelebration(build);
    BuildRewardPanel(build);
}

}  // namespace cs
