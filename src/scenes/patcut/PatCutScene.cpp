// The pattern cut scene "PatCutScene": the six cases with their outline masks, a tray of
// pattern buttons, the cover cutter resting beside the case, and for each case its cut
// guide: the dock at the start of the path, a row of points round the case with the gate
// half-way and the end at the last point. A pattern button lays the pattern over the case
// (whole, across the edge) and starts the cut; the player drags the cutter to the dock and
// swipes anywhere to drive it round; at the end the pattern shows only inside the case, the
// Next panel slides up, and the accessory and sticker shelves follow, then the shop.
#include "scenes/patcut/PatCutScene.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "ads/AddTimerScripts.h"
#include "freestyle/ChangeOnClick.h"
#include "freestyle/CutPatreanScene.h"
#include "freestyle/CutPointSc.h"
#include "freestyle/FreeStyle.h"
#include "gestures/swipbehave.h"
#include "level/ColorChange.h"
#include "level/DragCutter.h"
#include "level/collisionpath.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Assets.h"
#include "platform/render/MaskInteraction.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/spline/SplineFollower.h"
#include "platform/spline/SplinePath.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/KitShapes.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "scenes/AdvertTimersPart.h"
#include "scenes/Drawn.h"
#include "scenes/PersistentSingletons.h"
#include "scenes/freestyle/CaseStand.h"
#include "scenes/freestyle/FreeStyleParts.h"
#include "scenes/level/LevelArt.h"
#include "scenes/level/LevelBuild.h"
#include "scenes/menus/MenuParts.h"

namespace cs {
namespace {

using namespace freestyle_parts;

constexpr int kPatternChoices = 6;

// ---- layout, world units (the screen is 5.625 x 10 about the origin) ----
constexpr float kShownScale = 0.4f;       // case units -> world
constexpr float kPatternHeight = 5.6f;    // world units: covers the tallest case with room
constexpr float kCutterSize = 0.95f;      // world units across the cutter's picture
constexpr float kCutterPressBox = 0.95f;  // world units: where a finger takes the cutter
constexpr float kCutterBladeBox = 0.3f;   // world units: what the cutting blade touches
constexpr float kCutterGrow = 1.15f;      // scale while held
constexpr float kPathMargin = 0.12f;      // world units outside the case outline
// Where each case's outline sits in its picture (assets/level/cases/case*_mask.svg): the
// margin round the shape and the radius of its corners, picture pixels.
struct Outline {
    float margin, corner;
};
constexpr Outline kOutlines[] = {{34, 45.28f}, {34, 37.6f}, {34, 118.24f},
                                 {34, 56.8f},  {34, 56.8f}, {72.4f, 56.8f}};
static_assert(std::size(kOutlines) == kCases, "one outline for each case");
constexpr float kMinPathCorner = 0.3f;  // world units: the cutter takes no sharper turn
constexpr float kPointSpacing = 0.42f;  // world units along the path
constexpr float kPointBox = 0.5f;       // world units
constexpr float kPointSize = 0.22f;     // world units across a point's picture
constexpr float kDockBox = 0.7f;        // world units
constexpr float kTrailRate = 18;        // per second: how fast the visible cutter closes in
constexpr Vec3 kInfinityAt{0, -3.3f, 0};

// ---- sorting orders ----
constexpr int kPatternOrder = 3;
constexpr int kShadeOrder = 4;
constexpr int kPointOrder = 8;
constexpr int kCutterOrder = 10;
constexpr int kHintOrder = 12;

// ---- the interface, canvas units ----
constexpr Vec2 kPatternButton{140, 140};
constexpr float kPatternStep = 160;
constexpr float kDonePanelHidden = -1300;  // below the screen until the cut ends

struct PatCutArt {
    LevelArt level;
    std::vector<CaseArt> cases;
    std::vector<SpritePtr> patterns;
    SpritePtr cutter, infinity, point, hand;
};

PatCutArt LoadArt(Engine& engine) {
    PatCutArt art;
    art.level = LoadLevelArt(engine);
    art.patterns.resize(kPatternChoices);
    auto* renderer = engine.GetSystem<Renderer>();
    if (!renderer) return art;
    Assets& assets = renderer->GetAssets();
    art.cases = LoadCases(assets);
    // The pattern sheets are 845 x 1229: drawn kPatternHeight tall they overlap every case.
    SpriteOptions sheet;
    sheet.pixelsPerUnit = 1229 / kPatternHeight;
    const int available = static_cast<int>(art.level.patterns.size());
    for (int i = 0; i < kPatternChoices && i < available; ++i) {
        const SpritePtr& level = art.level.patterns[static_cast<size_t>(i)];
        art.patterns[static_cast<size_t>(i)] =
            level ? assets.LoadSprite(level->name, sheet) : nullptr;
    }
    SpriteOptions tool;
    tool.pixelsPerUnit = 240 / kCutterSize;
    art.cutter = assets.LoadSprite("patcut/cutter.svg", tool);
    SpriteOptions hint;
    hint.pixelsPerUnit = kReferencePixelsPerUnit;
    art.infinity = assets.LoadSprite("patcut/infinity.svg", hint);
    SpriteOptions dot;
    dot.pixelsPerUnit = 64 / kPointSize;
    art.point = assets.LoadSprite("patcut/point.svg", dot);
    SpriteOptions finger;
    finger.pixelsPerUnit = kReferencePixelsPerUnit * 0.9f;
    finger.pivot = {82.0f / 200, 1 - 10.0f / 200};  // the fingertip
    art.hand = assets.LoadSprite("front/cut/hand.svg", finger);
    return art;
}

// The path round a case: a rounded rectangle a little outside its outline, starting and
// ending at the middle of the bottom edge, clockwise as seen (left first). World offsets
// from the case centre.
std::vector<Vec3> PathAround(Vec2 halfSize, float cornerRadius) {
    const float hx = halfSize.x + kPathMargin;
    const float hy = halfSize.y + kPathMargin;
    const float r = std::min({std::max(cornerRadius + kPathMargin, kMinPathCorner), hx, hy});
    std::vector<Vec3> points{{0, -hy, 0}};
    // Each corner from `fromDegrees` a quarter turn on, clockwise, in three steps.
    auto corner = [&](Vec2 centre, float fromDegrees) {
        for (int step = 0; step <= 3; ++step) {
            float a = (fromDegrees - 30.0f * static_cast<float>(step)) * kDegToRad;
            points.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a), 0});
        }
    };
    corner({-hx + r, -hy + r}, 270);  // bottom left
    corner({-hx + r, hy - r}, 180);   // top left
    corner({hx - r, hy - r}, 90);     // top right
    corner({hx - r, -hy + r}, 0);     // bottom right
    points.push_back({0, -hy, 0});
    return points;
}

