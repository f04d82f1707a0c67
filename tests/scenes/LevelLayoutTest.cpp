// The level scene's layout: every level's glue spot, landings and hints fall on the case the
// level shows (inside its outline mask, not on the camera), the tool panel is the fit of the
// level table's own pairs, the case layers stack in the right order and every picture loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "level/LevelScene.h"
#include "level/LevelTable.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Assets.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/level/LevelArt.h"
#include "testworld/LevelWorld.h"

namespace cs {
namespace {

constexpr float kMaskSampleScale = 0.25f;  // mask pixels per design pixel when sampling
constexpr float kEdgeMargin = 0.08f;       // world units a point must keep from the edge
constexpr float kPanelUnit = 1 / 192.0f;   // about one reference pixel, in world units

// A case's outline mask as pixels, to ask whether a world point is on the paintable case.
struct MaskPicture {
    Image image;
    Vec2 design;  // design size in pixels

    bool Load(const std::string& file) {
        return Assets::LoadImage(file, kMaskSampleScale, image, &design);
    }
    // Alpha (0..255) at a point given in the sprite's local units (pivot at the centre).
    int AlphaAt(Vec2 local) const {
        float u = local.x * kReferencePixelsPerUnit / design.x + 0.5f;
        float v = 0.5f - local.y * kReferencePixelsPerUnit / design.y;  // rows run downward
        int x = static_cast<int>(u * image.width), y = static_cast<int>(v * image.height);
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) return 0;
        return image.Pixel(x, y)[3];
    }
    // The box around the opaque pixels, in the sprite's local units.
    Rect OpaqueBounds() const {
        int x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (image.Pixel(x, y)[3] > 128) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        float px = design.x / image.width / kReferencePixelsPerUnit;  // units per mask pixel
        float left = -design.x / 2 / kReferencePixelsPerUnit,
              top = design.y / 2 / kReferencePixelsPerUnit;
        return {left + x0 * px, top - (y1 + 1) * px, (x1 - x0 + 1) * px, (y1 - y0 + 1) * px};
    }
};

Vec2 Flat(Vec3 v) {
    return v.xy();
}

struct Probe {
    std::string what;
    Vec2 world;
};

class LevelLayout : public ::testing::Test {
protected:
    LevelScene& Open(int level) {
        Handle<LevelScene> s = w.OpenLevel(level);
        EXPECT_TRUE(s) << "level " << level;
        return *s;
    }
    const MaskPicture& MaskOf(const SpritePtr& s) {
        auto it = masks.find(s->name);
        if (it == masks.end()) {
            it = masks.emplace(s->name, MaskPicture{}).first;
            EXPECT_TRUE(it->second.Load(s->name)) << s->name;
        }
        return it->second;
    }

    LevelWorld w;
    std::map<std::string, MaskPicture> masks;
};

// Each point, and the points kEdgeMargin around it, must be opaque in the case's mask.
TEST_F(LevelLayout, EveryLevelsSpotsLandOnItsCase) {
    int checked = 0;
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        LevelScene& s = Open(level);
        const LevelRow& row = *FindLevelRow(level);
        ASSERT_NE(s.mobile, nullptr) << "level " << level;
        // The table's landings are local positions of the landing tool's parent: the tool
        // panel for the glue gun, frames below it for the sticker and the accessory.
        Transform& panel = *s.panalObjs[2]->GetTransform().Parent();
        Transform& stickerPlace = *s.panalObjs[4]->GetTransform().Parent();
        Transform& accessoryPlace = *s.Accessories->GetTransform().Parent();
        EXPECT_EQ(panel.Object().Name(), "ToolPanel");
        EXPECT_TRUE(stickerPlace.IsChildOf(&panel) || &stickerPlace == &panel);
        EXPECT_TRUE(accessoryPlace.IsChildOf(&panel) || &accessoryPlace == &panel);

        std::vector<Probe> probes;
        if (row.accessory) {
            const AccessorySetup& a = *row.accessory;
            probes.push_back({"glue spot", Flat(a.glueSpot)});
            probes.push_back({"glue-gun landing", panel.TransformPoint(Flat(a.glueGunLanding))});
            probes.push_back(
                {"accessory landing", accessoryPlace.TransformPoint(Flat(a.accessoryLanding))});
        }
        if (row.sticker) {
            probes.push_back({"sticker hint", Flat(row.sticker->hint)});
            probes.push_back(
                {"sticker landing", stickerPlace.TransformPoint(Flat(row.sticker->landing))});
        }

        // The mask follows the case (SetCase / SetCasePostion copy its place and scale).
        SceneObject* caseObj = s.mobile.Get();
        int caseIndex = -1;
        for (size_t i = 0; i < s.PhoneCase.size(); ++i)
            if (s.PhoneCase[i] == caseObj) caseIndex = static_cast<int>(i);
        ASSERT_GE(caseIndex, 0);
        const MaskPicture& mask = MaskOf(s.masks[static_cast<size_t>(caseIndex)]);
        Transform& ct = caseObj->GetTransform();
        for (const Probe& p : probes) {
            for (Vec2 d : {Vec2{0, 0}, Vec2{kEdgeMargin, 0}, Vec2{-kEdgeMargin, 0},
                           Vec2{0, kEdgeMargin}, Vec2{0, -kEdgeMargin}}) {
                Vec2 local = ct.InverseTransformPoint(p.world + d);
                EXPECT_GT(mask.AlphaAt(local), 128)
                    << "level " << level << ": " << p.what << " (" << p.world.x << ", " << p.world.y
                    << ") is off case " << caseIndex;
            }
            ++checked;
        }
    }
    EXPECT_EQ(checked, 21 * 3 + 18 * 2);  // 21 levels glue, 18 levels have a sticker
}

