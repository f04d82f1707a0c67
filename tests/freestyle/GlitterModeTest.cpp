// The glitter mode of the real "freeStyleGameplay" scene: the shaker lights the glitter over
// the shown case with the chosen glitter and leaves twinkles, the glitter stays through Next
// while its cells stop taking contacts, every choice hands the shaker a glitter of its own, a
// press on the shaker's cap takes the shaker, and the cells cover each case's face under its
// camera.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "freestyle/FreeStyle.h"
#include "freestyle/FreeStyleRig.h"
#include "level/DragGlitters.h"
#include "level/GliterBehave.h"
#include "level/GliterClick.h"
#include "platform/anim/Particles.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MaskInteraction.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/freestyle/FreeStyleScene.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

struct Glittering {
    TestWorld world;
    FreeStyle* controller = nullptr;
    SceneObject* shaker = nullptr;
    SceneObject* nozzle = nullptr;

    explicit Glittering(int caseNumber) {
        OpenFreeStyleScene(world, RegisterFreeStyleScene, "freeStyleGameplay", caseNumber,
                           FreeStyle::kGlitterMode);
        world.Seconds(FreeStyle::kFirstGlitterToolDelay + 0.1);
        controller = world.engine().FindBehaviour<FreeStyle>();
        shaker = world.Select("name:GlitterBottle");
        nozzle = shaker ? shaker->FindChild("Nozzle") : nullptr;
    }
    bool Ready() const { return controller && shaker && shaker->ActiveSelf() && nozzle; }
    SceneObject& Case() { return *controller->Cases[static_cast<size_t>(controller->CaseShown())]; }
    std::vector<SceneObject*> Cells() {
        std::vector<SceneObject*> cells;
        if (SceneObject* holder = Case().FindChild("GlitterCells"))
            for (Transform* child : holder->GetTransform().Children())
                cells.push_back(&child->Object());
        return cells;
    }
    // Shakes across the shown case at the height of its centre, the nozzle running from
    // edge to edge, then lets go and waits for the cells' fades and the shaker's way home.
    void ShakeAcrossTheCase() {
        const Rect face = Case().Get<SpriteRenderer>()->WorldBounds();
        const Vec3 toNozzle = nozzle->GetTransform().Position() - shaker->GetTransform().Position();
        const float y = face.y + face.h / 2;
        world.DragObject(*shaker,
                         {Vec3{face.x, y, 0} - toNozzle, Vec3{face.x + face.w, y, 0} - toNozzle},
                         true, 30);
        world.Seconds(DragGlitters::kReturnTime + DragGlitters::kStraightenTime + 0.1);
    }
    GliterClick& Choice(int k) {
        return *world.Select("name:GlitterChoice" + std::to_string(k))->Get<GliterClick>();
    }
};

TEST(FreeStyleGlitter, ShakingLightsTheCaseWithTheChosenGlitterWhichStaysAfterNext) {
    Glittering play(2);
    ASSERT_TRUE(play.Ready());
    const std::vector<SceneObject*> cells = play.Cells();
    ASSERT_FALSE(cells.empty());
    for (SceneObject* cell : cells)
        EXPECT_EQ(cell->Get<SpriteRenderer>()->GetColor().a, 0) << "clear until shaken";
    EXPECT_FALSE(play.world.Select("name:NextGlitter")) << "Next comes with the first shake";

    play.ShakeAcrossTheCase();
    const SpritePtr first = play.Choice(0).PrefabImg;
    std::vector<SceneObject*> lit;
    for (SceneObject* cell : cells)
        if (cell->Name() == GliterBehave::kShownName) lit.push_back(cell);
    ASSERT_FALSE(lit.empty());
    EXPECT_LT(lit.size(), cells.size()) << "one stroke lights a band, not the whole case";
    for (SceneObject* cell : lit) {
        EXPECT_EQ(cell->Get<SpriteRenderer>()->GetSprite(), first);
        EXPECT_FLOAT_EQ(cell->Get<SpriteRenderer>()->GetColor().a, 1);
    }
    SceneObject* twinkles = play.world.Select("name:GlitterTwinkles");
    ASSERT_NE(twinkles, nullptr);
    EXPECT_GT(twinkles->GetTransform().ChildCount(), 0);
    ASSERT_NE(play.world.Select("name:NextGlitter"), nullptr);

    ASSERT_TRUE(play.world.Tap("name:Glitter3"));
    const SpritePtr chosen = play.Choice(3).PrefabImg;
    ASSERT_NE(chosen, first);
    play.ShakeAcrossTheCase();
    for (SceneObject* cell : lit) EXPECT_EQ(cell->Get<SpriteRenderer>()->GetSprite(), chosen);

    ASSERT_TRUE(play.world.Tap("name:NextGlitter"));
    EXPECT_FALSE(play.shaker->ActiveSelf());
    EXPECT_EQ(play.world.EventCount(DragGlitters::kEndEvent), 1);
    for (SceneObject* cell : cells) EXPECT_FALSE(cell->Get<BoxCollider>()->Enabled());
    for (SceneObject* cell : lit) {
        EXPECT_TRUE(cell->ActiveInHierarchy()) << "the glitter stays for the accessories";
        EXPECT_FLOAT_EQ(cell->Get<SpriteRenderer>()->GetColor().a, 1);
    }
    EXPECT_TRUE(play.world.Errors().empty()) << play.world.Errors().front();
}