SceneObject& Trigger(Engine& engine, const std::string& name, Transform& parent, Vec3 local,
                     float worldBox) {
    SceneObject& object = engine.CreateObject(name, &parent);
    object.GetTransform().SetLocalPosition(local);
    auto& box = object.Add<BoxCollider>();
    box.SetSize({worldBox / kShownScale, worldBox / kShownScale});
    box.SetTrigger(true);
    return object;
}

struct Cutter {
    SceneObject* guide = nullptr;     // the dragged cutter, then the follower's rider
    SceneObject* trailing = nullptr;  // the visible cutter on the path
    SplineFollower* follower = nullptr;
    SceneObject* swipeArea = nullptr;
    SceneObject* infinity = nullptr;
};

Cutter BuildCutter(Engine& engine, Transform* world, const PatCutArt& art) {
    Cutter built;
    SceneObject& guide = Drawn(engine, "CoverCutter", world, art.cutter, kCutterOrder);
    guide.SetTag(DragCutter::kTag);
    guide.GetTransform().SetPosition(EndCut::kCutterRest);
    guide.GetTransform().SetRotation(EndCut::kCutterRestRotation);
    guide.Get<SpriteRenderer>()->SetAlpha(0);  // a pattern button fades it in
    auto& press = guide.Add<BoxCollider>();
    press.SetSize({kCutterPressBox, kCutterPressBox});
    press.SetEnabled(false);  // and lets it be taken
    auto& follower = guide.Add<SplineFollower>();
    follower.pathAtRunTime = true;  // the case's path, given when the cut starts
    follower.SetEnabled(false);     // the dock starts it
    built.guide = &guide;
    built.follower = &follower;

    // No Indicator: the hand at the dock shows where the cutter goes.
    auto& drag = guide.Add<DragCutter>();
    drag.inpanal = true;
    drag.ScaleTo = {kCutterGrow, kCutterGrow, 1};

    SceneObject& trailing = Drawn(engine, "ActualComb", world, art.cutter, kCutterOrder + 1);
    trailing.SetTag("Cut");
    auto& blade = trailing.Add<BoxCollider>();
    blade.SetSize({kCutterBladeBox, kCutterBladeBox});
    blade.SetTrigger(true);
    trailing.SetActive(false);
    built.trailing = &trailing;

    SceneObject& area = engine.CreateObject("DragingScreen", world);
    auto& swipe = area.Add<swipbehave>();
    swipe.cumb = &guide;
    swipe.Papercut = &SoundOn(engine, area, "sounds/spray_hiss.wav");
    area.SetActive(false);
    built.swipeArea = &area;

    SceneObject& infinity = Drawn(engine, "infinitySymbol", world, art.infinity, kHintOrder);
    infinity.GetTransform().SetPosition(kInfinityAt);
    auto& sway = infinity.Add<TweenAnimation>();
    sway.kind = TweenAnimationKind::Scale;
    sway.endValue = {0.08f, 0.08f, 0};
    sway.relative = true;
    sway.duration = 0.6f;
    sway.loops = -1;
    sway.loopType = LoopType::Yoyo;
    infinity.SetActive(false);
    built.infinity = &infinity;
    return built;
}

