// The accessory and sticker steps of the level scene and the level's end: the accessory panel
// (panalObjs[3], which is the accessory itself: the glue gun's fade of its picture is what
// shows it) with its hints, the sticker (panalObjs[4]) with its hints, the phone body they land
// on, the celebration and a stand-in reward panel.
//
// Both tools live in spaces fitted to the level table's own pairs, below the tool panel and at
// its scale: an accessory landing and its glue spot, a sticker landing and its hint, fall on the
// same point of the case (within a few hundredths of a unit for nearly every level).
#include <string>

#include "level/KeysScript.h"
#include "level/LevelAccessories.h"
#include "level/StikerLevel.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Particles.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/Assets.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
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
constexpr int kConfettiOrder = 40;

// The stand-in reward panel.
constexpr int kRewardCanvasOrder = 50;
constexpr int kLevelCoins = 50;  // what the panel announces; the real panel pays it
constexpr Vec2 kCardSize{860, 900};
constexpr Vec2 kButtonSize{520, 150};

Collider& TriggerBox(SceneObject& o, Vec2 size) {
    auto& box = o.Add<BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(true);
    return box;
}

SpriteRenderer& Picture(SceneObject& o) {
    if (auto* r = o.Get<SpriteRenderer>()) return *r;
    return o.Add<SpriteRenderer>();
}

AudioSource* Sound(Engine& e, SceneObject& o, const char* path) {
    auto& s = o.Add<AudioSource>();
    s.clip = e.System<AudioSystem>().LoadClip(path);
    return &s;
}

SceneObject* PhoneBody(LevelBuild& b) {
    if (SceneObject* body = b.engine.FindWithTag("body")) return body;
    SceneObject& body = b.engine.CreateObject("PhoneBody", b.world);
    body.SetTag("body");
    TriggerBox(body, kBodySize);
    return &body;
}

SceneObject& SlideHint(LevelBuild& b, Transform* space, const std::string& name) {
    SceneObject& hint = b.engine.CreateObject(name, space);
    SpriteRenderer& r = hint.Add<SpriteRenderer>(b.art.hintGlow);
    r.sortingOrder = kHintOrder;
    r.color.a = 0;  // shown by the tool's SetIndiPosition
    hint.GetTransform().SetLocalScale({kSlideHintScale, kSlideHintScale, 1});
    return hint;
}

// Shows another object whenever its own object is shown (the sticker brings its ghost).
class ShowWhenEnabled : public Behaviour {
public:
    Handle<SceneObject> target;
    void OnEnabled() override {
        if (auto* t = target.Get()) t->SetActive(true);
    }
};

// A ghost of the item on the phone, which the item lands on when it touches it. Whatever its
// parent's scale, it keeps the placed item's size.
void Ghost(SceneObject& ghost, const char* tag) {
    ghost.SetTag(tag);
    Transform& t = ghost.GetTransform();
    Vec3 above = t.Parent() ? t.Parent()->LossyScale() : Vec3{1, 1, 1};
    if (above.x == 0 || above.y == 0) above = {1, 1, 1};
    Vec2 scale{kGhostScale / above.x, kGhostScale / above.y};
    t.SetLocalScale({scale.x, scale.y, 1});
    SpriteRenderer& r = Picture(ghost);
    r.sortingOrder = kGhostOrder;
    r.color.a = kGhostAlpha;
    TriggerBox(ghost, {kGhostBox.x / kGhostScale, kGhostBox.y / kGhostScale});
}

SceneObject* GlueDrop(SceneObject* gun) {
    if (!gun) return nullptr;
    for (const char* name : {"Drop", "GlueDrop", "drop"})
        if (SceneObject* d = gun->FindChild(name)) return d;
    return nullptr;
}

