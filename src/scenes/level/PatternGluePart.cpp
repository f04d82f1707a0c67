// The pattern sheet (panalObjs[0]), the glue gun (panalObjs[2]) with its drop and hints, the
// glue spot (Steps[0]), the phone "body" area the tools land on and the layers the pattern fades
// in.
#include <algorithm>
#include <string>
#include <vector>

#include "level/LevelGlueGun.h"
#include "level/PattrenLevel.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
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

float SpriteHeight(const SpritePtr& s) {
    return s && s->Size().y > 0 ? s->Size().y : 1.0f;
}

// The uniform local scale that draws `s` `worldHeight` tall under `parent`.
float FitScale(const SpritePtr& s, float worldHeight, const Transform* parent) {
    float parentScale = parent ? parent->LossyScale().y : 1.0f;
    if (parentScale == 0) parentScale = 1;
    return worldHeight / (SpriteHeight(s) * parentScale);
}

Vec3 Uniform(float s) {
    return {s, s, 1};
}

Vec3 LocalPoint(const Transform* parent, Vec2 world) {
    return parent ? Vec3(parent->InverseTransformPoint(world)) : Vec3(world);
}

// A box around the sprite's rectangle, in the object's local units.
BoxCollider& BoxAround(SceneObject& o, const SpritePtr& s, bool trigger) {
    auto& box = o.Add<BoxCollider>();
    if (s) {
        Rect r = s->Bounds();
        box.SetSize({r.w, r.h});
        box.SetOffset({r.x + r.w / 2, r.y + r.h / 2});
    }
    box.SetTrigger(trigger);
    return box;
}

SpriteRenderer& DrawnOn(SceneObject& o, const SpritePtr& s, int order) {
    auto* r = o.Get<SpriteRenderer>();
    if (!r) r = &o.Add<SpriteRenderer>();
    r->sprite = s;
    r->sortingOrder = order;
    return *r;
}

void SetAlpha(SceneObject& o, float a) {
    if (auto* r = o.Get<SpriteRenderer>()) r->color.a = a;
}

// Fades the tool in and calls its start-up operations by name at the first frame, as an
// entrance animation would; then rests in a state that drives nothing, so drags are free.
void AddEntrance(SceneObject& tool, std::vector<std::string> operations) {
    AnimationClip enter;
    enter.name = "Enter";
    enter.duration = kEntranceSeconds;
    enter.FloatTrack(
        "",
        [](SceneObject& o, float a) {
            if (auto* r = o.Get<SpriteRenderer>()) r->color.a = a;
        },
        {{0, 0.0f}, {kEntranceSeconds, 1.0f}},
        [](SceneObject& o) {
            auto* r = o.Get<SpriteRenderer>();
            return r ? r->color.a : 1.0f;
        });
    for (auto& op : operations) enter.Event(0, op);
    enter.Event(kEntranceSeconds, "Play", std::string("Idle"));
    AnimationClip idle;
    idle.name = "Idle";
    idle.loop = true;
    auto& anim = tool.Add<Animator>();
    anim.AddState(std::move(enter));
    anim.AddState(std::move(idle));
}

// A hint picture that pulses in place.
SceneObject& HintHand(Engine& e, const std::string& name, Transform* parent, const SpritePtr& s,
                      Vec2 world, bool animatorOn) {
    SceneObject& hand = e.CreateObject(name, parent);
    DrawnOn(hand, s, kHandOrder);
    float scale = FitScale(s, kHintHeight, parent);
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
    auto& anim = hand.Add<Animator>();
    anim.AddState(std::move(pulse));
    anim.SetEnabled(animatorOn);
    return hand;
}

AudioSource* Sound(Engine& e, SceneObject& holder, const char* name, const char* path) {
    SceneObject& o = e.CreateObject(name, &holder.GetTransform());
    auto& src = o.Add<AudioSource>();
    src.clip = e.System<AudioSystem>().LoadClip(path);
    return &src;
}