struct Stage {
    SceneObject* patternStage = nullptr;  // Panals[2]: the pattern tray and the Next panel
    SceneObject* patternTray = nullptr;   // moved away at docking
    SceneObject* donePanel = nullptr;     // slides up at the end of the cut
};

// One case's cut guide under the case's second child: the dock with its hand, the row of
// points (the path's colour), the gate and the end. Case-local units are world / 0.4.
void BuildCutGuide(Engine& engine, CutPatreanScene& controller, SceneObject& phone, int index,
                   Vec2 halfSize, float cornerRadius, const PatCutArt& art, const Cutter& cutter,
                   SceneObject& pattern, const Stage& stage) {
    const std::string n = std::to_string(index);
    SceneObject* guideParent = phone.Child(1);
    SceneObject& guide = engine.CreateObject("Cut" + n, &guideParent->GetTransform());

    SceneObject& pathObject = engine.CreateObject("CutPath" + n, &guide.GetTransform());
    std::vector<Vec3> local;
    for (Vec3 p : PathAround(halfSize, cornerRadius)) local.push_back(p * (1 / kShownScale));
    SplinePath& path = pathObject.Add<SplinePath>();
    path.SetPoints(local);
    controller.Paths.emplace_back(&path);

    // Child 0, shown with the guide: the dock at the start of the path and its hand.
    const Vec3 start = local.front();
    SceneObject& dockObject = Trigger(engine, "Dock", guide.GetTransform(), start, kDockBox);
    dockObject.SetActive(false);
    dockObject.GetTransform().SetAsFirstSibling();
    SceneObject& hand = Drawn(engine, "Hand", dockObject.GetTransform(), art.hand, kHintOrder);
    hand.GetTransform().SetLocalPosition({0.35f / kShownScale, -0.2f / kShownScale, 0});
    hand.GetTransform().SetLocalScale({1 / kShownScale, 1 / kShownScale, 1});
    auto& tap = hand.Add<TweenAnimation>();
    tap.kind = TweenAnimationKind::LocalMove;
    tap.endValue = {0.2f / kShownScale, -0.2f / kShownScale, 0};
    tap.relative = true;
    tap.duration = 0.5f;
    tap.loops = -1;
    tap.loopType = LoopType::Yoyo;

    // The row of points, evenly along the path; only the first one starts unlocked.
    SceneObject& row = engine.CreateObject("PathPoints" + n, &guide.GetTransform());
    row.Add<PathColor>();
    const float length = path.Length();
    const int count = std::max(2, static_cast<int>(length / kPointSpacing));
    std::vector<ColorChange*> points;
    for (int i = 0; i < count; ++i) {
        Vec3 at = path.PointAtDistance(length * static_cast<float>(i) / static_cast<float>(count));
        SceneObject& point =
            Drawn(engine, "Point" + std::to_string(i), row.GetTransform(), art.point, kPointOrder);
        point.GetTransform().SetPosition(at);
        point.GetTransform().SetLocalScale({1 / kShownScale, 1 / kShownScale, 1});
        auto& box = point.Add<BoxCollider>();
        box.SetSize({kPointBox, kPointBox});
        box.SetTrigger(true);
        auto& change = point.Add<ColorChange>();
        change.Parent = &row;
        if (i > 0) {
            box.SetEnabled(false);
            change.SetEnabled(false);
        }
        points.push_back(&change);
    }
    for (size_t i = 0; i + 1 < points.size(); ++i) points[i]->next = &points[i + 1]->Object();

    // The end of the path: armed by the gate half-way round.
    SceneObject& end = Trigger(engine, "EndCut" + n, guide.GetTransform(), {}, kPointBox);
    end.GetTransform().SetPosition(path.PointAtDistance(length));
    auto& endCut = end.Add<EndCut>();
    endCut.Patrrans = pattern.Get<SpriteRenderer>();
    endCut.panal = stage.donePanel;
    endCut.enables = {stage.donePanel};
    endCut.disables = {cutter.guide, cutter.trailing, cutter.swipeArea, cutter.infinity};
    end.SetActive(false);
    SceneObject& gate = Trigger(engine, "CutPoint" + n, guide.GetTransform(), {}, kPointBox);
    gate.GetTransform().SetPosition(path.PointAtDistance(length / 2));
    gate.Add<CutPointSc>().EndPoint = &end;
    gate.SetActive(false);

    auto& dock = dockObject.Add<collisionpath>();
    dock.DragCumb = cutter.guide;
    dock.ActualComb = cutter.trailing;
    dock.Hand = &hand;
    dock.DragingScreen = cutter.swipeArea;
    dock.CutPoint = &gate;
    dock.timeToFollow = kTrailRate;
    dock.Panal = stage.patternTray;
    dock.infinitySymbol = cutter.infinity;

    guide.SetActive(false);
    controller.Cuts.emplace_back(&guide);
}

