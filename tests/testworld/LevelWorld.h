// The shared fixture of the game's tests: a TestWorld that opens either the real "LevelScene"
// for a level, or a small named scene put together from the builders below (the stand-in
// level controller, trigger areas, drawn objects, tool panels, placed stickers and their
// handles). ToolScenes.h holds the named scenes several tool tests share.
//
// Builders make objects in the current world. Called inside OpenScene's build they make a
// scene: built in one batch, its required references checked, its hooks run as for any
// loaded scene. Called from a test body they add objects to the running scene at once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gestures/Dragobj.h"
#include "level/LevelScene.h"
#include "platform/core/Handle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "testworld/TestWorld.h"

namespace cs {

// ---------------------------------------------------------------- stand-in tools

// Records the landings the level controller hands the glue gun, accessory or sticker tool.
struct RecordedLanding : Behaviour, LevelLanding {
    std::vector<Vec3> landings;
    void SetLevelLanding(Vec3 local) override { landings.push_back(local); }
};

// Records what the controller loads into the glitter bottle.
struct RecordedSpray : Behaviour, LevelSprayLoad {
    SceneObject* particles = nullptr;
    SpriteRef bottle;
    int loads = 0;
    void LoadSpray(SceneObject* loaded, const SpriteRef& picture) override {
        particles = loaded;
        bottle = picture;
        ++loads;
    }
};

// Tools a scene puts into the stand-in controller's slots instead of stand-ins.
struct ToolSlots {
    SceneObject* panalObjs[6] = {};   // a given tool keeps its own active state
    SceneObject* glueSpot = nullptr;  // Steps[0]
};

// A level controller wired as the scene builder wires it, every array filled: named objects
// with sprite renderers, a distinct picture per slot (named after its field and index, so
// "Access_images3"), and stand-in tools on the slots no real tool was given for (the glue
// gun, sticker panel and accessory record their landings, the glitter bottle its load).
// The controller waits, inactive, until Start.
struct LevelStandIns {
    static constexpr int kCases = 6;
    static constexpr Vec3 kIndicatorStart{9, 9, 0};  // AccessoriesIndicator's local place

    SceneObject* holder = nullptr;
    LevelScene* level = nullptr;
    RecordedLanding* glueGun = nullptr;        // on panalObjs[2], unless a tool was given
    RecordedLanding* stickerTool = nullptr;    // on panalObjs[4], unless a tool was given
    RecordedLanding* accessoryTool = nullptr;  // on Accessories
    RecordedSpray* spray = nullptr;            // on panalObjs[5], unless a tool was given

    // Sets "LevelNumber" and enables the controller (inside a scene build its hooks wait for
    // the end of the build, otherwise OnCreated and OnEnabled run at once).
    LevelScene& Start(int levelNumber) const;
};

class LevelWorld : public TestWorld {
public:
    // ---- scenes ----

    // Opens the real "LevelScene" at `level` and lets it start (two frames). The controller
    // is empty if the scene made none.
    Handle<LevelScene> OpenLevel(int level);
    // Registers `build` as the scene `name` and loads it: at the end of the one frame this
    // runs, the old scene's objects are gone and the new ones are built and enabled; they
    // start with the next frame.
    void OpenScene(const std::string& name, std::function<void()> build);

    // ---- pieces ----

    // An object with a sprite renderer of the given alpha.
    SceneObject& Drawn(const std::string& name, SceneObject* parent = nullptr, float alpha = 1);
    // A tagged trigger box at a world point: a phone "body", a "Gluetask" spot, a sticker hint.
    SceneObject& Area(const std::string& name, const std::string& tag, Vec3 at, Vec2 size);
    // A trigger box collider on `object`.
    static BoxCollider& TriggerBox(SceneObject& object, Vec2 size);
    // A tool panel: its children's local units are 1 / `scale` world units.
    SceneObject& Panel(const std::string& name, Vec3 at, float scale = 1);
    // The stand-in level controller, with `given` tools in their slots.
    LevelStandIns StandInController(const ToolSlots& given = {});

    // A picture named `name`; `field` + index for each of `count`.
    static SpriteRef Picture(const std::string& name);
    static std::vector<SpriteRef> Pictures(const std::string& field, int count);
    // Reading drawn scene fields (raw or handle): the renderer, its alpha, its picture's name.
    static SpriteRenderer& Renderer(const Handle<SceneObject>& object);
    static float Alpha(const Handle<SceneObject>& object) { return Renderer(object).GetColor().a; }
    static std::string SpriteName(const Handle<SceneObject>& object);

    // ---- free style ----

    // A sticker as free style places it: a Dragobj with its "Cage" frame (closed) and its
    // "Picture", at half scale with a 1 x 1 world collider.
    struct PlacedSticker {
        SceneObject* object = nullptr;
        Dragobj* drag = nullptr;
        SceneObject* cage = nullptr;
        SpriteRenderer* picture = nullptr;
    };
    // "PP", the case panel the placed items hang under, at the origin.
    SceneObject& CasePanel() { return Create("PP"); }
    PlacedSticker PlaceSticker(SceneObject& casePanel, const std::string& name, Vec3 local);
    // A sticker handle (rotate, scale, ...) aimed at `target`: a root object at a world point
    // with a 0.4 x 0.4 collider.
    template <class H>
    H& StickerHandle(const std::string& name, Vec3 world, SceneObject* target) {
        SceneObject& object = Create(name);
        object.GetTransform().SetPosition(world);
        object.Add<BoxCollider>().SetSize({0.4f, 0.4f});
        H& handle = object.Add<H>();
        handle.target = target;
        return handle;
    }
};

// A scene holding only the stand-in controller, named "LevelScene" as the real one is (the
// controller names its events after the scene it is in).
class StandInLevel : public LevelStandIns {
public:
    explicit StandInLevel(LevelWorld& world) {
        world.OpenScene("LevelScene",
                        [this, &world] { LevelStandIns::operator=(world.StandInController()); });
    }
};

}  // namespace cs
