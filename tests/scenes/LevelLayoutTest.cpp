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
#include "platform/render/Image.h"
#include "platform/render/MaskInteraction.h"
#include "platform/render/Rect.h"
#include "platform/render/Sprite.h"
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
        float across = local.x * kReferencePixelsPerUnit / design.x + 0.5f;
        float down = 0.5f - local.y * kReferencePixelsPerUnit / design.y;  // rows run downward
        int column = static_cast<int>(across * image.width),
            row = static_cast<int>(down * image.height);
        if (column < 0 || row < 0 || column >= image.width || row >= image.height) return 0;
        return image.Pixel(column, row)[3];
    }
    // The box around the opaque pixels, in the sprite's local units.
    Rect OpaqueBounds() const {
        int firstColumn = image.width, firstRow = image.height, lastColumn = -1, lastRow = -1;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                if (image.Pixel(x, y)[3] > 128) {
                    firstColumn = std::min(firstColumn, x), lastColumn = std::max(lastColumn, x);
                    firstRow = std::min(firstRow, y), lastRow = std::max(lastRow, y);
                }
        float unitsPerPixel =
            design.x / image.width / kReferencePixelsPerUnit;  // units per mask pixel
        float left = -design.x / 2 / kReferencePixelsPerUnit,
              top = design.y / 2 / kReferencePixelsPerUnit;
        return {left + firstColumn * unitsPerPixel, top - (lastRow + 1) * unitsPerPixel,
                (lastColumn - firstColumn + 1) * unitsPerPixel,
                (lastRow - firstRow + 1) * unitsPerPixel};
    }
};

Vec2 Flat(Vec3 point) {
    return point.xy();
}

struct Probe {
    std::string what;
    Vec2 world;
};

class LevelLayout : public ::testing::Test {
protected:
    LevelScene& Open(int level) {
        Handle<LevelScene> controller = world.OpenLevel(level);
        EXPECT_TRUE(controller) << "level " << level;
        return *controller;
    }
    const MaskPicture& MaskOf(const SpritePtr& sprite) {
        auto it = masks.find(sprite->name);
        if (it == masks.end()) {
            it = masks.emplace(sprite->name, MaskPicture{}).first;
            EXPECT_TRUE(it->second.Load(sprite->name)) << sprite->name;
        }
        return it->second;
    }

    LevelWorld world;
    std::map<std::string, MaskPicture> masks;
};

// Each point, and the points kEdgeMargin around it, must be opaque in the case's mask.
TEST_F(LevelLayout, EveryLevelsSpotsLandOnItsCase) {
    int checked = 0;
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        LevelScene& controller = Open(level);
        const LevelRow& row = *FindLevelRow(level);
        ASSERT_NE(controller.mobile, nullptr) << "level " << level;
        // The table's landings are local positions of the landing tool's parent: the tool
        // panel for the glue gun, frames below it for the sticker and the accessory.
        Transform& panel = *controller.panalObjs[2]->GetTransform().Parent();
        Transform& stickerPlace = *controller.panalObjs[4]->GetTransform().Parent();
        Transform& accessoryPlace = *controller.Accessories->GetTransform().Parent();
        EXPECT_EQ(panel.Object().Name(), "ToolPanel");
        EXPECT_TRUE(stickerPlace.IsChildOf(&panel) || &stickerPlace == &panel);
        EXPECT_TRUE(accessoryPlace.IsChildOf(&panel) || &accessoryPlace == &panel);

        std::vector<Probe> probes;
        if (row.accessory) {
            const AccessorySetup& accessory = *row.accessory;
            probes.push_back({"glue spot", Flat(accessory.glueSpot)});
            probes.push_back(
                {"glue-gun landing", panel.TransformPoint(Flat(accessory.glueGunLanding))});
            probes.push_back({"accessory landing",
                              accessoryPlace.TransformPoint(Flat(accessory.accessoryLanding))});
        }
        if (row.sticker) {
            probes.push_back({"sticker hint", Flat(row.sticker->hint)});
            probes.push_back(
                {"sticker landing", stickerPlace.TransformPoint(Flat(row.sticker->landing))});
        }

        // The mask follows the case (SetCase / SetCasePostion copy its place and scale).
        SceneObject* caseObj = controller.mobile.Get();
        int caseIndex = -1;
        for (size_t i = 0; i < controller.PhoneCase.size(); ++i)
            if (controller.PhoneCase[i] == caseObj) caseIndex = static_cast<int>(i);
        ASSERT_GE(caseIndex, 0);
        const MaskPicture& mask = MaskOf(controller.masks[static_cast<size_t>(caseIndex)]);
        Transform& ct = caseObj->GetTransform();
        for (const Probe& probe : probes) {
            for (Vec2 offset : {Vec2{0, 0}, Vec2{kEdgeMargin, 0}, Vec2{-kEdgeMargin, 0},
                                Vec2{0, kEdgeMargin}, Vec2{0, -kEdgeMargin}}) {
                Vec2 local = ct.InverseTransformPoint(probe.world + offset);
                EXPECT_GT(mask.AlphaAt(local), 128)
                    << "level " << level << ": " << probe.what << " (" << probe.world.x << ", "
                    << probe.world.y << ") is off case " << caseIndex;
            }
            ++checked;
        }
    }
    EXPECT_EQ(checked, 21 * 3 + 18 * 2);  // 21 levels glue, 18 levels have a sticker
}