void BuildCases(Engine& engine, Transform* world, const PatCutArt& art, CutPatreanScene& controller,
                const Cutter& cutter, SceneObject& pattern, const Stage& stage) {
    const CaseStand stand = BuildCaseStand(engine, world, art.cases[0].mask);
    controller.masktarget = stand.mask;

    for (int i = 0; i < kCases; ++i) {
        const CaseArt& look = art.cases[static_cast<size_t>(i)];
        const std::string n = std::to_string(i);
        SceneObject& phone = PutCaseOnStand(engine, *stand.stand, i, look);
        auto& box = phone.Add<BoxCollider>();
        box.SetTrigger(true);
        if (look.body) box.SetSize(look.body->Size());
        // Child 0 the camera and rim above the pattern; child 1 the cut guide, put away when
        // the accessories come; child 2 the shade, lifted when the cut starts.
        engine.CreateObject("CutGuide", &phone.GetTransform());
        SceneObject& shade =
            Drawn(engine, "Shade" + n, phone.GetTransform(), look.mask, kShadeOrder);
        shade.Get<SpriteRenderer>()->SetColor(Color{0.29f, 0.17f, 0.25f, 0.18f});
        controller.Shades.emplace_back(&shade);

        // The outline in world units: the picture less its margin, at the shown scale.
        const Outline& outline = kOutlines[i];
        const float pictureToWorld = kShownScale / kCasePixelsPerUnit;
        const Vec2 picture = look.body ? look.body->pixelSize : Vec2{431, 911};
        const Vec2 half{(picture.x / 2 - outline.margin) * pictureToWorld,
                        (picture.y / 2 - outline.margin) * pictureToWorld};
        BuildCutGuide(engine, controller, phone, i, half, outline.corner * pictureToWorld, art,
                      cutter, pattern, stage);
        phone.SetActive(false);
        controller.Cases.emplace_back(&phone);
        controller.CasesMasks.push_back(look.mask);
    }
}

