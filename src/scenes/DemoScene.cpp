// The "Demo" scene. A phone case (body, outline mask, lens on top) with a pattern sheet that
// slides under the mask, so only the part inside the case outline shows; the same sheet's
// shadow shows only outside the mask. Around it: a title label, a progress bar that fills
// by tween, a button that plays a sound and sparkles, an animator whose wobble ends in an
// event, and a sparkle particle system at the lens. The camera dilates every frame by alpha:
// the backdrop is a hair short of opaque, so every solid shape over it spreads three pixels
// outward, which thickens outlines and letters; a button turns the dilation off and on.
#include "scenes/DemoScene.h"

#include <cmath>

#include "level/AlphaDilate.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Particles.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Assets.h"
#include "platform/render/MaskInteraction.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneCamera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace cs {
namespace {

constexpr float kSwayAmplitude = 0.4f;  // case units (the sheet overlaps the case by 0.57)
constexpr float kSwayPeriod = 4.0f;     // seconds for one back-and-forth
constexpr float kCaseScale = 1.2f;      // of the drawn size

// The backdrop's opacity: under 1, so that solid shapes are more opaque than it and the
// camera's dilation grows them over it (the window shows it 1% darker than its colour).
constexpr float kBackdropAlpha = 0.99f;

constexpr float kBarFillSeconds = 3.0f;  // the progress bar fills, empties and fills again
constexpr float kWobbleSeconds = 0.6f;   // the case's wobble when the button is pressed

// The button's target: plays the tap sound, bursts sparkles, wobbles the case; the
// wobble's closing animation event counts the cheers.
class DemoCheer : public Behaviour {
public:
    // Each optional: one not set or gone is skipped.
    Handle<AudioSource> sound;
    Handle<ParticleSystem> sparkles;
    Handle<Animator> wobble;
    Handle<UiText> label;
    int cheers = 0;

    void Cheer() {
        if (sound) sound->Play();
        if (sparkles) sparkles->Emit(24);
        if (wobble) wobble->Play("Wobble");
    }
    void WobbleDone() {
        ++cheers;
        if (label) label->SetText("Cheers: " + std::to_string(cheers));
    }
    const OperationTable* Operations() const override {
        static const OperationTable table = OperationTable::Of<DemoCheer>()
                                                .Add("Cheer", &DemoCheer::Cheer)
                                                .Add("WobbleDone", &DemoCheer::WobbleDone);
        return &table;
    }
};

// The dilation button: turns the camera's AlphaDilate off and on and says which it is.
class DemoDilateSwitch : public Behaviour {
public:
    Handle<AlphaDilate> dilate;
    Handle<UiText> label;

