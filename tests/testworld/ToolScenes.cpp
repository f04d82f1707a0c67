#include "testworld/ToolScenes.h"

#include "platform/anim/Animator.h"
#include "state/PersistentSingletons.h"
#include "platform/ui/UiImage.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/BoxCollider.h"

namespace cs {

// ---------------------------------------------------------------- pattern and glue

namespace pattern_glue {

Scene::Scene(LevelWorld& w, int levelNumber) : w_(w) {
    EnsurePersistentSingletons(w.engine());
    w.store().SetInt("LevelNumber", 0);  // the controller opens with no level row
    w.OpenScene("PatternGlue", [this] { Build(); });
    w.store().SetInt("LevelNumber", levelNumber);
    w.Frames(1);
}

void Scene::Build() {
    panel = &w_.Panel("Panel", kPanelOrigin, kPanelScale);
    body = &w_.Area("Body", "body", kBodyCentre, {2, 3});
    spot = &w_.Area("GlueSpot", "Gluetask", kSpot, {0.3f, 0.3f});
    spot->SetActive(false);

    // The glue gun, with what it shows when it leaves.
    accessory = &w_.Create("Accessory");
    accessory->SetActive(false);
    accessoryHint = &w_.Create("AccessoryHint");
    accessoryHint->SetActive(false);
    accessoryPanel = &w_.Drawn("AccessoryPanel", panel, 0);
    accessoryPanel->SetActive(false);
    stickerPanel = &w_.Create("StickerPanel");
    stickerPanel->SetActive(false);

    gunObj = &w_.Drawn("GlueGun", panel);
    gunObj->SetActive(false);
    gunObj->GetTransform().SetLocalPosition(kGunLocal);
    gunObj->GetTransform().SetLocalScale({kGunRestScale, kGunRestScale, 1});
    gunObj->Add<BoxCollider>().SetTrigger(true);  // 1 x 1 local: 0.5 world units at rest
    drop = &w_.Drawn("GlueDrop", gunObj);
    gunHand = &w_.Create("GlueHand", gunObj);
    hint = &w_.Drawn("GlueHint", panel, 0);
    hint->Add<Animator>();

    gun = &gunObj->Add<LevelGlueGun>();
    gun->Accessories = accessory;
    gun->AccessIndicator = accessoryHint;
    gun->Indicator = hint;
    gun->Hand = gunHand;
    gun->drop = drop;
    gun->inpanal = true;
    gun->ScaleTo = {kGunHeldScale, kGunHeldScale, 1};
    gun->SetLevelLanding(kLanding);

    // The pattern sheet and the layers it fades in.
    sheetObj = &w_.Drawn("PatternTool", panel);
    sheetObj->GetTransform().SetLocalPosition(kSheetLocal);
    sheetObj->GetTransform().SetLocalScale({kSheetRestScale, kSheetRestScale, 1});
    sheetObj->Add<BoxCollider>().SetTrigger(true);  // 1 x 1 local
    patren = &w_.Drawn("PatternLayer", nullptr, 0);
    uperpart = &w_.Drawn("UpperLayer", nullptr, 0);
    sheetHand = &w_.Create("PatternHand", panel);
    sheetHand->Add<Animator>().SetEnabled(false);

    sheet = &sheetObj->Add<PattrenLevel>();
    sheet->GlueGun = gunObj;
    sheet->HandIndicator = sheetHand;
    sheet->Patren = patren;
    sheet->uperpart = uperpart;
    sheet->ScaleTo = {kSheetHeldScale, kSheetHeldScale, 1};

    ToolSlots tools;
    tools.panalObjs[0] = sheetObj;
    tools.panalObjs[2] = gunObj;
    tools.panalObjs[3] = accessoryPanel;
    tools.panalObjs[4] = stickerPanel;
    tools.glueSpot = spot;
    level = w_.StandInController(tools);
    level.Start(0);
}

void Scene::ShowGun() {
    gunObj->SetActive(true);
    w_.Frames(1);
}

}  // namespace pattern_glue

// ---------------------------------------------------------------- accessory and sticker

namespace accessory_sticker {

Scene::Scene(LevelWorld& w, int levelNumber) : w_(w) {
    EnsurePersistentSingletons(w.engine());
    w.OpenScene("AccessorySticker", [this, levelNumber] { Build(levelNumber); });
    w.Frames(1);
}

void Scene::Build(int levelNumber) {
    timer = &w_.Create("AddTimerScripts").Add<AddTimerScripts>();
    level = w_.StandInController();
    controller = &level.Start(levelNumber);

    body = &w_.Area("Body", "body", kBodyCentre, kBodySize);
    glueSpot = &w_.Area("GlueSpot", "Gluetask", kGlueSpot, {0.4f, 0.4f});
    stickerHint = &w_.Area("StickerHint", "StikerInd", kStickerHint, {0.4f, 0.4f});
    panel = &w_.Panel("ToolPanel", {0, 0, 0});

    accessory = &w_.Drawn("Accessory", panel);
    accessory->GetTransform().SetPosition(kAccessoryRest);
    accessory->SetActive(false);
    acc = &accessory->Add<LevelAccessories>();
    acc->MyCollider2d = &LevelWorld::TriggerBox(*accessory, {0.6f, 0.6f});
    acc->MyCollider2d->SetEnabled(false);
    acc->TargetPosition = kAccessoryTarget;
    acc->ScaleTo = kScaleTo;
    // Slide to the rest place of this level (entry = level number).
    acc->accestroyPosition.assign(24, kAccessoryRest.y);
    acc->thisIndicator = &w_.Drawn("AccessorySlideHint");
    acc->thisIndicator->SetActive(false);
    acc->AccessoriesInd = &w_.Create("AccessoriesInd");
    acc->panal = panel;
    acc->Drop = &w_.Create("Drop");
    acc->Indicator = &w_.Create("Indicator");

    stickerObj = &w_.Drawn("Sticker", panel);
    stickerObj->GetTransform().SetPosition(kStickerRest);
    stickerObj->SetActive(false);
    st = &stickerObj->Add<StikerLevel>();
    st->boxCollider = &LevelWorld::TriggerBox(*stickerObj, {0.6f, 0.6f});
    st->toposition = kStickerTarget;
    st->ScaleTo = kScaleTo;
    st->thisindicator = &w_.Drawn("StickerSlideHint");
    st->StikerIndicator = stickerHint;
    st->accessories = accessory;
    st->panal = panel;
    st->Gun = &w_.Create("Gun");
    acc->Stickers = stickerObj;
}

void Scene::ArriveAccessory() {
    accessory->SetActive(true);
    w_.Seconds(1.7);
}

void Scene::ShowSticker() {
    stickerObj->SetActive(true);
    w_.Frames(2);
}

}  // namespace accessory_sticker

// ---------------------------------------------------------------- spray

namespace spray_paint {

Scene::Scene(LevelWorld& w, const std::string& bottleName, bool withCan, int levelNumber) : w_(w) {
    w.OpenScene("Spray", [=, this] { Build(bottleName, withCan, levelNumber); });
    w.Frames(1);  // the bottle starts: rest position recorded
}

void Scene::Build(const std::string& bottleName, bool withCan, int levelNumber) {
    if (levelNumber > 0) {
        level = w_.StandInController();
        level.Start(levelNumber);
    }
    bottle = &w_.Drawn(bottleName);
    bottle->GetTransform().SetPosition(kRest);
    bottle->Add<BoxCollider>().SetSize({0.8f, 1.6f});
    nozzle = &w_.Create("Nozzle", bottle);
    nozzle->GetTransform().SetLocalPosition({0, kNozzleAbove, 0});
    spray = &nozzle->Add<CircleCollider>();
    spray->SetRadius(kSprayRadius);
    spray->SetTrigger(true);
    spray->SetEnabled(false);
    SceneObject& mistObject = w_.Drawn("Mist", nozzle, 0);
    mist = mistObject.Get<SpriteRenderer>();
    mistObject.SetActive(false);
    particles = &w_.Create("Dots", nozzle).Add<ParticleSystem>();
    particles->playOnAwake = false;

    spots = &w_.Create("PP");
    hint = &w_.Create("Hint");
    loading = &w_.Create("Bar").Add<UiImage>();
    loading->type = ImageType::Filled;
    loading->SetFillAmount(0);

    paint = &nozzle->Add<collisionScript>();
    paint->can = withCan ? bottle : nullptr;
    paint->bottleColor = Color{0, 0, 1, 1};
    paint->colorPrefab = Template{"Spot", [](Engine& e) -> SceneObject& {
                                      SceneObject& o = e.CreateObject("Spot");
                                      o.SetTag("Paints");
                                      o.Add<SpriteRenderer>().color = Color{1, 0, 0, 1};
                                      o.Add<BoxCollider>().SetSize({0.05f, 0.05f});
                                      return o;
                                  }};
    paint->spraySpot = nozzle;
    paint->PP = spots;
    paint->Loading = loading;
    paint->indicator = hint;

    drag = &bottle->Add<DragScript>();
    drag->ColliderCircle = spray;
    drag->ps = particles;
    drag->spot = mist;
}

void Scene::CellRow(float y, int count, float x0) {
    for (int i = 0; i < count; ++i) {
        SceneObject& c = w_.Create("Cell" + std::to_string(cells.size()));
        c.SetTag("colorCollider");
        c.GetTransform().SetPosition({x0 + i * kCellSpacing, y, 0});
        c.Add<BoxCollider>().SetSize({0.05f, 0.05f});
        cells.push_back(&c);
    }
}

void Scene::Sweep(float y, float fromX, float toX) {
    NozzleTo({fromX, y, 0}, 10);
    int frames = static_cast<int>(std::fabs(toX - fromX) / (kCellSpacing / 4)) + 1;
    NozzleTo({toX, y, 0}, frames);
}

}  // namespace spray_paint

}  // namespace cs