void BuildAccessory(LevelBuild& b) {
    Engine& e = b.engine;
    LevelScene& s = b.scene;
    SceneObject& space = e.CreateObject("AccessorySpace", b.panel);
    space.GetTransform().SetLocalPosition(kAccessorySpace);

    // The glue gun shows `Accessories` when it leaves; the same object is the panel whose
    // picture LevelFun3 fades in, so it takes the panel's name and place.
    SceneObject* item = s.Accessories.Get();
    if (!item) item = &e.CreateObject("Accessory", b.panel);
    if (s.panalObjs.size() > 3 && s.panalObjs[3] && s.panalObjs[3].Get() != item)
        e.Destroy(s.panalObjs[3].Get());
    if (s.panalObjs.size() > 3) s.panalObjs[3] = item;
    s.Accessories = item;
    s.accessory = item;
    item->SetName("AccessoryPanel");
    item->GetTransform().SetParent(&space.GetTransform(), false);
    item->GetTransform().SetLocalPosition(kAccessoryBelowScreen);
    item->GetTransform().SetLocalScale({kAccessoryRestScale, kAccessoryRestScale, 1});
    Picture(*item).sortingOrder = kToolOrder;
    item->SetActive(false);

    auto& a = item->Add<LevelAccessories>();
    a.MyCollider2d = &TriggerBox(*item, kToolBox);
    a.MyCollider2d->SetEnabled(false);
    a.Stickers = s.panalObjs.size() > 4 ? s.panalObjs[4] : nullptr;
    a.Drop = GlueDrop(s.panalObjs.size() > 2 ? s.panalObjs[2].Get() : nullptr);
    a.thisIndicator = &SlideHint(b, &space.GetTransform(), "AccessorySlideHint");
    a.thisIndicator->SetActive(false);
    a.panal = &b.panel->Object();
    a.AccessoriesInd = s.AccessoriesIndicator;
    a.ScaleTo = {kAccessorySwipeScale, kAccessorySwipeScale, 1};
    a.accestroyPosition.assign(kAccessoryLevels, kAccessoryRestY);
    a.pickup = Sound(e, *item, "sounds/pop.wav");
    a.Appling = Sound(e, *item, "sounds/sparkle.wav");

    // The hint on the phone sits on the glue spot, where the accessory lands; the glue gun
    // shows it when it leaves.
    if (SceneObject* hint = s.AccessoriesIndicator.Get()) {
        if (!s.Steps.empty() && s.Steps[0])
            hint->GetTransform().SetParent(&s.Steps[0]->GetTransform(), false);
        hint->GetTransform().SetLocalPosition({0, 0, 0});
        Ghost(*hint, "Gluetask");
        hint->SetActive(false);
    }
}

void BuildSticker(LevelBuild& b) {
    Engine& e = b.engine;
    LevelScene& s = b.scene;
    if (s.panalObjs.size() < 5 || !s.panalObjs[4]) return;
    SceneObject& space = e.CreateObject("StickerSpace", b.panel);
    space.GetTransform().SetLocalPosition(kStickerSpace);

    SceneObject* sticker = s.panalObjs[4].Get();
    s.stricker = sticker;
    sticker->GetTransform().SetParent(&space.GetTransform(), false);
    sticker->GetTransform().SetLocalPosition(kStickerRest);
    sticker->GetTransform().SetLocalScale({kStickerRestScale, kStickerRestScale, 1});
    Picture(*sticker).sortingOrder = kToolOrder + 1;

    auto& st = sticker->Add<StikerLevel>();
    st.boxCollider = &TriggerBox(*sticker, kToolBox);
    st.Gun = s.panalObjs.size() > 2 ? s.panalObjs[2] : nullptr;
    st.thisindicator = &SlideHint(b, &space.GetTransform(), "StickerSlideHint");
    st.StikerIndicator = s.StikerInd;
    st.accessories = s.Accessories;
    st.ScaleTo = {kStickerPlacedScale, kStickerPlacedScale, 1};
    st.panal = &b.panel->Object();
    st.pickup = Sound(e, *sticker, "sounds/pop.wav");
    st.Appling = Sound(e, *sticker, "sounds/sparkle.wav");

    // Its entrance: when it is shown, the rest place is taken and the hint starts sliding.
    AnimationClip entrance;
    entrance.name = "StickerEntrance";
    entrance.duration = kStickerEntranceTime;
    entrance.Event(kStickerEntranceTime, "Setpos").Event(kStickerEntranceTime, "SetIndiPosition");
    sticker->Add<Animator>().AddState(std::move(entrance));

    if (s.StikerInd) {
        Ghost(*s.StikerInd, "StikerInd");
        // The ghost on the phone waits for the sticker step.
        s.StikerInd->SetActive(false);
        sticker->Add<ShowWhenEnabled>().target = s.StikerInd;
    }
}