TEST(FreeStyleGlitter, EveryChoiceHandsTheShakerAGlitterOfItsOwn) {
    Glittering play(0);
    ASSERT_TRUE(play.Ready());
    std::set<const Sprite*> bottles, glitters;
    for (int k = 0; k < 6; ++k) {
        ASSERT_TRUE(play.world.Tap("name:Glitter" + std::to_string(k))) << "glitter " << k;
        bottles.insert(play.shaker->Get<SpriteRenderer>()->GetSprite().get());
        glitters.insert(play.nozzle->Get<GliterBehave>()->Pic.get());
        std::vector<std::string> shown;
        for (Transform* child : play.nozzle->GetTransform().Children())
            if (child->Object().Get<ParticleSystem>() && child->Object().ActiveSelf())
                shown.push_back(child->Object().Name());
        EXPECT_EQ(shown, std::vector<std::string>{"GlitterParticles" + std::to_string(k)});
        EXPECT_EQ(play.shaker->Get<DragGlitters>()->ps.Get(),
                  play.nozzle->FindChild(shown.empty() ? "" : shown[0])->Get<ParticleSystem>());
    }
    EXPECT_EQ(bottles.size(), 6u);
    EXPECT_EQ(glitters.size(), 6u);
    EXPECT_TRUE(play.world.Errors().empty()) << play.world.Errors().front();
}

TEST(FreeStyleGlitter, APressOnTheCapTakesTheShakerNotItsSprayCollider) {
    Glittering play(1);
    ASSERT_TRUE(play.Ready());
    const Rect body = play.shaker->Get<SpriteRenderer>()->WorldBounds();
    const Vec3 nozzleAt = play.nozzle->GetTransform().Position();
    const Vec3 cap{nozzleAt.x, body.y + body.h - 0.05f, 0};
    const float reach =
        play.nozzle->Get<CircleCollider>()->Radius() * play.nozzle->GetTransform().LossyScale().x;
    ASSERT_LT(std::hypot(cap.x - nozzleAt.x, cap.y - nozzleAt.y), reach)
        << "the cap lies inside the spray collider";
    EXPECT_EQ(play.world.engine().System<PhysicsWorld>().TopmostAt(cap.xy()), play.shaker);
    play.world.PressAt(cap);
    EXPECT_TRUE(play.shaker->Get<DragGlitters>()->Held());
    play.world.Release();
}

class FreeStyleGlitterCells : public ::testing::TestWithParam<int> {};

// Every point of the face (the case's picture less a thin rim) lies well inside some cell's
// glitter heap, so a fully shaken case shows no bare patches; the heaps are trimmed to the
// case's outline and drawn under its camera.
TEST_P(FreeStyleGlitterCells, CoverTheFaceUnderTheCamera) {
    Glittering play(GetParam());
    ASSERT_TRUE(play.Ready());
    ASSERT_EQ(play.controller->CaseShown(), GetParam());
    const std::vector<SceneObject*> cells = play.Cells();
    ASSERT_FALSE(cells.empty());
    const int cameraOrder = play.Case().Child(0)->Get<SpriteRenderer>()->SortingOrder();
    for (SceneObject* cell : cells) {
        const auto& heap = *cell->Get<SpriteRenderer>();
        EXPECT_LT(heap.SortingOrder(), cameraOrder);
        EXPECT_EQ(heap.GetMaskInteraction(), MaskInteraction::VisibleInsideMask);
        EXPECT_TRUE(cell->CompareTag(GliterBehave::kCellTag));
    }
    const Rect face = play.Case().Get<SpriteRenderer>()->WorldBounds();
    const float rim = 0.04f * face.w;
    int bare = 0;
    for (int i = 0; i <= 20; ++i)
        for (int j = 0; j <= 40; ++j) {
            const float x = face.x + rim + (face.w - 2 * rim) * i / 20.0f;
            const float y = face.y + rim + (face.h - 2 * rim) * j / 40.0f;
            bool covered = false;
            for (SceneObject* cell : cells) {
                const Rect heap = cell->Get<SpriteRenderer>()->WorldBounds();
                const float cx = heap.x + heap.w / 2, cy = heap.y + heap.h / 2;
                // within 0.85 of the heap's radius: its solid part or the thick of its rim
                if (std::hypot(x - cx, y - cy) < 0.85f * 0.46f * heap.w) covered = true;
            }
            if (!covered) ++bare;
        }
    EXPECT_EQ(bare, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, FreeStyleGlitterCells, ::testing::Values(0, 1, 2, 3, 4, 5));

}  // namespace
}  // namespace cs
