/*
 * Builds three scenes around real tool behaviours for tests to play on. Each constructor gives
 * Build to OpenScene, so objects and their cross references are in place before the hooks run, and
 * one more frame lets the behaviours start. Build fills public pointers to objects of the loaded
 * scene, so they hold only while that scene is open. The build lambdas capture the Scene itself,
 * which has to stay where it is for as long as they can run. Tools that an earlier step reveals
 * begin inactive, and small helpers show them.
 */
#include "testworld/ToolScenes.h"

#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/ui/UiImage.h"
#include "scenes/PersistentSingletons.h"

namespace cs {

// ---------------------------------------------------------------- pattern and glue

namespace pattern_glue {

Scene::Scene(LevelWorld& world, int levelNumber) : world_(world) {
    EnsurePersistentSingletons(world.engine());
    world.store().SetInt("LevelNumber", 0);  // the controller opens with no level row
    world.OpenScene("PatternGlue", [this] { Build(); });
    // Written only now because level.Start(0) in Build also sets this key, so a number stored
    // earlier would be lost. The controller's creation hooks have run with 0 by this point, while
    // behaviours starting in the next frame find the scene's level.
    world.store().SetInt("LevelNumber", levelNumber);
    world.Frames(1);
}

void Scene::Build() {
    panel = &world_.Panel("Panel", kPanelOrigin, kPanelScale);
    body = &world_.Area("Body", "body", kBodyCentre, {2, 3});
    spot = &world_.Area("GlueSpot", "Gluetask", kSpot, {0.3f, 0.3f});
    spot->SetActive(false);

    // The glue gun, with what it shows when it leaves.
    accessory = &world_.Create("Accessory");
    accessory->SetActive(false);
    accessoryHint = &world_.Create("AccessoryHint");
    accessoryHint->SetActive(false);
    accessoryPanel = &world_.Drawn("AccessoryPanel", panel, 0);
    accessoryPanel->SetActive(false);
    stickerPanel = &world_.Create("StickerPanel");
    stickerPanel->SetActive(false);

    gunObject = &world_.Drawn("GlueGun", panel);
    // Inactive from the start, so the gun does not start with the rest of the scene but in the
    // frame that ShowGun runs.
    gunObject->SetActive(false);
    gunObject->GetTransform().SetLocalPosition(kGunLocal);
    // The panel's scale of 0.01 applies on top: 50 gives 0.5 world units at rest, and the held
    // scale of 60 gives 0.6.
    gunObject->GetTransform().SetLocalScale({kGunRestScale, kGunRestScale, 1});
    gunObject->Add<BoxCollider>().SetTrigger(true);  // 1 x 1 local: 0.5 world units at rest
    drop = &world_.Drawn("GlueDrop", gunObject);
    gunHand = &world_.Create("GlueHand", gunObject);
    hint = &world_.Drawn("GlueHint", panel, 0);
    hint->Add<Animator>();

    gun = &gunObject->Add<LevelGlueGun>();
    gun->Accessories = accessory;
    gun->AccessIndicator = accessoryHint;
    gun->Indicator = hint;
    gun->Hand = gunHand;
    gun->drop = drop;
    gun->inpanal = true;
    gun->ScaleTo = {kGunHeldScale, kGunHeldScale, 1};
    // Given by hand here. Through the panel, (100, 600) becomes (-1 + 1, -4 + 6) = (0, 2), the
    // centre of the glue spot.
    gun->SetLevelLanding(kLanding);

    // The pattern sheet and the layers it fades in.
    sheetObject = &world_.Drawn("PatternTool", panel);
    sheetObject->GetTransform().SetLocalPosition(kSheetLocal);
    sheetObject->GetTransform().SetLocalScale({kSheetRestScale, kSheetRestScale, 1});
    sheetObject->Add<BoxCollider>().SetTrigger(true);  // 1 x 1 local
    // Both layers start at alpha 0 so that a fade-in has somewhere to begin. They have no parent,
    // so unlike the sheet they are not shrunk by the panel.
    patternLayer = &world_.Drawn("PatternLayer", nullptr, 0);
    upperLayer = &world_.Drawn("UpperLayer", nullptr, 0);
    sheetHand = &world_.Create("PatternHand", panel);
    sheetHand->Add<Animator>().SetEnabled(false);

    sheet = &sheetObject->Add<PattrenLevel>();
    sheet->GlueGun = gunObject;
    sheet->HandIndicator = sheetHand;
    sheet->Patren = patternLayer;
    sheet->uperpart = upperLayer;
    sheet->ScaleTo = {kSheetHeldScale, kSheetHeldScale, 1};

    ToolSlots tools;
    tools.panalObjs[0] = sheetObject;
    tools.panalObjs[2] = gunObject;
    tools.panalObjs[3] = accessoryPanel;
    tools.panalObjs[4] = stickerPanel;
    tools.glueSpot = spot;
    level = world_.StandInController(tools);
    // The controller comes back inactive from StandInController, and Start enables it. Its hooks
    // still wait for the end of the build.
    level.Start(0);
}

void Scene::ShowGun() {
    gunObject->SetActive(true);
    world_.Frames(1);
}

}  // namespace pattern_glue

// ---------------------------------------------------------------- accessory and sticker

namespace accessory_sticker {

Scene::Scene(LevelWorld& world, int levelNumber) : world_(world) {
    EnsurePersistentSingletons(world.engine());
    world.OpenScene("AccessorySticker", [this, levelNumber] { Build(levelNumber); });
    world.Frames(1);
}

void Scene::Build(int levelNumber) {
    timer = &world_.Create("AddTimerScripts").Add<AddTimerScripts>();
    level = world_.StandInController();
    // Started with the real level at once, unlike the pattern scene, so the controller's hooks
    // already see this number. Completed() reads the pointer kept here.
    controller = &level.Start(levelNumber);

    body = &world_.Area("Body", "body", kBodyCentre, kBodySize);
    glueSpot = &world_.Area("GlueSpot", "Gluetask", kGlueSpot, {0.4f, 0.4f});
    stickerHint = &world_.Area("StickerHint", "StikerInd", kStickerHint, {0.4f, 0.4f});
    panel = &world_.Panel("ToolPanel", {0, 0, 0});

    accessory = &world_.Drawn("Accessory", panel);
    accessory->GetTransform().SetPosition(kAccessoryRest);
    accessory->SetActive(false);
    accessoryStep = &accessory->Add<LevelAccessories>();
    accessoryStep->MyCollider2d = &LevelWorld::TriggerBox(*accessory, {0.6f, 0.6f});
    accessoryStep->MyCollider2d->SetEnabled(false);
    // Lies inside the glue spot's box, which spans x 0.3 to 0.7 and y 0.8 to 1.2, but not at its
    // centre (0.5, 1). A test can therefore tell the target from the spot.
    accessoryStep->TargetPosition = kAccessoryTarget;
    accessoryStep->ScaleTo = kScaleTo;
    // Slide to the rest place of this level (entry = level number).
    accessoryStep->accestroyPosition.assign(24, kAccessoryRest.y);
    accessoryStep->thisIndicator = &world_.Drawn("AccessorySlideHint");
    accessoryStep->thisIndicator->SetActive(false);
    accessoryStep->AccessoriesInd = &world_.Create("AccessoriesInd");
    accessoryStep->panal = panel;
    accessoryStep->Drop = &world_.Create("Drop");
    accessoryStep->Indicator = &world_.Create("Indicator");

    sticker = &world_.Drawn("Sticker", panel);
    sticker->GetTransform().SetPosition(kStickerRest);
    sticker->SetActive(false);
    stickerStep = &sticker->Add<StikerLevel>();
    stickerStep->boxCollider = &LevelWorld::TriggerBox(*sticker, {0.6f, 0.6f});
    // Off the hint's centre in the same way: (-0.4, -0.9) lies within x -0.7 to -0.3 and y -1.2 to
    // -0.8.
    stickerStep->toposition = kStickerTarget;
    stickerStep->ScaleTo = kScaleTo;
    stickerStep->thisindicator = &world_.Drawn("StickerSlideHint");
    stickerStep->StikerIndicator = stickerHint;
    stickerStep->accessories = accessory;
    stickerStep->panal = panel;
    stickerStep->Gun = &world_.Create("Gun");
    // The two tools refer to each other, so this half of the link has to wait until the sticker
    // exists.
    accessoryStep->Stickers = sticker;
}

void Scene::ArriveAccessory() {
    accessory->SetActive(true);
    // At 60 steps a second this is 102 frames. A longer slide-in would need a longer wait here, or
    // tests would begin with the accessory still moving.
    world_.Seconds(1.7);
}

void Scene::ShowSticker() {
    sticker->SetActive(true);
    world_.Frames(2);
}

}  // namespace accessory_sticker

// ---------------------------------------------------------------- spray

namespace spray_paint {

Scene::Scene(LevelWorld& world, const std::string& bottleName, bool withCan, int levelNumber)
    : world_(world) {
    // Copies bottleName into the lambda, so the registered build does not depend on the caller's
    // string staying alive.
    world.OpenScene("Spray", [=, this] { Build(bottleName, withCan, levelNumber); });
    world.Frames(1);  // the bottle starts: rest position recorded
}

void Scene::Build(const std::string& bottleName, bool withCan, int levelNumber) {
    // With level 0 no controller is made, and the pointers in level stay null.
    if (levelNumber > 0) {
        level = world_.StandInController();
        level.Start(levelNumber);
    }
    bottle = &world_.Drawn(bottleName);
    bottle->GetTransform().SetPosition(kRest);
    // The box reaches 0.8 above the bottle's centre. The nozzle sits at 1.0 with a spray radius of
    // 0.1, so the spray circle begins at 0.9, clear of the press box.
    bottle->Add<BoxCollider>().SetSize({0.8f, 1.6f});
    nozzle = &world_.Create("Nozzle", bottle);
    nozzle->GetTransform().SetLocalPosition({0, kNozzleAbove, 0});
    spray = &nozzle->Add<CircleCollider>();
    spray->SetRadius(kSprayRadius);
    spray->SetTrigger(true);
    // Spraying() reports this collider's enabled flag, so it has to start off.
    spray->SetEnabled(false);
    SceneObject& mistObject = world_.Drawn("Mist", nozzle, 0);
    mist = mistObject.Get<SpriteRenderer>();
    mistObject.SetActive(false);
    particles = &world_.Create("Dots", nozzle).Add<ParticleSystem>();
    particles->playOnAwake = false;

    spots = &world_.Create("PP");
    hint = &world_.Create("Hint");
    loading = &world_.Create("Bar").Add<UiImage>();
    loading->type = ImageType::Filled;
    loading->SetFillAmount(0);

    paint = &nozzle->Add<collisionScript>();
    paint->can = withCan ? bottle : nullptr;
    // Blue here against red in the spot template below, so a spot that took the bottle's colour
    // can be told from an unchanged copy.
    paint->bottleColor = Color{0, 0, 1, 1};
    paint->colorPrefab = Template{"Spot", [](Engine& engine) -> SceneObject& {
                                      SceneObject& spot = engine.CreateObject("Spot");
                                      spot.SetTag("Paints");
                                      spot.Add<SpriteRenderer>().SetColor(Color{1, 0, 0, 1});
                                      spot.Add<BoxCollider>().SetSize({0.05f, 0.05f});
                                      return spot;
                                  }};
    paint->spraySpot = nozzle;
    paint->PP = spots;
    paint->Loading = loading;
    paint->indicator = hint;

    drag = &bottle->Add<DragScript>();
    // The same collider, particles and mist that hang under the nozzle: the drag sits on the
    // bottle but works these parts, while the painter sits on the nozzle beside the collider.
    drag->ColliderCircle = spray;
    drag->ps = particles;
    drag->spot = mist;
}

void Scene::CellRow(float height, int count, float firstX) {
    for (int i = 0; i < count; ++i) {
        // Numbering runs on from the cells already made, so a second row after four cells begins
        // at "Cell4" and names stay distinct.
        SceneObject& cell = world_.Create("Cell" + std::to_string(cells.size()));
        cell.SetTag("colorCollider");
        // From -1.6, nine cells end at -1.6 + 8 x 0.4 = 1.6. The spray reaches a cell from about
        // 0.125 away, under half the spacing, so it leaves one before touching the next.
        cell.GetTransform().SetPosition({firstX + i * kCellSpacing, height, 0});
        cell.Add<BoxCollider>().SetSize({0.05f, 0.05f});
        cells.push_back(&cell);
    }
}

// Only moves the finger, so the bottle must already be pressed. The first 10 frames bring the
// nozzle to the start of the row.
void Scene::Sweep(float height, float fromX, float toX) {
    NozzleTo({fromX, height, 0}, 10);
    // From -1.6 to 1.6 this is 3.2 / 0.1 + 1 = 33 frames of about 0.097 units, short enough that
    // the spray cannot jump over a cell. The distance is taken without sign so sweeps to the left
    // work, and the + 1 leaves one frame for a sweep of no length.
    int frames = static_cast<int>(std::fabs(toX - fromX) / (kCellSpacing / 4)) + 1;
    NozzleTo({toX, height, 0}, frames);
}

}  // namespace spray_paint

}  // namespace cs
