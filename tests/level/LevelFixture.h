// A level scene as the scene builder would wire it, with every array filled: named scene
// objects with sprite renderers, distinct sprites per slot, and stand-in tools that record
// what the level controller hands them. The controller is enabled by Start().
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "level/LevelScene.h"
#include "platform/render/SpriteMask.h"
#include "platform/tween/Tweens.h"
#include "testworld/TestWorld.h"

namespace cs::testing_level {

// Builds a controller with its object and sprite lists filled, so a test can start a level and see
// which slots it picked. The constructor creates and wires everything while the holder is
// inactive, and Start then stores the level number and activates it. Objects and sprites are named
// after their field and index, which lets a check identify a slot by name. The recording
// behaviours stand in for the real tools and keep what the controller passes them.
struct RecordedLanding : Behaviour, LevelLanding {
    std::vector<Vec3> landings;
    void SetLevelLanding(Vec3 local) override { landings.push_back(local); }
};

// Keeps the arguments of the latest call and counts the calls, so a repeated load can be told from
// a single one.
struct RecordedSpray : Behaviour, LevelSprayLoad {
    SceneObject* particles = nullptr;
    SpriteRef bottle;
    int loads = 0;
    void LoadSpray(SceneObject* p, const SpriteRef& b) override {
        particles = p;
        bottle = b;
        ++loads;
    }
};

class LevelFixture {
  public:
    static constexpr int kCases = 6;

    explicit LevelFixture(TestWorld& w) : w_(w) {
        // The tween system is added only if the world lacks one, so the fixture also works with a
        // world that already has it.
        if (!w.engine().GetSystem<Tweens>())
            w.engine().AddSystem<Tweens>(std::make_unique<Tweens>(), {FrameStage::Tweens});
        holder = &w.Create("LevelController");
        // Must come before the controller is added: on an active object it would start at once,
        // with its lists still empty.
        holder->SetActive(false);
        level = &holder->Add<LevelScene>();
        LevelScene& s = *level;

        for (int i = 0; i < kCases; ++i) {
            SceneObject& c = Drawn("PhoneCase" + std::to_string(i));
            // Each case gets its own place and scale, so values copied from the wrong one show up:
            // case 2 sits at (0.2, -0.4) with scale (3, 4, 1).
            c.GetTransform().SetLocalPosition({0.1f * i, -0.2f * i, 0});
            c.GetTransform().SetLocalScale({1.0f + i, 2.0f + i, 1});
            Drawn("layer0", &c);
            Drawn("layer1", &c).SetActive(false);
            c.SetActive(false);
            s.PhoneCase.push_back(&c);
        }
        // Only the last case carries a mask of its own, on its first layer and switched off, so a
        // test can see whether the controller enables it.
        auto& caseMask = s.PhoneCase[5]->Child(0)->Add<SpriteMask>();
        caseMask.SetEnabled(false);

        s.Mask = &w.Create("Mask");
        s.Mask->Add<SpriteMask>();
        s.masks = Pics("masks", kCases);
        s.PattranPanal = Drawn("PattranPanal").Get<SpriteRenderer>();
        s.Pattren_images = Pics("Pattren_images", 24);
        for (int i = 0; i < 6; ++i) s.panalObjs.push_back(&Drawn("panalObjs" + std::to_string(i)));
        // Panels 2 to 5 start hidden and 0 and 1 stay active, so a panel shown by a later step is
        // a visible change.
        for (int i = 2; i < 6; ++i) s.panalObjs[static_cast<size_t>(i)]->SetActive(false);
        glueGun = &s.panalObjs[2]->Add<RecordedLanding>();
        stickerTool = &s.panalObjs[4]->Add<RecordedLanding>();
        spray = &s.panalObjs[5]->Add<RecordedSpray>();
        s.Steps.push_back(&w.Create("GlueSpot"));
        s.Steps[0]->SetActive(false);
        s.prefab = &Drawn("prefab");
        s.PrefabImg = Pics("PrefabImg", 3);
        s.paintcolor = {cs::Color{1, 0, 0, 1}, cs::Color{0, 1, 0, 1}, cs::Color{0, 0, 1, 1}};
        for (int i = 0; i < 6; ++i) {
            s.forGliter.push_back(&Drawn("forGliter" + std::to_string(i)));
            s.forGliter.back()->SetActive(false);
            s.ParticalsSpray.push_back(&w.Create("ParticalsSpray" + std::to_string(i)));
            s.ParticalsSpray.back()->SetActive(false);
        }
        s.GliterImages = Pics("GliterImages", 6);
        s.BotolImg = Pics("BotolImg", 6);
        s.Can = &Drawn("Can");
        s.images = Pics("images", 8);
        for (int i = 0; i < 8; ++i) {
            s.bgcolor.push_back(&Drawn("bgcolor" + std::to_string(i)));
            // Starts transparent, so any background that the controller makes visible stands out
            // by its alpha.
            s.bgcolor.back()->Get<SpriteRenderer>()->color.a = 0;
        }
        s.Accessories = &Drawn("Accessories");
        accessoryTool = &s.Accessories->Add<RecordedLanding>();
        s.AccessoriesIndicator = &Drawn("AccessoriesIndicator");
        // A position far from the other objects, so a test can tell whether the controller has
        // moved the indicator.
        s.AccessoriesIndicator->GetTransform().SetLocalPosition(kIndicatorStart);
        s.Access_images = Pics("Access_images", 24);
        s.Sticker_images = Pics("Sticker_images", 20);
        s.StikerInd = &Drawn("StikerInd");
        s.uper = &w.Create("uper");
        // The first child has no sprite renderer and the second has one, so code walking the
        // children meets both kinds.
        w.Create("uper0", s.uper);
        Drawn("uper1", s.uper);
        s.Color = Pic("Color");
        s.ProgressBar = &w.Create("ProgressBar");
        s.ProgressBar->SetActive(false);
        s.Particals = &w.Create("Particals");
        s.Particals->SetActive(false);
        s.RewardPanal = &w.Create("RewardPanal");
        s.RewardPanal->SetActive(false);
        s.CoinPanal = &w.Create("CoinPanal");
        s.homebtn = &w.Create("homebtn");
        s.spriteMask = &w.Create("spriteMaskDeco");
        s.accessory = &w.Create("accessoryDeco");
        s.stricker = &w.Create("strickerDeco");
    }

