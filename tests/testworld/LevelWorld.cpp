/*
 * Builds the worlds that level tests run in, either by loading the real level scene or by putting
 * a LevelScene controller together from small named objects. The real scene takes its level number
 * from the store, so the number is written before the load and frames are run afterwards. The
 * hand-built controller is filled while its holder is inactive and comes to life when
 * LevelStandIns::Start stores the level and activates the holder. Helpers for drawn objects,
 * trigger boxes and named pictures supply the parts, and a free-style sticker can be placed on a
 * case panel.
 */
#include "testworld/LevelWorld.h"

#include <memory>

#include "platform/physics/BoxCollider.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteMask.h"
#include "scenes/LevelSceneBuilder.h"

namespace cs {

// ---------------------------------------------------------------- scenes

Handle<LevelScene> LevelWorld::OpenLevel(int level) {
    // The scene is registered once per world, so a test may open several levels one after another.
    if (!engine().Scenes().Has("LevelScene")) RegisterLevelScene(engine());
    store().SetInt("LevelNumber", level);
    engine().Scenes().Load("LevelScene");
    // The load is carried out by the frames that follow it, so the instance is read only after two
    // of them.
    Frames(2);
    return LevelScene::instance;
}

void LevelWorld::OpenScene(const std::string& name, std::function<void()> build) {
    // build is moved into the registered function, which runs on each load of the scene. Whatever
    // it captures by reference must therefore outlive the scene's use.
    engine().Scenes().Register(name, [build = std::move(build)](Engine&) { build(); });
    engine().Scenes().Load(name);
    Frames(1);
}

// ---------------------------------------------------------------- pieces

SceneObject& LevelWorld::Drawn(const std::string& name, SceneObject* parent, float alpha) {
    SceneObject& object = Create(name, parent);
    object.Add<SpriteRenderer>().SetAlpha(alpha);
    return object;
}

BoxCollider& LevelWorld::TriggerBox(SceneObject& object, Vec2 size) {
    auto& box = object.Add<BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(true);
    return box;
}

SceneObject& LevelWorld::Area(const std::string& name, const std::string& tag, Vec3 at, Vec2 size) {
    SceneObject& object = Create(name);
    object.SetTag(tag);
    object.GetTransform().SetPosition(at);
    // The box is a trigger, so it reports contact without blocking anything; the tag set above
    // tells one area from another.
    TriggerBox(object, size);
    return object;
}

SceneObject& LevelWorld::Panel(const std::string& name, Vec3 at, float scale) {
    SceneObject& object = Create(name);
    object.GetTransform().SetLocalPosition(at);
    object.GetTransform().SetLocalScale({scale, scale, 1});
    return object;
}

// The sprite carries a name and no image, which is enough for tests that compare pictures through
// SpriteName.
SpriteRef LevelWorld::Picture(const std::string& name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    return sprite;
}

std::vector<SpriteRef> LevelWorld::Pictures(const std::string& field, int count) {
    std::vector<SpriteRef> pictures;
    // The names count from 0, so Pictures("masks", 2) gives "masks0" and "masks1", and a failed
    // check shows both the field and the index.
    for (int i = 0; i < count; ++i) pictures.push_back(Picture(field + std::to_string(i)));
    return pictures;
}

SpriteRenderer& LevelWorld::Renderer(const Handle<SceneObject>& object) {
    auto* renderer = object->Get<SpriteRenderer>();
    // A missing renderer is an error here, whereas SpriteName answers with an empty string. Both
    // need a handle that is not empty.
    CS_ASSERT(renderer, "'", object->Name(), "' has no sprite renderer");
    return *renderer;
}

std::string LevelWorld::SpriteName(const Handle<SceneObject>& object) {
    auto* renderer = object->Get<SpriteRenderer>();
    return renderer && renderer->GetSprite() ? renderer->GetSprite()->name : "";
}

// ---------------------------------------------------------------- the stand-in controller

LevelScene& LevelStandIns::Start(int levelNumber) const {
    // The level number must be stored before the holder is activated, because activation lets the
    // controller start.
    SettingsStore::Current().SetInt("LevelNumber", levelNumber);
    holder->SetActive(true);
    return *level;
}

LevelStandIns LevelWorld::StandInController(const ToolSlots& given) {
    LevelStandIns out;
    out.holder = &Create("LevelController");
    // The holder is switched off before LevelScene is added; otherwise the controller could start
    // while the fields below are still empty.
    out.holder->SetActive(false);
    out.level = &out.holder->Add<LevelScene>();
    LevelScene& controller = *out.level;

    for (int i = 0; i < LevelStandIns::kCases; ++i) {
        SceneObject& phone = Drawn("PhoneCase" + std::to_string(i));
        // Every case gets its own place and scale so that a test can tell which one was used: case
        // 2 sits at (0.2, -0.4) with scale (3, 4).
        phone.GetTransform().SetLocalPosition({0.1f * i, -0.2f * i, 0});
        phone.GetTransform().SetLocalScale({1.0f + i, 2.0f + i, 1});
        Drawn("layer0", &phone);
        Drawn("layer1", &phone).SetActive(false);
        phone.SetActive(false);
        controller.PhoneCase.push_back(&phone);
    }
    // Case 5 differs from the others in having a mask on its first layer, switched off; this needs
    // kCases to be at least 6.
    controller.PhoneCase[5]->Child(0)->Add<SpriteMask>().SetEnabled(false);

    controller.Mask = &Create("Mask");
    controller.Mask->Add<SpriteMask>();
    controller.masks = Pictures("masks", LevelStandIns::kCases);
    controller.PattranPanal = Drawn("PattranPanal").Get<SpriteRenderer>();
    controller.Pattren_images = Pictures("Pattren_images", 24);
    for (int i = 0; i < 6; ++i) {
        // A tool passed in by the test is used as it is, active or not. An empty slot gets a drawn
        // object, of which tools 0 and 1 start active.
        SceneObject* tool = given.panalObjs[i];
        if (!tool) {
            tool = &Drawn("panalObjs" + std::to_string(i));
            tool->SetActive(i < 2);  // the later tools wait for their steps
        }
        controller.panalObjs.push_back(tool);
    }
    // Recorders are added only to the tools made here. For a tool the test supplied, the matching
    // pointer in out is not set by these lines.
    if (!given.panalObjs[2]) out.glueGun = &controller.panalObjs[2]->Add<RecordedLanding>();
    if (!given.panalObjs[4]) out.stickerTool = &controller.panalObjs[4]->Add<RecordedLanding>();
    if (!given.panalObjs[5]) out.spray = &controller.panalObjs[5]->Add<RecordedSpray>();
    // The glue spot follows the same rule as the tools: the test's own object if there is one,
    // otherwise a new inactive one.
    SceneObject* spot = given.glueSpot;
    if (!spot) {
        spot = &Create("GlueSpot");
        spot->SetActive(false);
    }
    controller.Steps.push_back(spot);
    controller.prefab = &Drawn("prefab");
    controller.PrefabImg = Pictures("PrefabImg", 3);
    controller.paintcolor = {cs::Color{1, 0, 0, 1}, cs::Color{0, 1, 0, 1}, cs::Color{0, 0, 1, 1}};
    // Both lists are filled in step, so index i means the same choice in each, and everything in
    // them starts inactive.
    for (int i = 0; i < 6; ++i) {
        controller.forGliter.push_back(&Drawn("forGliter" + std::to_string(i)));
        controller.forGliter.back()->SetActive(false);
        controller.ParticalsSpray.push_back(&Create("ParticalsSpray" + std::to_string(i)));
        controller.ParticalsSpray.back()->SetActive(false);
    }
    controller.GliterImages = Pictures("GliterImages", 6);
    controller.BotolImg = Pictures("BotolImg", 6);
    controller.Can = &Drawn("Can");
    controller.images = Pictures("images", 8);
    // These are created with alpha 0, so a background that has been made visible can be told from
    // the rest.
    for (int i = 0; i < 8; ++i)
        controller.bgcolor.push_back(&Drawn("bgcolor" + std::to_string(i), nullptr, 0));
    controller.Accessories = &Drawn("Accessories");
    out.accessoryTool = &controller.Accessories->Add<RecordedLanding>();
    controller.AccessoriesIndicator = &Drawn("AccessoriesIndicator");
    controller.AccessoriesIndicator->GetTransform().SetLocalPosition(
        LevelStandIns::kIndicatorStart);
    controller.Access_images = Pictures("Access_images", 24);
    controller.Sticker_images = Pictures("Sticker_images", 20);
    controller.StikerInd = &Drawn("StikerInd");
    // The order of creation fixes the child indices: child 0 has no renderer and child 1 has one.
    SceneObject& uper = Create("uper");
    controller.uper = &uper;
    Create("uper0", &uper);
    Drawn("uper1", &uper);
    controller.Color = Picture("Color");
    // ProgressBar, Particals and RewardPanal start inactive, so a test can see when one of them is
    // shown.
    controller.ProgressBar = &Create("ProgressBar");
    controller.ProgressBar->SetActive(false);
    controller.Particals = &Create("Particals");
    controller.Particals->SetActive(false);
    controller.RewardPanal = &Create("RewardPanal");
    controller.RewardPanal->SetActive(false);
    controller.CoinPanal = &Create("CoinPanal");
    controller.homebtn = &Create("homebtn");
    controller.spriteMask = &Create("spriteMaskDeco");
    controller.accessory = &Create("accessoryDeco");
    controller.stricker = &Create("strickerDeco");
    return out;
}

// ---------------------------------------------------------------- free style

LevelWorld::PlacedSticker LevelWorld::PlaceSticker(SceneObject& casePanel, const std::string& name,
                                                   Vec3 local) {
    PlacedSticker placed;
    placed.object = &Create(name, &casePanel);
    // The position is relative to the case panel, so the sticker moves along with it.
    placed.object->GetTransform().SetLocalPosition(local);
    placed.object->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    placed.object->Add<BoxCollider>().SetSize({2, 2});  // 1 x 1 world at scale 0.5
    placed.cage = &Create("Cage", placed.object);
    placed.cage->SetActive(false);
    placed.picture = &Create("Picture", placed.object).Add<SpriteRenderer>();
    placed.drag = &placed.object->Add<Dragobj>();
    // The drag behaviour needs both references, so they are filled in right after Add, before
    // another frame runs. The pointers returned in placed are valid only while the sticker's
    // objects exist.
    placed.drag->Cage = placed.cage;
    placed.drag->spriteRenderer = placed.picture;
    return placed;
}

}  // namespace cs