// One "body" area for every level, the outline of the cases (the union of their pictures,
// where they stand): the tools land only over it. Later parts find it by its tag.
void BuildBodyArea(LevelBuild& b) {
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (size_t i = 0; i < b.scene.PhoneCase.size(); ++i) {
        SceneObject* phone = b.scene.PhoneCase[i].Get();
        if (!phone) continue;
        SpritePtr picture;
        if (auto* r = phone->Get<SpriteRenderer>()) picture = r->sprite;
        if (!picture && i < b.art.cases.size()) picture = b.art.cases[i].body;
        if (!picture) continue;
        Rect r = picture->Bounds();
        const Transform& t = phone->GetTransform();
        for (Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y + r.h}}) {
            Vec2 w = t.TransformPoint(corner);
            lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
            hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
        }
    }
    if (lo.x > hi.x) {  // no case pictures: the size the cases are drawn at
        lo = {-kCaseSize.x / 2, -kCaseSize.y / 2};
        hi = {kCaseSize.x / 2, kCaseSize.y / 2};
    }
    SceneObject& body = b.engine.CreateObject("PhoneBody", b.world);
    body.SetTag(kBodyTag);
    body.GetTransform().SetPosition({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, kBodyDepth});
    auto& box = body.Add<BoxCollider>();
    box.SetSize({hi.x - lo.x, hi.y - lo.y});
    box.SetTrigger(true);
}

void BuildGlueSpot(LevelBuild& b) {
    if (b.scene.Steps.empty() || !b.scene.Steps[0]) return;
    SceneObject& spot = *b.scene.Steps[0];
    spot.SetTag(kGlueSpotTag);
    auto* old = spot.Get<SpriteRenderer>();
    DrawnOn(spot, b.art.glueSpot, old ? old->sortingOrder : kGlueSpotOrder);
    Transform* parent = spot.GetTransform().Parent();
    spot.GetTransform().SetLocalScale(Uniform(FitScale(b.art.glueSpot, kGlueSpotHeight, parent)));
    BoxAround(spot, b.art.glueSpot, true);
}

SceneObject* BuildGlueGun(LevelBuild& b, SceneObject& sounds) {
    LevelScene& s = b.scene;
    if (s.panalObjs.size() < 3 || !s.panalObjs[2]) return nullptr;
    SceneObject& gun = *s.panalObjs[2];
    Transform* panel = gun.GetTransform().Parent();
    DrawnOn(gun, b.art.glueGun, kSheetOrder);
    float rest = FitScale(b.art.glueGun, kGunRestHeight, panel);
    gun.GetTransform().SetLocalPosition(LocalPoint(panel, kGunRest));
    gun.GetTransform().SetLocalScale(Uniform(rest));
    BoxAround(gun, b.art.glueGun, true);

    SceneObject& drop = b.engine.CreateObject("GlueDrop", &gun.GetTransform());
    DrawnOn(drop, b.art.glueDrop, kDropOrder);
    float dropScale = FitScale(b.art.glueDrop, kDropHeight, &gun.GetTransform());
    drop.GetTransform().SetLocalScale(Uniform(std::max(kLeastDropScale, dropScale)));

    // The sliding hint shares the gun's parent, so the landing place means the same to both;
    // it stays clear until the slide starts.
    SceneObject& hint = b.engine.CreateObject("GlueHint", panel);
    DrawnOn(hint, b.art.hintGlow, kHintOrder);
    hint.GetTransform().SetLocalPosition(LocalPoint(panel, kGunRest));
    hint.GetTransform().SetLocalScale(Uniform(FitScale(b.art.hintGlow, kHintHeight, panel)));
    SetAlpha(hint, 0);
    hint.Add<Animator>().SetEnabled(false);

    // The hand rides on the gun: shown with it, hidden when it lands.
    SceneObject& hand = HintHand(b.engine, "GlueHand", &gun.GetTransform(), b.art.hintGlow,
                                 kGunRest + kHandFromTool, true);

    auto& g = gun.Add<LevelGlueGun>();
    g.Accessories = s.Accessories;
    g.AccessIndicator = s.AccessoriesIndicator;
    g.Indicator = &hint;
    g.Hand = &hand;
    g.drop = &drop;
    g.inpanal = true;
    g.ScaleTo = Uniform(rest * kGunHeldFactor);
    g.pickup = Sound(b.engine, sounds, "GluePickup", "sounds/pop.wav");
    g.Appling = Sound(b.engine, sounds, "GlueApply", "sounds/spray_hiss.wav");
    g.voiceOverPlay = Sound(b.engine, sounds, "GlueHintVoice", "sounds/sparkle.wav");
    AddEntrance(gun, {"Setpos", "SetIndiPosition"});
    return &gun;
}

