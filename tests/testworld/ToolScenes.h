// The small named scenes the tool tests share, each built from LevelWorld's pieces around the
// real tool behaviours: the pattern sheet and glue gun, the accessory and sticker, the spray
// bottle. World places assume the test camera: centred on the origin, 10 units tall.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "ads/AddTimerScripts.h"
#include "level/DragScript.h"
#include "level/LevelAccessories.h"
#include "level/LevelGlueGun.h"
#include "level/PattrenLevel.h"
#include "level/StikerLevel.h"
#include "level/collisionScript.h"
#include "platform/anim/Particles.h"
#include "platform/physics/CircleCollider.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiImage.h"
#include "testworld/LevelWorld.h"

namespace cs {

// ---------------------------------------------------------------- pattern and glue

// A tool panel scaled like the real one (local units of 1/100 world unit), a phone body, the
// glue spot in it (Steps[0], hidden), the pattern sheet on panalObjs[0] and the glue gun on
// panalObjs[2] (hidden), and the stand-in controller opened with no level row; "LevelNumber"
// is then the scene's level. World places:
//   body      centre (0, 1), 2 x 3      glue spot (0, 2), 0.3 x 0.3
//   sheet     rest (0, -3.5), 0.4 wide  gun       rest (1, -3.5), 0.5 wide
//   away      (2, -1): off the body     landing   local (100, 600) = world (0, 2)
namespace pattern_glue {

inline constexpr Vec3 kPanelOrigin{-1, -4, 0};
inline constexpr float kPanelScale = 0.01f;
inline constexpr Vec3 kBodyCentre{0, 1, 0};
inline constexpr Vec3 kOnBody{0.5f, 0.5f, 0};  // on the body, clear of the glue spot
inline constexpr Vec3 kSpot{0, 2, 0};
inline constexpr Vec3 kAway{2, -1, 0};
inline constexpr Vec3 kSheetLocal{100, 50, 0};
inline constexpr float kSheetRestScale = 40;
inline constexpr float kSheetHeldScale = 42;
inline constexpr Vec3 kGunLocal{200, 50, 0};
inline constexpr float kGunRestScale = 50;
inline constexpr float kGunHeldScale = 60;
inline constexpr Vec3 kLanding{100, 600, 0};  // local; world (0, 2)

inline Vec3 ToWorld(Vec3 local) {
    return {kPanelOrigin.x + local.x * kPanelScale, kPanelOrigin.y + local.y * kPanelScale, 0};
}

class Scene {
public:
    explicit Scene(LevelWorld& world, int levelNumber = 3);

    // Shows the gun as the pattern step would and lets it start.
    void ShowGun();
    Vec3 GunWorld() const { return gunObject->GetTransform().Position(); }
    Vec3 GunLocal() const { return gunObject->GetTransform().LocalPosition(); }
    Vec3 SheetWorld() const { return sheetObject->GetTransform().Position(); }

