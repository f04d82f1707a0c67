// "StartingSplash", "Splash" and "Loading": the first stage, the title with its 3 s bar, and
// the short presentation every change of scene passes through.
#include "menus/DontDestroyScript.h"
#include "menus/LoadingPanal.h"
#include "menus/Splash.h"
#include "menus/StartingSplash.h"
#include "menus/loadingScene.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/KitShapes.h"
#include "platform/ui/KitStyle.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "scenes/menus/MenuBuilders.h"
#include "scenes/menus/MenuParts.h"

namespace cs {
namespace {
using namespace menu_parts;

constexpr Vec2 kBarSize{760, 60};
constexpr float kPresentTime = 1.4f;  // seconds of the loading presentation
constexpr float kBannersAt = 0.05f;   // seconds into it
constexpr Vec2 kCaseLow{0, 90};       // the case half in the bag

// A rounded bar: its back and a filled picture over it, empty.
UiImage& MakeBar(Engine& engine, SceneObject& parent, const std::string& name, Vec2 centre) {
    SceneObject& back =
        Kit::MakePicture(engine, parent, name, "front/splash/bar_back.svg", centre, kBarSize)
            .Object();
    UiImage& fill =
        Kit::MakePicture(engine, back, "Fill", "front/splash/bar_fill.svg", {0, 0}, kBarSize);
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.SetFillAmount(0);
    return fill;
}
}  // namespace

void BuildStartingSplash(Engine& engine) {
    SceneObject& canvas = MenuCanvas(engine, "");
    canvas.Add<StartingSplash>();
    // Lives for the whole run: keeps the screen awake and has a tap of its own.
    SceneObject& keeper = engine.CreateObject("DontDestroy");
    DontDestroyScript& keep = keeper.Add<DontDestroyScript>();
    keeper.Add<DontDestroyPanals>();
    AudioSource& tap = engine.CreateObject("tapSound", &keeper.GetTransform()).Add<AudioSource>();
    tap.clip = engine.System<AudioSystem>().LoadClip("sounds/tap_click.wav");
    keep.tapSound = &tap;
}

void BuildSplash(Engine& engine) {
    SceneObject& canvas = MenuCanvas(engine, "front/backgrounds/home.svg");
    Kit::MakePicture(engine, canvas, "Logo", "front/splash/logo.svg", {0, 260}, {900, 500});
    UiImage& bar = MakeBar(engine, canvas, "Bar", {0, -560});
    MakeText(engine, canvas, "Hint", "Opening the studio...", {0, -660}, {800, 70},
             Kit::kSmallTextSize, Kit::Ink);
    Splash& splash = engine.CreateObject("Splash", &canvas.GetTransform()).Add<Splash>();
    splash.spleshImageClid = &bar;
    AddMenuMusic(engine, canvas);
    AddExitPanel(engine, canvas);
}

void BuildLoading(Engine& engine) {
    SceneObject& canvas = MenuCanvas(engine, "front/backgrounds/loading.svg");
    // The loader carries the presentation: its animator's tracks move its children and its
    // events reach the loader's operations.
    SceneObject& loader = CreateUiElement(engine, canvas, Stretched("Loading"));
    loader.Add<loadingScene>();
    loader.Add<LoadingPanal>();
    // The case rises out of the bag and sinks back while it tilts.
    Kit::MakePicture(engine, loader, "Spinner", "front/loading/case_spin.svg", kCaseLow,
                     {240, 440});
    Kit::MakePicture(engine, loader, "Bag", "front/loading/bag.svg", {0, -80}, {300, 340});
    MakeBar(engine, loader, "Bar", {0, -520});
    MakeText(engine, loader, "Hint", "Loading...", {0, -620}, {600, 70}, Kit::kSmallTextSize,
             Kit::Ink);

    AnimationClip present;
    present.name = "Present";
    present.duration = kPresentTime;
    present.Track(AnimProperty::LocalRotation, "Spinner",
                  {{0, 0}, {kPresentTime / 2, -15}, {kPresentTime, 15}});
    present.Track(AnimProperty::LocalPosition, "Spinner",
                  {{0, Vec3{0, 120, 0}},
                   {kPresentTime / 2, Vec3{0, 260, 0}},
                   {kPresentTime, Vec3{0, 120, 0}}});
    present.Track(AnimProperty::LocalScale, "Bag",
                  {{0, Vec3{1, 1, 1}},
                   {kPresentTime / 2, Vec3{1.06f, 0.94f, 1}},
                   {kPresentTime, Vec3{1, 1, 1}}});
    present.FloatTrack("Bar/Fill",
                       [](SceneObject& fill, float amount) {
                           if (UiImage* image = fill.Get<UiImage>()) image->SetFillAmount(amount);
                       },
                       {{0, 0}, {kPresentTime, 1}});
    // The big banner goes up 0.1 s into the loading screen when no interstitial is ready
    // (LoadingPanal); it comes down at the end, so it never stays over the next scene.
    present.Event(kBannersAt, "HieBottomBanner")
        .Event(kPresentTime - 0.05f, "HideBigBanner")
        .Event(kPresentTime - 0.05f, "loadTheScene");
    Animator& animator = loader.Add<Animator>();
    animator.AddState(std::move(present));
    animator.SetDefaultState("Present");
    AddExitPanel(engine, canvas);
}

}  // namespace cs