// The sampling itself: the camera of every case is outside its mask, the centre inside.
TEST_F(LevelLayout, MasksLeaveTheCameraOut) {
    LevelScene& controller = Open(1);
    for (size_t i = 0; i < controller.PhoneCase.size(); ++i) {
        const MaskPicture& mask = MaskOf(controller.masks[i]);
        SpriteRenderer* body = controller.PhoneCase[i]->Get<SpriteRenderer>();
        Rect bounds = body->GetSprite()->Bounds();
        EXPECT_GT(mask.AlphaAt({0, 0}), 128) << "case " << i;
        // Every camera sits in the top-left corner, 0.45 units in from both edges.
        EXPECT_EQ(mask.AlphaAt({bounds.x + 0.45f, bounds.y + bounds.h - 0.45f}), 0) << "case " << i;
        EXPECT_EQ(mask.AlphaAt({bounds.x + bounds.w + 0.05f, 0}), 0) << "case " << i;
    }
}

// Least squares over the table, as the builder's comment says; the builder's numbers must
// stay the fit of the table they serve.
TEST_F(LevelLayout, ToolPanelIsTheFitOfTheTablesPairs) {
    LevelScene& controller = Open(1);
    Transform& panel = *controller.panalObjs[2]->GetTransform().Parent();
    Transform& stickerPlace = *controller.panalObjs[4]->GetTransform().Parent();
    Transform& accessoryPlace = *controller.Accessories->GetTransform().Parent();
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
    Vec2 meanLocal{}, meanWorld{};
    for (auto& [local, worldPoint] : gun)
        meanLocal = meanLocal + local, meanWorld = meanWorld + worldPoint;
    meanLocal = meanLocal * (1.0f / gun.size());
    meanWorld = meanWorld * (1.0f / gun.size());
    double covariance = 0, variance = 0;
    for (auto& [local, worldPoint] : gun) {
        covariance += (local.x - meanLocal.x) * (worldPoint.x - meanWorld.x) +
                      (local.y - meanLocal.y) * (worldPoint.y - meanWorld.y);
        variance += (local.x - meanLocal.x) * (local.x - meanLocal.x) +
                    (local.y - meanLocal.y) * (local.y - meanLocal.y);
    }
    float scale = static_cast<float>(covariance / variance);
    Vec2 origin = meanWorld - meanLocal * scale;

    EXPECT_NEAR(panel.LossyScale().x, scale, scale * 0.005f);
    EXPECT_NEAR(panel.LossyScale().y, scale, scale * 0.005f);
    EXPECT_NEAR(panel.Position().x, origin.x, 0.01f);
    EXPECT_NEAR(panel.Position().y, origin.y, 0.01f);

    // The sticker's and the accessory's frames: the panel's scale, shifted by the mean miss
    // (to within 12 reference pixels).
    auto meanMiss = [&](const std::vector<std::pair<Vec2, Vec2>>& pairs, Transform& frame) {
        Vec2 sum{};
        for (auto& [local, worldPoint] : pairs)
            sum = sum + (worldPoint - frame.TransformPoint(local));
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
    LevelScene& controller = Open(3);
    for (size_t i = 0; i < controller.PhoneCase.size(); ++i) {
        SceneObject& phone = *controller.PhoneCase[i];
        auto* body = phone.Get<SpriteRenderer>();
        auto* top = phone.Child(0)->Get<SpriteRenderer>();
        auto* inner = phone.Child(1)->Get<SpriteRenderer>();
        ASSERT_TRUE(body && top && inner) << "case " << i;
        EXPECT_LT(body->SortingOrder(), inner->SortingOrder());
        EXPECT_LT(inner->SortingOrder(), controller.PattranPanal->SortingOrder());
        EXPECT_LT(controller.PattranPanal->SortingOrder(), top->SortingOrder());
        EXPECT_LT(controller.prefab->Get<SpriteRenderer>()->SortingOrder(), top->SortingOrder());
        for (const SpritePtr& layer : {inner->GetSprite(), top->GetSprite(), controller.masks[i]}) {
            EXPECT_FLOAT_EQ(layer->Size().x, body->GetSprite()->Size().x) << layer->name;
            EXPECT_FLOAT_EQ(layer->Size().y, body->GetSprite()->Size().y) << layer->name;
        }
        EXPECT_EQ(phone.GetTransform().Position().x,
                  controller.PattranPanal->GetTransform().Position().x);
        EXPECT_EQ(phone.GetTransform().Position().y,
                  controller.PattranPanal->GetTransform().Position().y);
    }
    EXPECT_EQ(controller.PattranPanal->GetMaskInteraction(), MaskInteraction::VisibleInsideMask);
    EXPECT_EQ(controller.prefab->Get<SpriteRenderer>()->GetMaskInteraction(),
              MaskInteraction::VisibleInsideMask);
    // Below the case: the background layers; above it: the tools.
    for (auto& layer : controller.bgcolor)
        EXPECT_LT(layer->Get<SpriteRenderer>()->SortingOrder(),
                  controller.PhoneCase[0]->Get<SpriteRenderer>()->SortingOrder());
    int caseTop = controller.PhoneCase[0]->Child(0)->Get<SpriteRenderer>()->SortingOrder();
    for (auto& tool : controller.panalObjs) {
        if (auto* renderer = tool->Get<SpriteRenderer>()) {
            EXPECT_GT(renderer->SortingOrder(), caseTop) << tool->Name();
        }
    }
}

// A pattern sheet must cover the case's mask at the scale SetCase gives the preview.
TEST_F(LevelLayout, PatternPreviewCoversTheCase) {
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        const LevelRow& row = *FindLevelRow(level);
        if (row.caseSetup.kind != CaseSetupKind::SetCase) continue;
        LevelScene& controller = Open(level);
        Rect sheet = controller.PattranPanal->WorldBounds();
        int caseIndex = row.caseSetup.caseIndex;
        Rect local = MaskOf(controller.masks[static_cast<size_t>(caseIndex)]).OpaqueBounds();
        Vec2 at = controller.mobile->GetTransform().Position().xy();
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
    LevelArt art = LoadLevelArt(world.engine());
    std::vector<SpritePtr> all;
    for (const CaseArt& caseArt : art.cases)
        all.insert(all.end(), {caseArt.body, caseArt.inner, caseArt.mask, caseArt.top});
    for (auto* list : {&art.patterns, &art.accessories, &art.stickers, &art.paintSpots,
                       &art.glitterOverlays, &art.glitterBottles, &art.cans, &art.backgrounds})
        all.insert(all.end(), list->begin(), list->end());
    all.insert(all.end(), {art.sprayBottle, art.patternTool, art.glueGun, art.glueDrop,
                           art.glueSpot, art.hintGlow, art.progressBack, art.progressFill,
                           art.uperColor, art.shadow, art.background, art.tray, art.uperLace});
    EXPECT_EQ(all.size(), 6u * 4 + 24 + 24 + 20 + 4 + 6 + 6 + 8 + 8 + 13);
    for (const SpritePtr& sprite : all) {
        ASSERT_NE(sprite, nullptr);
        EXPECT_FALSE(sprite->placeholder) << sprite->name;
    }
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

}  // namespace
}  // namespace cs
