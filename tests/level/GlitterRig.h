// The glitter bottle as free style's glitter mode wires it: the bottle (box collider for
// presses) with its nozzle (spray collider carrying GliterBehave and GliterGen), spray spot
// and glitter particles, the Next button, and a choice panel of two GliterClick buttons
// ("Gold" and "Silver", each with its own particles, bottle picture and glitter). Cells are
// added by GlitterCell and PaintCell; the analytics wrapper survives the scene. The bottle rests at
// kRest; the nozzle rides kNozzleAbove over the bottle's centre.
#pragma once

#include <string>
#include <vector>

#include "ads/FirebaseInitialize.h"
#include "level/DragGlitters.h"
#include "level/GliterBehave.h"
#include "level/GliterClick.h"
#include "level/GliterGen.h"
#include "platform/anim/Particles.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/CircleCollider.h"
#include "testworld/LevelWorld.h"

namespace cs::glitter {

inline constexpr Vec3 kRest{0, -3.5f, 0};
inline constexpr float kNozzleAbove = 1.0f;
inline constexpr float kSprayRadius = 0.1f;
inline constexpr Vec3 kPanelScale{0.8f, 0.8f, 1};

struct Choice {
    GliterClick* button = nullptr;
    ParticleSystem* particles = nullptr;
    AudioSource* sound = nullptr;
    SpritePtr bottlePicture;
    SpritePtr glitter;
};

class Rig {
public:
    explicit Rig(LevelWorld& world) : world_(world) {
        // The analytics wrapper the boot step would make, so both event channels are heard.
        SceneObject& services = world.Create("FirebaseInitialize");
        world.engine().KeepAcrossScenes(services);
        services.Add<FirebaseInitialize>();
        world.OpenScene("freeStyleGameplay", [this] { Build(); });
        world.Frames(1);  // everything starts
    }

    SceneObject& GlitterCell(Vec3 at) {
        SceneObject& cell = world_.Drawn("Cell", nullptr, 0);
        cell.SetTag(GliterBehave::kCellTag);
        cell.GetTransform().SetPosition(at);
        cell.Add<BoxCollider>().SetSize({0.05f, 0.05f});
        return cell;
    }
    SceneObject& PaintCell(Vec3 at, const std::string& name = "Cell") {
        SceneObject& cell = world_.Create(name);
        cell.SetTag(GliterGen::kCellTag);
        cell.GetTransform().SetPosition(at);
        cell.Add<BoxCollider>().SetSize({0.05f, 0.05f});
        return cell;
    }

    void Press() { world_.PressAt(bottle->GetTransform().Position()); }
    // Where the finger goes for the nozzle to come to `at` (after the press's 3-pixel lift).
    Vec3 FingerFor(Vec3 at) const { return at - Vec3{0, kNozzleAbove, 0}; }
    void NozzleTo(Vec3 at, int frames = 10) { world_.MoveTo(FingerFor(at), frames); }
    Vec3 BottleAt() const { return bottle->GetTransform().Position(); }
    bool Pressable() const { return bottle->Get<BoxCollider>()->Enabled(); }
    int SpotCount() const { return spots->GetTransform().ChildCount(); }

    SceneObject* bottle = nullptr;
    DragGlitters* drag = nullptr;
    SceneObject* nozzle = nullptr;
    GliterBehave* glitter = nullptr;
    GliterGen* spotter = nullptr;
    SpriteRenderer* spraySpot = nullptr;
    SceneObject* next = nullptr;
    SceneObject* panel = nullptr;  // GliterBox
    SceneObject* spots = nullptr;  // PP
    Choice gold, silver;

private:
    void Build() {
        next = &world_.Create("Next");
        next->SetActive(false);

        bottle = &world_.Drawn("GlitterBottle");
        bottle->GetTransform().SetPosition(kRest);
        bottle->Add<BoxCollider>().SetSize({0.8f, 1.6f});
        nozzle = &world_.Create("Nozzle", bottle);
        nozzle->GetTransform().SetLocalPosition({0, kNozzleAbove, 0});
        auto& spray = nozzle->Add<CircleCollider>();
        spray.SetRadius(kSprayRadius);
        spray.SetTrigger(true);
        SceneObject& spotObject = world_.Drawn("SpraySpot", nozzle, 0);
        spotObject.SetActive(false);
        spraySpot = spotObject.Get<SpriteRenderer>();

        spots = &world_.Create("PP");
        glitter = &nozzle->Add<GliterBehave>();
        spotter = &nozzle->Add<GliterGen>();
        spotter->colorPrefab = Template{"Spot", [](Engine& engine) -> SceneObject& {
                                            SceneObject& spot = engine.CreateObject("Spot");
                                            spot.SetTag(GliterGen::kSpotTag);
                                            spot.Add<SpriteRenderer>();
                                            spot.Add<BoxCollider>().SetSize({0.05f, 0.05f});
                                            return spot;
                                        }};
        spotter->spraySpot = nozzle;
        spotter->PP = spots;

        panel = &world_.Create("GliterBox");
        panel->GetTransform().SetLocalScale(kPanelScale);
        gold = MakeChoice("Gold");
        silver = MakeChoice("Silver");
        for (Choice* choice : {&gold, &silver})
            for (Choice* other : {&gold, &silver})
                choice->button->Sprays.emplace_back(&other->particles->Object());
        gold.particles->Object().SetActive(true);
        glitter->Pic = gold.glitter;

        drag = &bottle->Add<DragGlitters>();
        drag->Next = next;
        drag->ps = gold.particles;
        drag->spot = spraySpot;
    }

    Choice MakeChoice(const std::string& name) {
        Choice choice;
        choice.particles = &world_.Create(name + "Particles", nozzle).Add<ParticleSystem>();
        choice.particles->playOnAwake = false;
        choice.particles->Object().SetActive(false);
        choice.bottlePicture = LevelWorld::Picture(name + "Bottle");
        choice.glitter = LevelWorld::Picture(name + "Glitter");
        SceneObject& buttonObject = world_.Create(name, panel);
        choice.sound = &buttonObject.Add<AudioSource>();
        choice.sound->clip = world_.engine().System<AudioSystem>().LoadClip("sounds/pop.wav");
        GliterClick& button = buttonObject.Add<GliterClick>();
        button.target = bottle;
        button.Collider = glitter;
        button.photo = choice.bottlePicture;
        button.SprayColor = choice.particles;
        button.PrefabImg = choice.glitter;
        button.touch = choice.sound;
        button.GliterBox = panel;
        choice.button = &button;
        return choice;
    }

    LevelWorld& world_;
};

}  // namespace cs::glitter
