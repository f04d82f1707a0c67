// The spray step in the real level scene: level 1 paints, level 2 sprays glitter. The bottle
// is pressed where a player would find it and scrubbed over the case until the step ends;
// then the glue gun and its spot are shown and the progress bar is gone.
#include <gtest/gtest.h>

#include "level/DragScript.h"
#include "level/LevelScene.h"
#include "level/collisionScript.h"
#include "platform/anim/Particles.h"
#include "platform/core/Camera.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/Rect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiImage.h"
#include "scenes/LevelSceneBuilder.h"
#include "testworld/LevelWorld.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

struct Level {
    int number;
    const char* bottle;
    const char* phoneCase;
};

// Rows of the case from the top down, swept side to side, as a player scrubs.
bool ScrubUntilDone(LevelWorld& world, SceneObject& bottle, const Rect& area, int maxRows) {
    const float kRowStep = 0.2f;  // world units between passes
    const int kFramesPerPass = 20;
    for (int row = 0; row < maxRows; ++row) {
        // Rows start at the top and wrap: an area 3.1 high has int(15.5) = 15 rows, so row 15 is
        // at the top again. The area must be at least one row step high, or the remainder would be
        // taken by zero.
        float rowY = area.y + area.h - (row % static_cast<int>(area.h / kRowStep)) * kRowStep;
        bool leftToRight = row % 2 == 0;
        float endX = leftToRight ? area.x + area.w : area.x;
        // Each pass starts where the last one ended, so it slants to the new row while crossing
        // the case.
        world.MoveTo({endX, rowY, 0}, kFramesPerPass);
        // The finished step removes the bottle's drag script in mid-drag, so its absence is the
        // sign to stop.
        if (!bottle.Get<DragScript>()) return true;
    }
    // Running out of rows fails the caller's check instead of scrubbing for ever.
    return false;
}

TEST(SprayLevel, ScrubbingTheBottleOverTheCaseEndsTheStepAndShowsTheGlueGun) {
    const Level levels[] = {{1, "SprayBottle", "PhoneCase0"}, {2, "GlitterBottle", "PhoneCase1"}};
    for (const Level& played : levels) {
        LevelWorld world;
        Handle<LevelScene> level = world.OpenLevel(played.number);
        ASSERT_TRUE(level) << played.number;
        LevelScene& controller = *level;
        SceneObject* bottle = world.Select(std::string("name:") + played.bottle);
        SceneObject* phone = world.Select(std::string("name:") + played.phoneCase);
        ASSERT_NE(bottle, nullptr) << played.number;
        ASSERT_NE(phone, nullptr) << played.number;
        // The bar must be showing and the glue gun hidden beforehand, or the opposite checks at
        // the end would say nothing about the step.
        ASSERT_TRUE(controller.ProgressBar->ActiveInHierarchy()) << played.number;
        ASSERT_FALSE(controller.panalObjs[2]->ActiveSelf()) << played.number;
        auto* paint = bottle->GetInChildren<collisionScript>(true);
        ASSERT_NE(paint, nullptr);
        UiImage* fill = paint->Loading.Get();
        ASSERT_NE(fill, nullptr);
        EXPECT_TRUE(fill->GetTransform().IsChildOf(&controller.ProgressBar->GetTransform()))
            << "the bar the controller shows is the one that fills";
        EXPECT_EQ(fill->FillAmount(), 0);

        ASSERT_TRUE(world.Press(std::string("name:") + played.bottle)) << played.number;
        // The enabled spray collider shows that the press reached the bottle. Without it the scrub
        // would run through all 200 rows for nothing.
        ASSERT_TRUE(bottle->Get<DragScript>()->ColliderCircle->Enabled())
            << "pressed " << played.number;
        Rect area = phone->Get<SpriteRenderer>()->WorldBounds();
        EXPECT_TRUE(ScrubUntilDone(world, *bottle, area, 200)) << "level " << played.number;
        world.Release();
        world.Seconds(1.1);

        // Each spot adds 0.01 to the fill and the step ends above 0.8, so it takes 81 spots to get
        // here.
        EXPECT_GT(fill->FillAmount(), collisionScript::kDoneAbove) << played.number;
        EXPECT_TRUE(controller.panalObjs[2]->ActiveInHierarchy())
            << "glue gun, level " << played.number;
        EXPECT_TRUE(controller.Steps[0]->ActiveInHierarchy())
            << "glue spot, level " << played.number;
        EXPECT_FALSE(controller.ProgressBar->ActiveSelf()) << played.number;
        // A screen x below 0 lies past the left edge.
        EXPECT_LT(Camera::Main().WorldToScreen(bottle->GetTransform().Position()).x, 0)
            << "the bottle has left the screen, level " << played.number;
        // The message is built only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(world.Errors().empty()) << played.number << ": " << world.Errors().front();
    }
}

TEST(SprayLevel, GlitterLevelsArmTheBottleWithTheLevelsParticlesAndPicture) {
    LevelWorld world;
    LevelScene& controller = *world.OpenLevel(8);  // glitter 1 on case 1
    auto* drag = controller.panalObjs[5]->Get<DragScript>();
    ASSERT_NE(drag, nullptr);
    // Index 1 picks both the particles and the picture for this level. Comparing pointers shows
    // that the bottle drives the level's own particle system, the one the press below must start.
    EXPECT_EQ(drag->ps, controller.ParticalsSpray[1]->Get<ParticleSystem>());
    EXPECT_EQ(controller.panalObjs[5]->Get<SpriteRenderer>()->GetSprite(), controller.BotolImg[1]);
    EXPECT_FALSE(drag->ps->IsEmitting()) << "shown, but quiet until pressed";
    ASSERT_TRUE(world.Press("name:GlitterBottle"));
    EXPECT_TRUE(drag->ps->IsEmitting());
}

}  // namespace
}  // namespace cs