void BuildCelebration(LevelBuild& b) {
    LevelScene& s = b.scene;
    if (SceneObject* p = s.Particals.Get()) {
        p->GetTransform().SetLocalPosition({0, 1.5f, 0});
        auto& ps = p->Add<ParticleSystem>();
        ps.looping = false;
        ps.duration = 2.5f;
        ps.rateOverTime = 0;
        ps.bursts = {{0, 70}, {0.35f, 50}};
        ps.startLifetime = {1.6f, 2.6f};
        ps.startSpeed = {3.0f, 6.5f};
        ps.startSize = {0.09f, 0.18f};
        ps.startRotation = {0, 360};
        ps.rotationSpeed = {-360, 360};
        ps.startColor = {cs::Color::Hex("#FF6FA5"), cs::Color::Hex("#7FD8FF")};
        ps.gravity = 5;
        ps.direction = 90;
        ps.spread = 140;
        ps.radius = 0.3f;
        ps.endSizeScale = 0.6f;
        ps.simulationSpace = SimulationSpace::World;
        ps.sortingOrder = kConfettiOrder;
    }
    // The finished case gives a little hop when the level completes.
    for (auto& each : s.PhoneCase) {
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

UiText& Label(Engine& e, SceneObject& parent, const std::string& name, const std::string& text,
              Vec2 at, int size, cs::Color colour) {
    UiElementDef d;
    d.name = name;
    d.anchoredPosition = at;
    d.sizeDelta = {800, static_cast<float>(size) * 1.6f};
    SceneObject& o = CreateUiElement(e, parent, d);
    auto& t = o.Add<UiText>(text);
    t.fontSize = size;
    t.SetColor(colour);
    return t;
}

// Until the real reward panel arrives: a white card over a dimmed screen with the level's
// coins and a continue button that leaves the level (KeysScript.Next).
void BuildRewardPanel(LevelBuild& b) {
    Engine& e = b.engine;
    SceneObject* panel = b.scene.RewardPanal.Get();
    if (!panel) return;
    Canvas& canvas = CreateCanvas(e, "RewardCanvas", kRewardCanvasOrder);
    panel->GetTransform().SetParent(&canvas.GetTransform(), false);
    auto& rect = panel->Add<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    panel->Add<UiImage>().SetColor({0, 0, 0, 0.45f});

    UiElementDef cardDef;
    cardDef.name = "RewardCard";
    cardDef.sizeDelta = kCardSize;
    SceneObject& card = CreateUiElement(e, *panel, cardDef);
    card.Add<UiImage>().SetColor({1, 1, 1, 1});
    const cs::Color ink = cs::Color::Hex("#7A2E55");
    Label(e, card, "RewardTitle", "Level Complete", {0, 300}, 76, ink);
    Label(e, card, "LevelCoins", "+" + std::to_string(kLevelCoins) + " coins", {0, 60}, 64,
          cs::Color::Hex("#E8A317"));

    UiElementDef buttonDef;
    buttonDef.name = "ContinueButton";
    buttonDef.anchoredPosition = {0, -270};
    buttonDef.sizeDelta = kButtonSize;
    SceneObject& button = CreateUiElement(e, card, buttonDef);
    button.Add<UiImage>().SetColor(cs::Color::Hex("#FF6FA5"));
    auto& click = button.Add<Button>();
    if (auto* keys = panel->Get<KeysScript>()) click.Bind(*keys, "Next");
    Label(e, button, "ContinueLabel", "Continue", {0, 0}, 56, {1, 1, 1, 1});
}

}  // namespace

void BuildAccessoriesAndStickers(LevelBuild& b) {
    LevelScene& s = b.scene;
    if (!b.art.accessories.empty()) s.Access_images = b.art.accessories;
    if (!b.art.stickers.empty()) s.Sticker_images = b.art.stickers;

    PhoneBody(b);
    BuildSticker(b);
    BuildAccessory(b);
    BuildCelebration(b);
    BuildRewardPanel(b);
}

}  // namespace cs