    void ToggleDilate() {
        if (!dilate) return;
        dilate->SetEnabled(!dilate->Enabled());
        ShowState();
    }
    void ShowState() {
        if (label && dilate) label->SetText(dilate->Enabled() ? "Dilate: on" : "Dilate: off");
    }
    const OperationTable* Operations() const override {
        static const OperationTable table = OperationTable::Of<DemoDilateSwitch>().Add(
            "ToggleDilate", &DemoDilateSwitch::ToggleDilate);
        return &table;
    }
};

AnimationClip WobbleClip() {
    AnimationClip clip;
    clip.name = "Wobble";
    clip.duration = kWobbleSeconds;
    clip.Track(AnimProperty::LocalRotation, "",
               {{0.0f, 0.0f}, {0.15f, 6.0f}, {0.3f, -6.0f}, {0.45f, 3.0f}, {kWobbleSeconds, 0.0f}});
    clip.Event(kWobbleSeconds, "WobbleDone");
    return clip;
}

void SetUpSparkles(ParticleSystem& sparkles) {
    sparkles.playOnAwake = true;
    sparkles.looping = true;
    sparkles.rateOverTime = 6;
    sparkles.startLifetime = {0.8f, 1.4f};
    sparkles.startSpeed = {0.6f, 1.4f};
    sparkles.startSize = {0.12f, 0.26f};
    sparkles.spread = 140;
    sparkles.gravity = 0.8f;
    sparkles.startColor = ColorRange{Color::Hex("#FFD60A"), Color::Hex("#FFFFFF")};
    sparkles.colorOverLifetimeEnabled = true;
    sparkles.colorOverLifetime = Gradient::FadeOut(Color{1, 1, 1, 1});
    sparkles.endSizeScale = 0.3f;
}

// An element anchored at one point of its parent (both anchors there).
UiElementDef Anchored(const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
    UiElementDef def;
    def.name = name;
    def.anchorMin = def.anchorMax = anchor;
    def.anchoredPosition = position;
    def.sizeDelta = size;
    return def;
}

void BuildInterface(Engine& engine, DemoCheer& cheer, DemoDilateSwitch& dilateSwitch) {
    Canvas& canvas = CreateCanvas(engine, "DemoCanvas");
    SceneObject& root = canvas.Object();
    const Vec2 top{0.5f, 1};
    const Vec2 bottom{0.5f, 0};

    auto& titleText =
        CreateUiElement(engine, root, Anchored("Title", top, {0, -150}, {900, 120})).Add<UiText>();
    titleText.SetText("Case Studio");
    titleText.fontSize = 96;
    titleText.SetColor(Color::Hex("#4A2C40"));

    auto& back = CreateUiElement(engine, root, Anchored("ProgressBack", top, {0, -290}, {720, 56}));
    back.Add<UiImage>().SetColor(Color::Hex("#FFFFFF"));
    auto& fillObject = CreateUiElement(engine, back, Stretched("ProgressFill"));
    auto& fill = fillObject.Add<UiImage>();
    fill.SetColor(Color::Hex("#FF5C8A"));
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.SetFillAmount(0);
    Tweens::To(
        TweenTarget(&fill), [&fill] { return fill.FillAmount(); },
        [&fill](float amount) { fill.SetFillAmount(amount); }, 1.0f, kBarFillSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);

    auto& buttonObject =
        CreateUiElement(engine, root, Anchored("CheerButton", bottom, {0, 230}, {520, 150}));
    buttonObject.Add<UiImage>().SetColor(Color::Hex("#7C4DFF"));
    auto& button = buttonObject.Add<Button>();
    button.Bind(cheer, "Cheer");
    auto& label = CreateUiElement(engine, buttonObject, Stretched("CheerLabel")).Add<UiText>();
    label.SetText("Cheer!");
    label.fontSize = 64;
    label.SetColor(Color::Hex("#FFFFFF"));

    auto& count = CreateUiElement(engine, root, Anchored("CheerCount", bottom, {0, 352}, {600, 80}))
                      .Add<UiText>();
    count.SetText("Cheers: 0");
    count.font = "Quicksand-Bold";
    count.fontSize = 60;  // stays readable with the dilation on
    count.SetColor(Color::Hex("#4A2C40"));
    cheer.label = &count;

    auto& switchObject =
        CreateUiElement(engine, root, Anchored("DilateButton", bottom, {0, 85}, {420, 96}));
    switchObject.Add<UiImage>().SetColor(Color::Hex("#4A2C40"));
    switchObject.Add<Button>().Bind(dilateSwitch, "ToggleDilate");
    auto& switchLabel =
        CreateUiElement(engine, switchObject, Stretched("DilateLabel")).Add<UiText>();
    switchLabel.fontSize = 44;
    switchLabel.SetColor(Color::Hex("#FFFFFF"));
    dilateSwitch.label = &switchLabel;
    dilateSwitch.ShowState();
}

SpriteRenderer& AddSprite(Engine& engine, Transform& parent, const char* name, SpritePtr sprite,
                          int order) {
    auto& object = engine.CreateObject(name, &parent);
    auto& renderer = object.Add<SpriteRenderer>(std::move(sprite));
    renderer.SetSortingOrder(order);
    return renderer;
}

void BuildDemo(Engine& engine) {
    Renderer& renderer = engine.System<Renderer>();
    Color backdrop = Color::Hex("#FFE8F1");
    backdrop.a = kBackdropAlpha;
    renderer.SetClearColor(backdrop);
    Assets& assets = renderer.GetAssets();
    SpriteOptions art;
    art.pixelsPerUnit = kReferencePixelsPerUnit;
    art.rasterScale = 0;  // what the screen needs

    auto& camera = engine.CreateObject("Main Camera");
    camera.Add<SceneCamera>();
    auto& dilateSwitch = camera.Add<DemoDilateSwitch>();
    dilateSwitch.dilate = &camera.Add<AlphaDilate>();

    auto& root = engine.CreateObject("Demo");
    auto& phone = engine.CreateObject("PhoneCase", &root.GetTransform());
    phone.GetTransform().SetLocalScale({kCaseScale, kCaseScale, 1});
    AddSprite(engine, phone.GetTransform(), "CaseBody", assets.LoadSprite("cases/case0.svg", art),
              0);

    // One outline mask per case; the pattern is tested against it.
    auto& mask = engine.CreateObject("Mask", &phone.GetTransform());
    mask.Add<SpriteMask>(assets.LoadSprite("cases/case0_mask.svg", art));

    auto& pattern = AddSprite(engine, phone.GetTransform(), "Pattern",
                              assets.LoadSprite("patterns/dots.svg", art), 1);
    pattern.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    // The sheet drifts side to side under the mask (a looping tween).
    Transform& sheet = pattern.GetTransform();
    Tweens::LocalMoveXY(sheet, {kSwayAmplitude, -0.5f * kSwayAmplitude}, kSwayPeriod / 2)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);

    // The sheet's faint shadow beyond the case edge: the other side of the same mask.
    auto& spill =
        AddSprite(engine, pattern.GetTransform(), "PatternSpill", pattern.GetSprite(), -1);
    spill.SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
    spill.SetColor({0.29f, 0.17f, 0.25f, 0.12f});

    AddSprite(engine, phone.GetTransform(), "CaseTop",
              assets.LoadSprite("cases/case0_top.svg", art), 2);

    // The wobble's closing event calls an operation on the animator's own object.
    auto& cheer = phone.Add<DemoCheer>();
    auto& wobble = phone.Add<Animator>();
    AnimationClip idle;
    idle.name = "Idle";
    idle.loop = true;
    wobble.AddState(idle);  // the first state is the default: still until the button
    wobble.AddState(WobbleClip());
    cheer.wobble = &wobble;

    auto& sparkleObject = engine.CreateObject("Sparkles", &phone.GetTransform());
    sparkleObject.GetTransform().SetLocalPosition({-0.55f, 1.35f, 0});
    auto& sparkles = sparkleObject.Add<ParticleSystem>();
    SetUpSparkles(sparkles);
    sparkles.sortingOrder = 3;  // above the lens
    cheer.sparkles = &sparkles;

    auto& sound = phone.Add<AudioSource>();
    sound.clip = engine.System<AudioSystem>().LoadClip("sounds/tap_click.wav");
    cheer.sound = &sound;

    BuildInterface(engine, cheer, dilateSwitch);
}

}  // namespace

void RegisterDemoScene(Engine& engine) {
    engine.Scenes().Register("Demo", BuildDemo);
}

}  // namespace cs
