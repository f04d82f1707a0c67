// A small level for the accessory and sticker tools: the wired level controller of the level
// tests, a phone body (tag "body") around the origin, a glue spot ("Gluetask") and a sticker
// hint ("StikerInd") on it, and the two tools at rest below the phone, at world scale.
#pragma once

#include <string>

#include "ads/AddTimerScripts.h"
#include "level/LevelAccessories.h"
#include "level/LevelFixture.h"
#include "level/StikerLevel.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/services/AnalyticsLog.h"
#include "state/PersistentSingletons.h"

namespace cs::testing_level {

constexpr Vec3 kBodyCentre{0, 0, 0};
constexpr Vec2 kBodySize{2, 4};  // x in [-1, 1], y in [-2, 2]
constexpr Vec3 kGlueSpot{0.5f, 1, 0};
constexpr Vec3 kStickerHint{-0.5f, -1, 0};
constexpr Vec3 kFarAway{2.5f, 4.5f, 0};  // on screen, outside the body
constexpr Vec3 kAccessoryRest{0, -3.5f, 0};
constexpr Vec3 kStickerRest{1.5f, -3.5f, 0};
constexpr Vec3 kAccessoryTarget{0.4f, 1.1f, 0};
constexpr Vec3 kStickerTarget{-0.4f, -0.9f, 0};
constexpr Vec3 kScaleTo{1.5f, 1.5f, 1};

class ToolFixture {
public:
    // `level` picks the controller's row (2 has a sticker step, 1 has none).
    explicit ToolFixture(TestWorld& w, int level = 2) : w_(w), level_(w) {
        EnsurePersistentSingletons(w.engine());
        timer = &w.Create("AddTimerScripts").Add<AddTimerScripts>();
        controller = &level_.Start(level);
        w.Frames(1);  // the controller starts: LevelScene::instance

        body = &Trigger("Body", "body", kBodyCentre, kBodySize);
        glueSpot = &Trigger("GlueSpot", "Gluetask", kGlueSpot, {0.4f, 0.4f});
        stickerHint = &Trigger("StickerHint", "StikerInd", kStickerHint, {0.4f, 0.4f});
        panel = &w.Create("ToolPanel");

        accessory = &w.Create("Accessory", panel);
        accessory->Add<SpriteRenderer>();
        accessory->GetTransform().SetPosition(kAccessoryRest);
        accessory->SetActive(false);
        acc = &accessory->Add<LevelAccessories>();
        acc->MyCollider2d = &Box(*accessory, {0.6f, 0.6f});
        acc->MyCollider2d->SetEnabled(false);
        acc->TargetPosition = kAccessoryTarget;
        acc->ScaleTo = kScaleTo;
        // Slide to the rest place of this level (entry = level number).
        acc->accestroyPosition.assign(24, kAccessoryRest.y);
        acc->thisIndicator = &w.Create("AccessorySlideHint");
        acc->thisIndicator->Add<SpriteRenderer>();
        acc->thisIndicator->SetActive(false);
        acc->AccessoriesInd = &w.Create("AccessoriesInd");
        acc->panal = panel;
        acc->Drop = &w.Create("Drop");
        acc->Indicator = &w.Create("Indicator");

        stickerObj = &w.Create("Sticker", panel);
        stickerObj->Add<SpriteRenderer>();
        stickerObj->GetTransform().SetPosition(kStickerRest);
        stickerObj->SetActive(false);
        st = &stickerObj->Add<StikerLevel>();
        st->boxCollider = &Box(*stickerObj, {0.6f, 0.6f});
        st->toposition = kStickerTarget;
        st->ScaleTo = kScaleTo;
        st->thisindicator = &w.Create("StickerSlideHint");
        st->thisindicator->Add<SpriteRenderer>();
        st->StikerIndicator = stickerHint;
        st->accessories = accessory;
        st->panal = panel;
        st->Gun = &w.Create("Gun");
        acc->Stickers = stickerObj;
    }

    // Shows the accessory (as the glue gun does) and waits for its slide-in to end.
    void ArriveAccessory() {
        accessory->SetActive(true);
        w_.Seconds(1.7);
    }
    // Shows the sticker alone (as the level controller does in sticker-only levels).
    void ShowSticker() {
        stickerObj->SetActive(true);
        w_.Frames(2);
    }

    SceneObject& Trigger(const std::string& name, const std::string& tag, Vec3 at, Vec2 size) {
        SceneObject& o = w_.Create(name);
        o.SetTag(tag);
        o.GetTransform().SetPosition(at);
        Box(o, size);
        return o;
    }
    static Collider& Box(SceneObject& o, Vec2 size) {
        auto& b = o.Add<BoxCollider>();
        b.SetSize(size);
        b.SetTrigger(true);
        return b;
    }

    bool Completed() const { return level_.level->Particals->ActiveSelf(); }
    bool DesignEvent(const std::string& id) const {
        auto* log = w_.engine().GetSystem<AnalyticsLog>();
        if (!log) return false;
        for (auto& e : log->OfChannel("gameanalytics"))
            if (e.name == id) return true;
        return false;
    }
    LevelFixture& level() { return level_; }

    SceneObject *body, *glueSpot, *stickerHint, *panel, *accessory, *stickerObj;
    LevelAccessories* acc;
    StikerLevel* st;
    LevelScene* controller;
    AddTimerScripts* timer;

private:
    TestWorld& w_;
    LevelFixture level_;
};

}  // namespace cs::testing_level