    // Enables the controller for `levelNumber` (OnCreated and OnEnabled run at once).
    LevelScene& Start(int levelNumber) {
        // The number has to be stored before the activation below, which runs the controller's
        // start-up code immediately.
        w_.store().SetInt("LevelNumber", levelNumber);
        holder->SetActive(true);
        return *level;
    }

    // Makes a new sprite on every call, so two slots never share one even if their names match.
    SpriteRef Pic(const std::string& name) {
        auto s = std::make_shared<Sprite>();
        s->name = name;
        return s;
    }
    // Numbers the names from 0: Pics("masks", 6) gives masks0 to masks5.
    std::vector<SpriteRef> Pics(const std::string& field, int n) {
        std::vector<SpriteRef> out;
        for (int i = 0; i < n; ++i) out.push_back(Pic(field + std::to_string(i)));
        return out;
    }
    SceneObject& Drawn(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject& o = w_.Create(name, parent);
        o.Add<SpriteRenderer>();
        return o;
    }
    // Requires a renderer on the object; SpriteName below instead returns an empty string when the
    // renderer or its sprite is absent.
    static SpriteRenderer& R(SceneObject* o) { return *o->Get<SpriteRenderer>(); }
    static std::string SpriteName(SceneObject* o) {
        auto* r = o->Get<SpriteRenderer>();
        return r && r->sprite ? r->sprite->name : "";
    }

    static constexpr Vec3 kIndicatorStart{9, 9, 0};

    // These are plain pointers to things created in the world, not owned here, so they are valid
    // only while those objects exist.
    SceneObject* holder = nullptr;
    LevelScene* level = nullptr;
    RecordedLanding* glueGun = nullptr;
    RecordedLanding* stickerTool = nullptr;
    RecordedLanding* accessoryTool = nullptr;
    RecordedSpray* spray = nullptr;

  private:
    // Held by reference, so the world must outlive the fixture.
    TestWorld& w_;
};

}  // namespace cs::testing_level