void BuildPatternTool(LevelBuild& b, SceneObject* gun, SceneObject& sounds) {
    LevelScene& s = b.scene;
    if (s.panalObjs.empty() || !s.panalObjs[0]) return;
    SceneObject& sheet = *s.panalObjs[0];
    Transform* panel = sheet.GetTransform().Parent();
    SpritePtr sheetPicture =
        !s.Pattren_images.empty() && s.Pattren_images[0]
            ? s.Pattren_images[0]
            : (!b.art.patterns.empty() ? b.art.patterns[0] : b.art.patternTool);
    DrawnOn(sheet, b.art.patternTool ? b.art.patternTool : sheetPicture, kSheetOrder);
    float rest = FitScale(sheetPicture, kSheetRestHeight, panel);
    sheet.GetTransform().SetLocalPosition(LocalPoint(panel, kSheetRest));
    sheet.GetTransform().SetLocalScale(Uniform(rest));
    BoxAround(sheet, sheetPicture, true);

    // The case's pattern layer and level 22's upper layer wait clear until applied.
    SceneObject* layer = s.PattranPanal ? &s.PattranPanal->Object() : nullptr;
    if (layer) SetAlpha(*layer, 0);
    SceneObject* upper = nullptr;
    if (s.uper) {
        upper = &b.engine.CreateObject("uperPattern", &s.uper->GetTransform());
        SpritePtr pic = static_cast<int>(s.Pattren_images.size()) > kUpperPatternIndex
                            ? s.Pattren_images[kUpperPatternIndex]
                            : sheetPicture;
        auto& r = DrawnOn(*upper, pic, kUpperPatternOrder);
        r.maskInteraction = MaskInteraction::VisibleInsideMask;
        r.color.a = 0;
    }

    SceneObject& hand =
        HintHand(b.engine, "PatternHand", panel, b.art.hintGlow, kSheetRest + kHandFromTool, false);
    hand.SetActive(false);  // levels without a pattern never show it

    auto& p = sheet.Add<PattrenLevel>();
    p.GlueGun = gun;
    p.HandIndicator = &hand;
    p.Patren = layer;
    p.uperpart = upper;
    p.ScaleTo = Uniform(rest * kSheetHeldFactor);
    p.pickup = Sound(b.engine, sounds, "PatternPickup", "sounds/pop.wav");
    p.Appling = Sound(b.engine, sounds, "PatternApply", "sounds/sparkle.wav");
    AddEntrance(sheet, {"Setpos"});
}

}  // namespace

void BuildPatternAndGlue(LevelBuild& b) {
    // Sounds live apart from the tools: hiding a tool would cut its sound short.
    SceneObject& sounds = b.engine.CreateObject("PatternGlueSounds", b.world);
    BuildBodyArea(b);
    BuildGlueSpot(b);
    SceneObject* gun = BuildGlueGun(b, sounds);
    BuildPatternTool(b, gun, sounds);
}

}  // namespace cs
