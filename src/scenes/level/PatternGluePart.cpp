// The pattern sheet (panalObjs[0]), the glue gun (panalObjs[2]) with its drop and hints, the
// glue spot (Steps[0]), the phone "body" area the tools land on and the layers the pattern fades
// in.
#include <algorithm>
#include <string>
#include <vector>

#include "level/LevelGlueGun.h"
#include "level/PattrenLevel.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MaskInteraction.h"
#include "platform/render/Rect.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/level/LevelBuild.h"

namespace cs {
namespace {

// World places and sizes (world units). The tools wait in the strip below the case
// (y < -2.5); the leaving gun's local (-954, 104) is that strip's height, off screen left.
constexpr Vec2 kSheetRest{0.9f, -3.75f};
constexpr float kSheetRestHeight = 1.1f;
constexpr float kSheetHeldFactor = 1.22f;  // held size over rest size
constexpr Vec2 kGunRest{1.3f, -3.75f};
constexpr float kGunRestHeight = 1.1f;
constexpr float kGunHeldFactor = 1.25f;
constexpr float kDropHeight = 0.45f;     // the full drop, while the gun rests
constexpr float kLeastDropScale = 0.6f;  // the landed drop (0.5) must be smaller
constexpr float kHintHeight = 0.5f;
constexpr Vec2 kHandFromTool{0.6f, 0.55f};  // hint hands sit up and right of their tool
constexpr float kGlueSpotHeight = 0.4f;
constexpr Vec2 kCaseSize{2.5f, 5.0f};  // 480 x 960 pictures
constexpr float kBodyDepth = 1.0f;     // behind the tools (z 0), so a press finds the tool
constexpr float kEntranceSeconds = 0.3f;
constexpr float kHandPulseSeconds = 0.8f;
constexpr float kHandPulseGrowth = 1.15f;

constexpr int kSheetOrder = 10;
constexpr int kHintOrder = 9;
constexpr int kDropOrder = 11;
constexpr int kHandOrder = 12;
constexpr int kUpperPatternOrder = 7;
constexpr int kGlueSpotOrder = 6;
constexpr int kUpperPatternIndex = 22;

constexpr const char* kBodyTag = "body";
constexpr const char* kGlueSpotTag = "Gluetask";

float SpriteHeight(const SpritePtr& sprite) {
    return sprite && sprite->Size().y > 0 ? sprite->Size().y : 1.0f;
}

// The uniform local scale that draws `sprite` `worldHeight` tall under `parent`.
float FitScale(const SpritePtr& sprite, float worldHeight, const Transform* parent) {
    float parentScale = parent ? parent->LossyScale().y : 1.0f;
    if (parentScale == 0) parentScale = 1;
    return worldHeight / (SpriteHeight(sprite) * parentScale);
}

Vec3 Uniform(float scale) {
    return {scale, scale, 1};
}

Vec3 LocalPoint(const Transform* parent, Vec2 world) {
    return parent ? Vec3(parent->InverseTransformPoint(world)) : Vec3(world);
}

// A box around the sprite's rectangle, in the object's local units.
BoxCollider& BoxAround(SceneObject& object, const SpritePtr& sprite, bool trigger) {
    auto& box = object.Add<BoxCollider>();
    if (sprite) {
        Rect bounds = sprite->Bounds();
        box.SetSize({bounds.w, bounds.h});
        box.SetOffset({bounds.x + bounds.w / 2, bounds.y + bounds.h / 2});
    }
    box.SetTrigger(trigger);
    return box;
}

SpriteRenderer& DrawnOn(SceneObject& object, const SpritePtr& sprite, int order) {
    SpriteRenderer& renderer = RendererOn(object);
    renderer.SetSprite(sprite);
    renderer.SetSortingOrder(order);
    return renderer;
}

void SetAlpha(SceneObject& object, float alpha) {
    if (auto* renderer = object.Get<SpriteRenderer>()) renderer->SetAlpha(alpha);
}

// Fades the tool in and calls its start-up operations by name at the first frame, as an
// entrance animation would; then rests in a state that drives nothing, so drags are free.
void AddEntrance(SceneObject& tool, std::vector<std::string> operations) {
    AnimationClip enter;
    enter.name = "Enter";
    enter.duration = kEntranceSeconds;
    enter.FloatTrack("", SetAlpha, {{0, 0.0f}, {kEntranceSeconds, 1.0f}}, [](SceneObject& object) {
        auto* renderer = object.Get<SpriteRenderer>();
        return renderer ? renderer->GetColor().a : 1.0f;
    });
    for (auto& operation : operations) enter.Event(0, operation);
    enter.Event(kEntranceSeconds, "Play", std::string("Idle"));
    AnimationClip idle;
    idle.name = "Idle";
    idle.loop = true;
    auto& animator = tool.Add<Animator>();
    animator.AddState(std::move(enter));
    animator.AddState(std::move(idle));
}

// A hint picture that pulses in place.
SceneObject& HintHand(Engine& engine, const std::string& name, Transform* parent,
                      const SpritePtr& sprite, Vec2 world, bool animatorOn) {
    SceneObject& hand = engine.CreateObject(name, parent);
    DrawnOn(hand, sprite, kHandOrder);
    float scale = FitScale(sprite, kHintHeight, parent);
    hand.GetTransform().SetLocalPosition(LocalPoint(parent, world));
    hand.GetTransform().SetLocalScale(Uniform(scale));
    AnimationClip pulse;
    pulse.name = "Pulse";
    pulse.duration = kHandPulseSeconds;
    pulse.loop = true;
    pulse.Track(AnimProperty::LocalScale, "",
                {{0, Uniform(scale)},
                 {kHandPulseSeconds / 2, Uniform(scale * kHandPulseGrowth)},
                 {kHandPulseSeconds, Uniform(scale)}});
    auto& animator = hand.Add<Animator>();
    animator.AddState(std::move(pulse));
    animator.SetEnabled(animatorOn);
    return hand;
}

// A sound on an object of its own under `holder`.
AudioSource* Sound(Engine& engine, SceneObject& holder, const char* name, const char* path) {
    return &SoundOn(engine, engine.CreateObject(name, &holder.GetTransform()), path);
}

// One "body" area for every level, the outline of the cases (the union of their pictures,
// where they stand): the tools land only over it. Later parts find it by its tag.
void BuildBodyArea(LevelBuild& build) {
    Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (size_t i = 0; i < build.scene.PhoneCase.size(); ++i) {
        SceneObject* phone = build.scene.PhoneCase[i].Get();
        if (!phone) continue;
        SpritePtr picture;
        if (auto* renderer = phone->Get<SpriteRenderer>()) picture = renderer->GetSprite();
        if (!picture && i < build.art.cases.size()) picture = build.art.cases[i].body;
        if (!picture) continue;
        Rect bounds = picture->Bounds();
        const Transform& transform = phone->GetTransform();
        for (Vec2 corner :
             {Vec2{bounds.x, bounds.y}, Vec2{bounds.x + bounds.w, bounds.y + bounds.h}}) {
            Vec2 worldCorner = transform.TransformPoint(corner);
            low = {std::min(low.x, worldCorner.x), std::min(low.y, worldCorner.y)};
            high = {std::max(high.x, worldCorner.x), std::max(high.y, worldCorner.y)};
        }
    }
    if (low.x > high.x) {  // no case pictures: the size the cases are drawn at
        low = {-kCaseSize.x / 2, -kCaseSize.y / 2};
        high = {kCaseSize.x / 2, kCaseSize.y / 2};
    }
    SceneObject& body = build.engine.CreateObject("PhoneBody", build.world);
    body.SetTag(kBodyTag);
    body.GetTransform().SetPosition({(low.x + high.x) / 2, (low.y + high.y) / 2, kBodyDepth});
    auto& box = body.Add<BoxCollider>();
    box.SetSize({high.x - low.x, high.y - low.y});
    box.SetTrigger(true);
}

void BuildGlueSpot(LevelBuild& build) {
    if (build.scene.Steps.empty() || !build.scene.Steps[0]) return;
    SceneObject& spot = *build.scene.Steps[0];
    spot.SetTag(kGlueSpotTag);
    auto* old = spot.Get<SpriteRenderer>();
    DrawnOn(spot, build.art.glueSpot, old ? old->SortingOrder() : kGlueSpotOrder);
    Transform* parent = spot.GetTransform().Parent();
    spot.GetTransform().SetLocalScale(
        Uniform(FitScale(build.art.glueSpot, kGlueSpotHeight, parent)));
    BoxAround(spot, build.art.glueSpot, true);
}

SceneObject* BuildGlueGun(LevelBuild& build, SceneObject& sounds) {
    LevelScene& level = build.scene;
    if (level.panalObjs.size() < 3 || !level.panalObjs[2]) return nullptr;
    SceneObject& gun = *level.panalObjs[2];
    Transform* panel = gun.GetTransform().Parent();
    DrawnOn(gun, build.art.glueGun, kSheetOrder);
    float rest = FitScale(build.art.glueGun, kGunRestHeight, panel);
    gun.GetTransform().SetLocalPosition(LocalPoint(panel, kGunRest));
    gun.GetTransform().SetLocalScale(Uniform(rest));
    BoxAround(gun, build.art.glueGun, true);

    SceneObject& drop = build.engine.CreateObject("GlueDrop", &gun.GetTransform());
    DrawnOn(drop, build.art.glueDrop, kDropOrder);
    float dropScale = FitScale(build.art.glueDrop, kDropHeight, &gun.GetTransform());
    drop.GetTransform().SetLocalScale(Uniform(std::max(kLeastDropScale, dropScale)));

    // The sliding hint shares the gun's parent, so the landing place means the same to both;
    // it stays clear until the slide starts.
    SceneObject& hint = build.engine.CreateObject("GlueHint", panel);
    DrawnOn(hint, build.art.hintGlow, kHintOrder);
    hint.GetTransform().SetLocalPosition(LocalPoint(panel, kGunRest));
    hint.GetTransform().SetLocalScale(Uniform(FitScale(build.art.hintGlow, kHintHeight, panel)));
    SetAlpha(hint, 0);
    hint.Add<Animator>().SetEnabled(false);

    // The hand rides on the gun: shown with it, hidden when it lands.
    SceneObject& hand = HintHand(build.engine, "GlueHand", &gun.GetTransform(), build.art.hintGlow,
                                 kGunRest + kHandFromTool, true);

    auto& tool = gun.Add<LevelGlueGun>();
    tool.Accessories = level.Accessories;
    tool.AccessIndicator = level.AccessoriesIndicator;
    tool.Indicator = &hint;
    tool.Hand = &hand;
    tool.drop = &drop;
    tool.inpanal = true;
    tool.ScaleTo = Uniform(rest * kGunHeldFactor);
    tool.pickup = Sound(build.engine, sounds, "GluePickup", "sounds/pop.wav");
    tool.Appling = Sound(build.engine, sounds, "GlueApply", "sounds/spray_hiss.wav");
    tool.voiceOverPlay = Sound(build.engine, sounds, "GlueHintVoice", "sounds/sparkle.wav");
    AddEntrance(gun, {"Setpos", "SetIndiPosition"});
    return &gun;
}

void BuildPatternTool(LevelBuild& build, SceneObject* gun, SceneObject& sounds) {
    LevelScene& level = build.scene;
    if (level.panalObjs.empty() || !level.panalObjs[0]) return;
    SceneObject& sheet = *level.panalObjs[0];
    Transform* panel = sheet.GetTransform().Parent();
    SpritePtr sheetPicture =
        !level.Pattren_images.empty() && level.Pattren_images[0]
            ? level.Pattren_images[0]
            : (!build.art.patterns.empty() ? build.art.patterns[0] : build.art.patternTool);
    DrawnOn(sheet, build.art.patternTool ? build.art.patternTool : sheetPicture, kSheetOrder);
    float rest = FitScale(sheetPicture, kSheetRestHeight, panel);
    sheet.GetTransform().SetLocalPosition(LocalPoint(panel, kSheetRest));
    sheet.GetTransform().SetLocalScale(Uniform(rest));
    BoxAround(sheet, sheetPicture, true);

    // The case's pattern layer and level 22's upper layer wait clear until applied.
    SceneObject* layer = level.PattranPanal ? &level.PattranPanal->Object() : nullptr;
    if (layer) SetAlpha(*layer, 0);
    SceneObject* upper = nullptr;
    if (level.uper) {
        upper = &build.engine.CreateObject("uperPattern", &level.uper->GetTransform());
        SpritePtr picture = static_cast<int>(level.Pattren_images.size()) > kUpperPatternIndex
                                ? level.Pattren_images[kUpperPatternIndex]
                                : sheetPicture;
        auto& renderer = DrawnOn(*upper, picture, kUpperPatternOrder);
        renderer.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
        renderer.SetAlpha(0);
    }

    SceneObject& hand = HintHand(build.engine, "PatternHand", panel, build.art.hintGlow,
                                 kSheetRest + kHandFromTool, false);
    hand.SetActive(false);  // levels without a pattern never show it

    auto& tool = sheet.Add<PattrenLevel>();
    tool.GlueGun = gun;
    tool.HandIndicator = &hand;
    tool.Patren = layer;
    tool.uperpart = upper;
    tool.ScaleTo = Uniform(rest * kSheetHeldFactor);
    tool.pickup = Sound(build.engine, sounds, "PatternPickup", "sounds/pop.wav");
    tool.Appling = Sound(build.engine, sounds, "PatternApply", "sounds/sparkle.wav");
    AddEntrance(sheet, {"Setpos"});
}

}  // namespace

void BuildPatternAndGlue(LevelBuild& build) {
    // Sounds live apart from the tools: hiding a tool would cut its sound short.
    SceneObject& sounds = build.engine.CreateObject("PatternGlueSounds", build.world);
    BuildBodyArea(build);
    BuildGlueSpot(build);
    SceneObject* gun = BuildGlueGun(build, sounds);
    BuildPatternTool(build, gun, sounds);
}

}  // namespace cs
