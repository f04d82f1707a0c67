#include "testworld/LevelWorld.h"

#include <memory>

#include "scenes/LevelSceneBuilder.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/Renderer.h"
#include "platform/physics/BoxCollider.h"

namespace cs {

// ---------------------------------------------------------------- scenes

Handle<LevelScene> LevelWorld::OpenLevel(int level) {
    if (!engine().Scenes().Has("LevelScene")) RegisterLevelScene(engine());
    store().SetInt("LevelNumber", level);
    engine().Scenes().Load("LevelScene");
    Frames(2);
    return LevelScene::instance;
}

void LevelWorld::OpenScene(const std::string& name, std::function<void()> build) {
    engine().Scenes().Register(name, [build = std::move(build)](Engine&) { build(); });
    engine().Scenes().Load(name);
    Frames(1);
}

// ---------------------------------------------------------------- pieces

SceneObject& LevelWorld::Drawn(const std::string& name, SceneObject* parent, float alpha) {
    SceneObject& o = Create(name, parent);
    o.Add<SpriteRenderer>().color.a = alpha;
    return o;
}

BoxCollider& LevelWorld::TriggerBox(SceneObject& o, Vec2 size) {
    auto& box = o.Add<BoxCollider>();
    box.SetSize(size);
    box.SetTrigger(true);
    return box;
}

SceneObject& LevelWorld::Area(const std::string& name, const std::string& tag, Vec3 at, Vec2 size) {
    SceneObject& o = Create(name);
    o.SetTag(tag);
    o.GetTransform().SetPosition(at);
    TriggerBox(o, size);
    return o;
}

SceneObject& LevelWorld::Panel(const std::string& name, Vec3 at, float scale) {
    SceneObject& o = Create(name);
    o.GetTransform().SetLocalPosition(at);
    o.GetTransform().SetLocalScale({scale, scale, 1});
    return o;
}

SpriteRef LevelWorld::Pic(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    return s;
}

std::vector<SpriteRef> LevelWorld::Pics(const std::string& field, int n) {
    std::vector<SpriteRef> out;
    for (int i = 0; i < n; ++i) out.push_back(Pic(field + std::to_string(i)));
    return out;
}

SpriteRenderer& LevelWorld::Renderer(const Handle<SceneObject>& o) {
    auto* r = o->Get<SpriteRenderer>();
    CS_ASSERT(r, "'", o->Name(), "' has no sprite renderer");
    return *r;
}

std::string LevelWorld::SpriteName(const Handle<SceneObject>& o) {
    auto* r = o->Get<SpriteRenderer>();
    return r && r->sprite ? r->sprite->name : "";
}

// ---------------------------------------------------------------- the stand-in controller

LevelScene& LevelStandIns::Start(int levelNumber) const {
    SettingsStore::Current().SetInt("LevelNumber", levelNumber);
    holder->SetActive(true);
    return *level;
}

LevelStandIns LevelWorld::StandInController(const ToolSlots& given) {
    LevelStandIns out;
    out.holder = &Create("LevelController");
    out.holder->SetActive(false);
    out.level = &out.holder->Add<LevelScene>();
    LevelScene& s = *out.level;

    for (int i = 0; i < LevelStandIns::kCases; ++i) {
        SceneObject& c = Drawn("PhoneCase" + std::to_string(i));
        c.GetTransform().SetLocalPosition({0.1f * i, -0.2f * i, 0});
        c.GetTransform().SetLocalScale({1.0f + i, 2.0f + i, 1});
        Drawn("layer0", &c);
        Drawn("layer1", &c).SetActive(false);
        c.SetActive(false);
        s.PhoneCase.push_back(&c);
    }
    s.PhoneCase[5]->Child(0)->Add<SpriteMask>().SetEnabled(false);

    s.Mask = &Create("Mask");
    s.Mask->Add<SpriteMask>();
    s.masks = Pics("masks", LevelStandIns::kCases);
    s.PattranPanal = Drawn("PattranPanal").Get<SpriteRenderer>();
    s.Pattren_images = Pics("Pattren_images", 24);
    for (int i = 0; i < 6; ++i) {
        SceneObject* tool = given.panalObjs[i];
        if (!tool) {
            tool = &Drawn("panalObjs" + std::to_string(i));
            tool->SetActive(i < 2);  // the later tools wait for their steps
        }
        s.panalObjs.push_back(tool);
    }
    if (!given.panalObjs[2]) out.glueGun = &s.panalObjs[2]->Add<RecordedLanding>();
    if (!given.panalObjs[4]) out.stickerTool = &s.panalObjs[4]->Add<RecordedLanding>();
    if (!given.panalObjs[5]) out.spray = &s.panalObjs[5]->Add<RecordedSpray>();
    SceneObject* spot = given.glueSpot;
    if (!spot) {
        spot = &Create("GlueSpot");
        spot->SetActive(false);
    }
    s.Steps.push_back(spot);
    s.prefab = &Drawn("prefab");
    s.PrefabImg = Pics("PrefabImg", 3);
    s.paintcolor = {cs::Color{1, 0, 0, 1}, cs::Color{0, 1, 0, 1}, cs::Color{0, 0, 1, 1}};
    for (int i = 0; i < 6; ++i) {
        s.forGliter.push_back(&Drawn("forGliter" + std::to_string(i)));
        s.forGliter.back()->SetActive(false);
        s.ParticalsSpray.push_back(&Create("ParticalsSpray" + std::to_string(i)));
        s.ParticalsSpray.back()->SetActive(false);
    }
    s.GliterImages = Pics("GliterImages", 6);
    s.BotolImg = Pics("BotolImg", 6);
    s.Can = &Drawn("Can");
    s.images = Pics("images", 8);
    for (int i = 0; i < 8; ++i)
        s.bgcolor.push_back(&Drawn("bgcolor" + std::to_string(i), nullptr, 0));
    s.Accessories = &Drawn("Accessories");
    out.accessoryTool = &s.Accessories->Add<RecordedLanding>();
    s.AccessoriesIndicator = &Drawn("AccessoriesIndicator");
    s.AccessoriesIndicator->GetTransform().SetLocalPosition(LevelStandIns::kIndicatorStart);
    s.Access_images = Pics("Access_images", 24);
    s.Sticker_images = Pics("Sticker_images", 20);
    s.StikerInd = &Drawn("StikerInd");
    SceneObject& uper = Create("uper");
    s.uper = &uper;
    Create("uper0", &uper);
    Drawn("uper1", &uper);
    s.Color = Pic("Color");
    s.ProgressBar = &Create("ProgressBar");
    s.ProgressBar->SetActive(false);
    s.Particals = &Create("Particals");
    s.Particals->SetActive(false);
    s.RewardPanal = &Create("RewardPanal");
    s.RewardPanal->SetActive(false);
    s.CoinPanal = &Create("CoinPanal");
    s.homebtn = &Create("homebtn");
    s.spriteMask = &Create("spriteMaskDeco");
    s.accessory = &Create("accessoryDeco");
    s.stricker = &Create("strickerDeco");
    return out;
}

// ---------------------------------------------------------------- free style

LevelWorld::PlacedSticker LevelWorld::PlaceSticker(SceneObject& casePanel, const std::string& name,
                                                   Vec3 local) {
    PlacedSticker s;
    s.object = &Create(name, &casePanel);
    s.object->GetTransform().SetLocalPosition(local);
    s.object->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    s.object->Add<BoxCollider>().SetSize({2, 2});  // 1 x 1 world at scale 0.5
    s.cage = &Create("Cage", s.object);
    s.cage->SetActive(false);
    s.picture = &Create("Picture", s.object).Add<SpriteRenderer>();
    s.drag = &s.object->Add<Dragobj>();
    s.drag->Cage = s.cage;
    s.drag->spriteRenderer = s.picture;
    return s;
}

}  // namespace cs