    LevelStandIns level;
    SceneObject* panel = nullptr;
    SceneObject* body = nullptr;
    SceneObject* spot = nullptr;
    SceneObject* sheetObject = nullptr;
    PattrenLevel* sheet = nullptr;
    SceneObject* patternLayer = nullptr;
    SceneObject* upperLayer = nullptr;
    SceneObject* sheetHand = nullptr;
    SceneObject* gunObject = nullptr;
    LevelGlueGun* gun = nullptr;
    SceneObject* drop = nullptr;
    SceneObject* hint = nullptr;
    SceneObject* gunHand = nullptr;
    SceneObject* accessory = nullptr;
    SceneObject* accessoryHint = nullptr;
    SceneObject* accessoryPanel = nullptr;  // panalObjs[3], faded in by LevelFun3
    SceneObject* stickerPanel = nullptr;    // panalObjs[4]

private:
    void Build();
    LevelWorld& world_;
};

}  // namespace pattern_glue

// ---------------------------------------------------------------- accessory and sticker

// The accessory and sticker tools at world scale under a panel at the origin, at rest below a
// phone body around the origin with a glue spot ("Gluetask") and a sticker hint ("StikerInd")
// on it, and the stand-in controller started at the scene's level (2 has a sticker step, 1
// has none).
namespace accessory_sticker {

inline constexpr Vec3 kBodyCentre{0, 0, 0};
inline constexpr Vec2 kBodySize{2, 4};  // x in [-1, 1], y in [-2, 2]
inline constexpr Vec3 kGlueSpot{0.5f, 1, 0};
inline constexpr Vec3 kStickerHint{-0.5f, -1, 0};
inline constexpr Vec3 kFarAway{2.5f, 4.5f, 0};  // on screen, outside the body
inline constexpr Vec3 kAccessoryRest{0, -3.5f, 0};
inline constexpr Vec3 kStickerRest{1.5f, -3.5f, 0};
inline constexpr Vec3 kAccessoryTarget{0.4f, 1.1f, 0};
inline constexpr Vec3 kStickerTarget{-0.4f, -0.9f, 0};
inline constexpr Vec3 kScaleTo{1.5f, 1.5f, 1};

class Scene {
public:
    explicit Scene(LevelWorld& world, int levelNumber = 2);

    // Shows the accessory (as the glue gun does) and waits for its slide-in to end.
    void ArriveAccessory();
    // Shows the sticker alone (as the level controller does in sticker-only levels).
    void ShowSticker();
    // The level ended: playPartical showed the celebration.
    bool Completed() const { return controller->Particals->ActiveSelf(); }

    LevelStandIns level;
    LevelScene* controller = nullptr;
    AddTimerScripts* timer = nullptr;
    SceneObject* body = nullptr;
    SceneObject* glueSpot = nullptr;
    SceneObject* stickerHint = nullptr;
    SceneObject* panel = nullptr;
    SceneObject* accessory = nullptr;
    LevelAccessories* accessoryStep = nullptr;
    SceneObject* sticker = nullptr;
    StikerLevel* stickerStep = nullptr;

private:
    void Build(int levelNumber);
    LevelWorld& world_;
};

}  // namespace accessory_sticker

// ---------------------------------------------------------------- spray

// A bottle with its press box, nozzle (spray collider and painter), mist and particles, a
// progress bar fill, the spot parent "PP" and a spot template; cells are added by CellRow.
// The finger works through the world's PressAt / MoveTo / Release; NozzleTo puts the finger
// where the nozzle lands on a world point. With a level number, the stand-in controller is
// in the scene too, started at that level.
namespace spray_paint {

inline constexpr float kNozzleAbove = 1.0f;  // world units over the bottle's centre
inline constexpr float kSprayRadius = 0.1f;
inline constexpr float kCellSpacing = 0.4f;  // wide enough that the spray touches one cell
inline constexpr Vec3 kRest{0, -3.5f, 0};

class Scene {
public:
    // `withCan` false: no bottle to finish, as in free style.
    explicit Scene(LevelWorld& world, const std::string& bottleName = "SprayBottle",
                   bool withCan = true, int levelNumber = 0);

    // A row of cells at `height`, `count` of them from `firstX` to the right.
    void CellRow(float height, int count, float firstX = -1.6f);
    Vec3 FingerFor(Vec3 nozzleAt) const { return nozzleAt - Vec3{0, kNozzleAbove, 0}; }
    void Press() { world_.PressAt(bottle->GetTransform().Position()); }
    void NozzleTo(Vec3 at, int frames) { world_.MoveTo(FingerFor(at), frames); }
    Vec3 BottleAt() const { return bottle->GetTransform().Position(); }
    // Sweeps the nozzle along a row from one end to the other, one frame per cell spacing / 4.
    void Sweep(float height, float fromX, float toX);
    int SpotCount() const { return spots->GetTransform().ChildCount(); }
    bool Spraying() const { return spray->Enabled(); }

    LevelStandIns level;  // only with a level number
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

private:
    void Build(const std::string& bottleName, bool withCan, int levelNumber);
    LevelWorld& world_;
};

}  // namespace spray_paint

}  // namespace cs