void BuildPatternTray(Engine& engine, SceneObject& tray, const PatCutArt& art, SceneObject& pattern,
                      SceneObject& cutter, CutPatreanScene& controller) {
    for (int i = 0; i < kPatternChoices; ++i) {
        SceneObject& holder =
            engine.CreateObject("PatternChoice" + std::to_string(i), &tray.GetTransform());
        auto& change = holder.Add<ChangeOnClick>();
        change.Pattren = true;
        change.target = &pattern;
        change.photo = art.patterns[static_cast<size_t>(i)];
        change.Cutter = &cutter;
        const Vec2 at{-kPatternStep * 2.5f + kPatternStep * static_cast<float>(i), kTrayY};
        PictureButton(engine, tray, "Pattern" + std::to_string(i), at, kPatternButton, change,
                      "changeimage", art.patterns[static_cast<size_t>(i)], "Swatch", 0.72f)
            .Bind(controller, "CutObjects");
    }
}

}  // namespace

void BuildPatCutScene(Engine& engine) {
    EnsurePersistentSingletons(engine);
    engine.System<Renderer>().SetClearColor(Color::Hex("#FFE8F1"));
    const PatCutArt art = LoadArt(engine);

    SceneObject& root = engine.CreateObject("PatCutScene");
    Transform* world = &root.GetTransform();
    SceneObject& controllerObject = engine.CreateObject("CutPatreanScene", world);
    controllerObject.SetActive(false);  // until everything is wired
    CutPatreanScene& controller = controllerObject.Add<CutPatreanScene>();
    AddAdvertTimers(engine);

    controller.PanalBG = &BuildBackdrop(engine, world, art.level, "PanalBG");

    // The pattern lies over the case; a pattern button shows it, the end of the cut clips it.
    SceneObject& pattern = Drawn(engine, "Pattren", world, nullptr, kPatternOrder);
    pattern.GetTransform().SetLocalPosition(kCaseCentre);
    pattern.SetActive(false);

    const Cutter cutter = BuildCutter(engine, world, art);
    controller.Cutter = cutter.follower;
    controller.actualCutter = cutter.trailing;

    SceneObject& decorations = engine.CreateObject("Decorations", world);
    decorations.GetTransform().SetLocalPosition(kCaseCentre);

    // ---- the interface ----
    Canvas& canvasBehaviour = CreateCanvas(engine, "PatCutCanvas", kCanvasOrder);
    SceneObject& canvas = canvasBehaviour.Object();
    controller.ScreenShot = &BuildCaptureFrame(engine, canvas);

    Stage stage;
    SceneObject& patternStage = CreateUiElement(engine, canvas, Stretched("PatternPanal"));
    stage.patternStage = &patternStage;
    SceneObject& tray = PanelOn(engine, patternStage, "PatternTray");
    tray.SetActive(true);
    stage.patternTray = &tray;
    BuildPatternTray(engine, tray, art, pattern, *cutter.guide, controller);
    // The end of the cut slides this up to the tray's place (EndCut::kPanelLocalY).
    UiElementDef doneDef;
    doneDef.name = "DonePanal";
    doneDef.anchoredPosition = {0, kDonePanelHidden};
    doneDef.sizeDelta = kTraySize;
    SceneObject& done = CreateUiElement(engine, patternStage, doneDef);
    Kit::MakeRoundedRect(engine, done, "Tray", {0, 0}, kTraySize, 60, Color{1, 1, 1, 0.92f});
    done.SetActive(false);
    SceneButton(engine, done, "NextPattern", "Next", "", {0, 0}, kNextSize, ButtonStyle::Green,
                controller, "NextAsseccories");
    stage.donePanel = &done;

    BuildCases(engine, world, art, controller, cutter, pattern, stage);

    const DecorationPanels shelves =
        BuildDecorationPanels(engine, canvas, art.level, decorations, controller);
    // The way to the stickers also asks for the fixed in-game interstitial.
    if (SceneObject* next = shelves.accessories->FindChild("NextAccessories"))
        if (auto* button = next->Get<Button>()) button->Bind(controller, "InterCallerOnNextBtn");
    // The scene plays the pattern mode only; a store naming another mode still begins with
    // the pattern stage.
    controller.Panals = {&patternStage, &patternStage, &patternStage, shelves.accessories,
                         shelves.stickers};

    controller.Particals = &AddConfetti(engine, world);

    AddWayHome(engine, canvas, controller);
    controllerObject.SetActive(true);
}

void RegisterPatCutScene(Engine& engine) {
    engine.Scenes().Register("PatCutScene", BuildPatCutScene);
}

}  // namespace cs
