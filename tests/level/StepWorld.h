// A small level for the pattern and glue steps: a tool panel scaled like the real one (local
// units of 1/100 world unit), a phone "body" area, a glue spot inside it, the pattern sheet
// on panalObjs[0] and the glue gun on panalObjs[2], and a level controller that knows them.
// World places (camera at the origin, 10 units tall):
//   body      centre (0, 1), 2 x 3      glue spot (0, 2), 0.3 x 0.3
//   sheet     rest (0, -3.5), 0.4 wide  gun       rest (1, -3.5), 0.5 wide
//   away      (2, -1): off the body     landing   local (100, 600) = world (0, 2)
#pragma once

#include <string>
#include <vector>

#include "ads/VideoPanals.h"
#include "level/LevelGlueGun.h"
#include "level/LevelScene.h"
#include "level/PattrenLevel.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/AnalyticsLog.h"
#include "state/GameManager.h"
#include "state/PersistentSingletons.h"
#include "testworld/TestWorld.h"

namespace cs::testing_glue {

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

inline void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
}

class StepWorld {
public:
    TestWorld w;
    LevelScene* level = nullptr;
    SceneObject* panel = nullptr;
    SceneObject* body = nullptr;
    SceneObject* spot = nullptr;
    SceneObject* sheetObj = nullptr;
    PattrenLevel* sheet = nullptr;
    SceneObject* patren = nullptr;
    SceneObject* uperpart = nullptr;
    SceneObject* sheetHand = nullptr;
    SceneObject* gunObj = nullptr;
    LevelGlueGun* gun = nullptr;
    SceneObject* drop = nullptr;
    SceneObject* hint = nullptr;
    SceneObject* gunHand = nullptr;
    SceneObject* accessory = nullptr;
    SceneObject* accessoryHint = nullptr;
    SceneObject* accessoryPanel = nullptr;  // panalObjs[3], faded in by LevelFun3
    SceneObject* stickerPanel = nullptr;    // panalObjs[4]

    // The controller opens with no level row; "LevelNumber" is then `levelNumber`.
    explicit StepWorld(int levelNumber = 3) {
        EnsurePersistentSingletons(w.engine());
        panel = &w.Create("Panel");
        panel->GetTransform().SetLocalPosition(kPanelOrigin);
        panel->GetTransform().SetLocalScale({kPanelScale, kPanelScale, 1});

        body = &Area("Body", kBodyCentre, {2, 3}, "body");
        spot = &Area("GlueSpot", kSpot, {0.3f, 0.3f}, "Gluetask");
        spot->SetActive(false);

        BuildGun();
        BuildSheet();

        SceneObject& holder = w.Create("LevelController");
        holder.SetActive(false);
        level = &holder.Add<LevelScene>();
        level->panalObjs = {sheetObj,     &w.Create("SprayBottle"),  gunObj, accessoryPanel,
                            stickerPanel, &w.Create("GlitterBottle")};
        level->Steps = {spot};
        w.store().SetInt("LevelNumber", 0);
        holder.SetActive(true);
        w.store().SetInt("LevelNumber", levelNumber);
        w.Frames(1);
    }

    SceneObject& Area(const std::string& name, Vec3 at, Vec2 size, const std::string& tag) {
        SceneObject& o = w.Create(name);
        o.SetTag(tag);
        o.GetTransform().SetPosition(at);
        auto& box = o.Add<BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(true);
        return o;
    }

    SceneObject& Drawn(const std::string& name, SceneObject* parent, float alpha = 1) {
        SceneObject& o = w.Create(name, parent);
        o.Add<SpriteRenderer>().color.a = alpha;
        return o;
    }

    void BuildGun() {
        accessory = &w.Create("Accessory");
        accessory->SetActive(false);
        accessoryHint = &w.Create("AccessoryHint");
        accessoryHint->SetActive(false);
        accessoryPanel = &Drawn("AccessoryPanel", panel, 0);
        accessoryPanel->SetActive(false);
        stickerPanel = &w.Create("StickerPanel");
        stickerPanel->SetActive(false);

        gunObj = &Drawn("GlueGun", panel);
        gunObj->SetActive(false);
        gunObj->GetTransform().SetLocalPosition(kGunLocal);
        gunObj->GetTransform().SetLocalScale({kGunRestScale, kGunRestScale, 1});
        auto& box = gunObj->Add<BoxCollider>();
        box.SetTrigger(true);  // 1 x 1 local: 0.5 world units at rest
        drop = &Drawn("GlueDrop", gunObj);
        gunHand = &w.Create("GlueHand", gunObj);
        hint = &Drawn("GlueHint", panel, 0);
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
    }

    void BuildSheet() {
        sheetObj = &Drawn("PatternTool", panel);
        sheetObj->SetActive(false);  // shown by the level once wired, as in the scene
        sheetObj->GetTransform().SetLocalPosition(kSheetLocal);
        sheetObj->GetTransform().SetLocalScale({kSheetRestScale, kSheetRestScale, 1});
        sheetObj->Add<BoxCollider>().SetTrigger(true);  // 1 x 1 local
        patren = &Drawn("PatternLayer", nullptr, 0);
        uperpart = &Drawn("UpperLayer", nullptr, 0);
        sheetHand = &w.Create("PatternHand", panel);
        sheetHand->Add<Animator>().SetEnabled(false);

        sheet = &sheetObj->Add<PattrenLevel>();
        sheet->GlueGun = gunObj;
        sheet->HandIndicator = sheetHand;
        sheet->Patren = patren;
        sheet->uperpart = uperpart;
        sheet->ScaleTo = {kSheetHeldScale, kSheetHeldScale, 1};
        sheetObj->SetActive(true);
    }

    // Shows the gun as the pattern step would and lets it start.
    void ShowGun() {
        gunObj->SetActive(true);
        w.Frames(1);
    }

    Vec3 GunWorld() const { return gunObj->GetTransform().Position(); }
    Vec3 GunLocal() const { return gunObj->GetTransform().LocalPosition(); }
    Vec3 SheetWorld() const { return sheetObj->GetTransform().Position(); }
    static float Alpha(SceneObject* o) { return o->Get<SpriteRenderer>()->color.a; }

    // Press the object where it is, move the finger through the points (frames each), and
    // release unless told to hold.
    void Drag(SceneObject* o, std::vector<Vec3> points, bool release = true, int frames = 20) {
        w.PressAt(o->GetTransform().Position());
        for (Vec3 p : points) w.MoveTo(p, frames);
        if (release) w.Release();
    }

    int EventCount(const std::string& name) {
        int n = 0;
        if (auto* log = w.engine().GetSystem<AnalyticsLog>())
            for (auto& e : log->Events())
                if (e.name == name) ++n;
        return n;
    }
};

}  // namespace cs::testing_glue
