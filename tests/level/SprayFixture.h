// A small spray scene: a bottle with its press box, nozzle (spray collider and painter),
// mist and particles, a grid of unpainted cells, a progress bar fill and a spot template.
// The finger works through TestWorld's PressAt / MoveTo / Release; NozzleTo puts the finger
// where the nozzle lands on a world point.
#pragma once

#include <string>
#include <vector>

#include "level/DragScript.h"
#include "level/LevelScene.h"
#include "level/collisionScript.h"
#include "platform/anim/Particles.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UiImage.h"
#include "testworld/TestWorld.h"

namespace cs::spray_testing {

// Counts how often its object is hidden (the progress bar hidden by LevelFun2(2)).
struct HideCounter : Behaviour {
    int hides = 0;
    void OnDisabled() override { ++hides; }
};

struct SprayFixture {
    static constexpr float kNozzleAbove = 1.0f;  // world units over the bottle's centre
    static constexpr float kSprayRadius = 0.1f;
    static constexpr float kCellSpacing = 0.4f;  // wide enough that the spray touches one cell
    static constexpr Vec3 kRest{0, -3.5f, 0};

    TestWorld& w;
    SceneObject* bottle = nullptr;
    DragScript* drag = nullptr;
    SceneObject* nozzle = nullptr;
    CircleCollider* spray = nullptr;
    collisionScript* paint = nullptr;
    ParticleSystem* particles = nullptr;
    SpriteRenderer* mist = nullptr;
    UiImage* loading = nullptr;
    SceneObject* spots = nullptr;  // PP
    SceneObject* hint = nullptr;   // indicator
    std::vector<SceneObject*> cells;

    explicit SprayFixture(TestWorld& world, const std::string& name = "SprayBottle",
                          bool withCan = true)
        : w(world) {
        bottle = &w.Create(name);
        bottle->GetTransform().SetPosition(kRest);
        bottle->Add<SpriteRenderer>();
        bottle->Add<BoxCollider>().SetSize({0.8f, 1.6f});
        nozzle = &w.Create("Nozzle", bottle);
        nozzle->GetTransform().SetLocalPosition({0, kNozzleAbove, 0});
        spray = &nozzle->Add<CircleCollider>();
        spray->SetRadius(kSprayRadius);
        spray->SetTrigger(true);
        spray->SetEnabled(false);
        SceneObject& mistObject = w.Create("Mist", nozzle);
        mist = &mistObject.Add<SpriteRenderer>();
        mist->color.a = 0;
        mistObject.SetActive(false);
        SceneObject& dots = w.Create("Dots", nozzle);
        particles = &dots.Add<ParticleSystem>();
        particles->playOnAwake = false;

        spots = &w.Create("PP");
        hint = &w.Create("Hint");
        SceneObject& bar = w.Create("Bar");
        loading = &bar.Add<UiImage>();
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
        w.Frames(1);  // the bottle starts: rest position recorded
    }

    // A row of cells at height y, `count` of them from x0 to the right.
    void CellRow(float y, int count, float x0 = -1.6f) {
        for (int i = 0; i < count; ++i) {
            SceneObject& c = w.Create("Cell" + std::to_string(cells.size()));
            c.SetTag("colorCollider");
            c.GetTransform().SetPosition({x0 + i * kCellSpacing, y, 0});
            c.Add<BoxCollider>().SetSize({0.05f, 0.05f});
            cells.push_back(&c);
        }
    }

    Vec3 FingerFor(Vec3 nozzleAt) const { return nozzleAt - Vec3{0, kNozzleAbove, 0}; }
    void Press() { w.PressAt(bottle->GetTransform().Position()); }
    void NozzleTo(Vec3 at, int frames) { w.MoveTo(FingerFor(at), frames); }
    // Sweeps the nozzle along a row from one end to the other, one frame per cell spacing / 4.
    void Sweep(float y, float fromX, float toX) {
        NozzleTo({fromX, y, 0}, 10);
        int frames = static_cast<int>(std::fabs(toX - fromX) / (kCellSpacing / 4)) + 1;
        NozzleTo({toX, y, 0}, frames);
    }

    int SpotCount() const { return spots->GetTransform().ChildCount(); }
    bool Spraying() const { return spray->Enabled(); }
};

}  // namespace cs::spray_testing