// The sampling itself: the camera of every case is outside its mask, the centre inside.
TEST_F(LevelLayout, MasksLeaveTheCameraOut) {
    LevelScene& s = Open(1);
    for (size_t i = 0; i < s.PhoneCase.size(); ++i) {
        const MaskPicture& mask = MaskOf(s.masks[i]);
        SpriteRenderer* body = s.PhoneCase[i]->Get<SpriteRenderer>();
        Rect b = body->sprite->Bounds();
        EXPECT_GT(mask.AlphaAt({0, 0}), 128) << "case " << i;
        // Every camera sits in the top-left corner, 0.45 units in from both edges.
        EXPECT_EQ(mask.AlphaAt({b.x + 0.45f, b.y + b.h - 0.45f}), 0) << "case " << i;
        EXPECT_EQ(mask.AlphaAt({b.x + b.w + 0.05f, 0}), 0) << "case " << i;
    }
}

// Least squares over the table, as the builder's comment says; the builder's numbers must
// stay the fit of the table they serve.
TEST_F(LevelLayout, ToolPanelIsTheFitOfTheTablesPairs) {
    LevelScene& s = Open(1);
    Transform& panel = *s.panalObjs[2]->GetTransform().Parent();
    Transform& stickerPlace = *s.panalObjs[4]->GetTransform().Parent();
    Transform& accessoryPlace = *s.Accessories->GetTransform().Parent();
    std::vector<std::pair<Vec2, Vec2>> gun, sticker, accessory;  // (local, world)
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        const LevelRow& row = *FindLevelRow(level);
        if (row.accessory) {
            gun.push_back({Flat(row.accessory->glueGunLanding), Flat(row.accessory->glueSpot)});
            accessory.push_back(
                {Flat(row.accessory->accessoryLanding), Flat(row.accessory->glueSpot)});
        }
        if (row.sticker) sticker.push_back({Flat(row.sticker->landing), Flat(row.sticker->hint)});
    }
    // One scale for both axes: minimise sum |s * local + o - world|^2.
    Vec2 ml{}, mw{};
    for (auto& [l, wpt] : gun) ml = ml + l, mw = mw + wpt;
    ml = ml * (1.0f / gun.size());
    mw = mw * (1.0f / gun.size());
    double num = 0, den = 0;
    for (auto& [l, wpt] : gun) {
        num += (l.x - ml.x) * (wpt.x - mw.x) + (l.y - ml.y) * (wpt.y - mw.y);
        den += (l.x - ml.x) * (l.x - ml.x) + (l.y - ml.y) * (l.y - ml.y);
    }
    float scale = static_cast<float>(num / den);
    Vec2 origin = mw - ml * scale;

    EXPECT_NEAR(panel.LossyScale().x, scale, scale * 0.005f);
    EXPECT_NEAR(panel.LossyScale().y, scale, scale * 0.005f);
    EXPECT_NEAR(panel.Position().x, origin.x, 0.01f);
    EXPECT_NEAR(panel.Position().y, origin.y, 0.01f);

    // The sticker's and the accessory's frames: the panel's scale, shifted by the mean miss
    // (to within 12 reference pixels).
    auto meanMiss = [&](const std::vector<std::pair<Vec2, Vec2>>& pairs, Transform& frame) {
        Vec2 sum{};
        for (auto& [l, wpt] : pairs) sum = sum + (wpt - frame.TransformPoint(l));
        return sum * (1.0f / pairs.size());
    };
    Vec2 stickerMiss = meanMiss(sticker, stickerPlace);
    Vec2 accessoryMiss = meanMiss(accessory, accessoryPlace);
    constexpr float kFrameTolerance = 12 * kPanelUnit;
    EXPECT_LT(std::hypot(stickerMiss.x, stickerMiss.y), kFrameTolerance);
    EXPECT_LT(std::hypot(accessoryMiss.x, accessoryMiss.y), kFrameTolerance);
    EXPECT_FLOAT_EQ(stickerPlace.LossyScale().x, panel.LossyScale().x);
    EXPECT_FLOAT_EQ(accessoryPlace.LossyScale().x, panel.LossyScale().x);
}

// Paint and patterns show only inside the case; the camera draws over them; every layer of a
// case has the body's size, so mask, inner layer and top line up with the shell.
TEST_F(LevelLayout, CaseLayersStackAndAlign) {
    LevelScene& s = Open(3);
    for (size_t i = 0; i < s.PhoneCase.size(); ++i) {
        SceneObject& c = *s.PhoneCase[i];
        auto* body = c.Get<SpriteRenderer>();
        auto* top = c.Child(0)->Get<SpriteRenderer>();
        auto* inner = c.Child(1)->Get<SpriteRenderer>();
        ASSERT_TRUE(body && top && inner) << "case " << i;
        EXPECT_LT(body->sortingOrder, inner->sortingOrder);
        EXPECT_LT(inner->sortingOrder, s.PattranPanal->sortingOrder);
        EXPECT_LT(s.PattranPanal->sortingOrder, top->sortingOrder);
        EXPECT_LT(s.prefab->Get<SpriteRenderer>()->sortingOrder, top->sortingOrder);
        for (const SpritePtr& layer : {inner->sprite, top->sprite, s.masks[i]}) {
            EXPECT_FLOAT_EQ(layer->Size().x, body->sprite->Size().x) << layer->name;
            EXPECT_FLOAT_EQ(layer->Size().y, body->sprite->Size().y) << layer->name;
        }
        EXPECT_EQ(c.GetTransform().Position().x, s.PattranPanal->GetTransform().Position().x);
        EXPECT_EQ(c.GetTransform().Position().y, s.PattranPanal->GetTransform().Position().y);
    }
    EXPECT_EQ(s.PattranPanal->maskInteraction, MaskInteraction::VisibleInsideMask);
    EXPECT_EQ(s.prefab->Get<SpriteRenderer>()->maskInteraction, MaskInteraction::VisibleInsideMask);
    // Below the case: the background layers; above it: the tools.
    for (auto& layer : s.bgcolor)
        EXPECT_LT(layer->Get<SpriteRenderer>()->sortingOrder,
                  s.PhoneCase[0]->Get<SpriteRenderer>()->sortingOrder);
    int caseTop = s.PhoneCase[0]->Child(0)->Get<SpriteRenderer>()->sortingOrder;
    for (auto& tool : s.panalObjs) {
        if (auto* r = tool->Get<SpriteRenderer>()) {
            EXPECT_GT(r->sortingOrder, caseTop) << tool->Name();
        }
    }
}

// A pattern sheet must cover the case's mask at the scale SetCase gives the preview.
TEST_F(LevelLayout, PatternPreviewCoversTheCase) {
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        const LevelRow& row = *FindLevelRow(level);
        if (row.caseSetup.kind != CaseSetupKind::SetCase) continue;
        LevelScene& s = Open(level);
        Rect sheet = s.PattranPanal->WorldBounds();
        int caseIndex = row.caseSetup.caseIndex;
        Rect local = MaskOf(s.masks[static_cast<size_t>(caseIndex)]).OpaqueBounds();
        Vec2 at = s.mobile->GetTransform().Position().xy();
        Rect mask{at.x + local.x, at.y + local.y, local.w, local.h};
        ASSERT_GT(mask.w, 1.5f) << "level " << level;
        EXPECT_LE(sheet.x, mask.x) << "level " << level;
        EXPECT_LE(sheet.y, mask.y) << "level " << level;
        EXPECT_GE(sheet.x + sheet.w, mask.x + mask.w) << "level " << level;
        EXPECT_GE(sheet.y + sheet.h, mask.y + mask.h) << "level " << level;
    }
}

// Every picture of the level is a real file: none came back as the placeholder.
TEST_F(LevelLayout, EveryPictureLoads) {
    LevelArt art = LoadLevelArt(w.engine());
    std::vector<SpritePtr> all;
    for (const CaseArt& c : art.cases) all.insert(all.end(), {c.body, c.inner, c.mask, c.top});
    for (auto* list : {&art.patterns, &art.accessories, &art.stickers, &art.paintSpots,
                       &art.glitterOverlays, &art.glitterBottles, &art.cans, &art.backgrounds})
        all.insert(all.end(), list->begin(), list->end());
    all.insert(all.end(), {art.sprayBottle, art.patternTool, art.glueGun, art.glueDrop,
                           art.glueSpot, art.hintGlow, art.progressBack, art.progressFill,
                           art.uperColor, art.shadow, art.background, art.tray, art.uperLace});
    EXPECT_EQ(all.size(), 6u * 4 + 24 + 24 + 20 + 4 + 6 + 6 + 8 + 8 + 13);
    for (const SpritePtr& s : all) {
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(s->placeholder) << s->name;
    }
    EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
}

}  // namespace
}  // namespace cs
