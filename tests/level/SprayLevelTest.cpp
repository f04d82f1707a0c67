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
bool ScrubUntilDone(LevelWorld& w, SceneObject& bottle, const Rect& area, int maxRows) {
    const float kRowStep = 0.2f;  // world units between passes
    const int kFramesPerPass = 20;
    for (int row = 0; row < maxRows; ++row) {
        float y = area.y + area.h - (row % static_cast<int>(area.h / kRowStep)) * kRowStep;
        bool leftToRight = row % 2 == 0;
        float x = leftToRight ? area.x + area.w : area.x;
        w.MoveTo({x, y, 0}, kFramesPerPass);
        if (!bottle.Get<DragScript>()) return true;
    }
    return false;
}

TEST(SprayLevel, ScrubbingTheBottleOverTheCaseEndsTheStepAndShowsTheGlueGun) {
    const Level levels[] = {{1, "SprayBottle", "PhoneCase0"}, {2, "GlitterBottle", "PhoneCase1"}};
    for (const Level& l : levels) {
        LevelWorld w;
        Handle<LevelScene> level = w.OpenLevel(l.number);
        ASSERT_TRUE(level) << l.number;
        LevelScene& s = *level;
        SceneObject* bottle = w.Select(std::string("name:") + l.bottle);
        SceneObject* phone = w.Select(std::string("name:") + l.phoneCase);
        ASSERT_NE(bottle, nullptr) << l.number;
        ASSERT_NE(phone, nullptr) << l.number;
        ASSERT_TRUE(s.ProgressBar->ActiveInHierarchy()) << l.number;
        ASSERT_FALSE(s.panalObjs[2]->ActiveSelf()) << l.number;
        auto* paint = bottle->GetInChildren<collisionScript>(true);
        ASSERT_NE(paint, nullptr);
        UiImage* fill = paint->Loading.Get();
        ASSERT_NE(fill, nullptr);
        EXPECT_TRUE(fill->GetTransform().IsChildOf(&s.ProgressBar->GetTransform()))
            << "the bar the controller shows is the one that fills";
        EXPECT_EQ(fill->FillAmount(), 0);

        ASSERT_TRUE(w.Press(std::string("name:") + l.bottle)) << l.number;
        ASSERT_TRUE(bottle->Get<DragScript>()->ColliderCircle->Enabled()) << "pressed " << l.number;
        Rect area = phone->Get<SpriteRenderer>()->WorldBounds();
        EXPECT_TRUE(ScrubUntilDone(w, *bottle, area, 200)) << "level " << l.number;
        w.Release();
        w.Seconds(1.1);

        EXPECT_GT(fill->FillAmount(), collisionScript::kDoneAbove) << l.number;
        EXPECT_TRUE(s.panalObjs[2]->ActiveInHierarchy()) << "glue gun, level " << l.number;
        EXPECT_TRUE(s.Steps[0]->ActiveInHierarchy()) << "glue spot, level " << l.number;
        EXPECT_FALSE(s.ProgressBar->ActiveSelf()) << l.number;
        EXPECT_LT(Camera::Main().WorldToScreen(bottle->GetTransform().Position()).x, 0)
            << "the bottle has left the screen, level " << l.number;
        EXPECT_TRUE(w.Errors().empty()) << l.number << ": " << w.Errors().front();
    }
}

TEST(SprayLevel, GlitterLevelsArmTheBottleWithTheLevelsParticlesAndPicture) {
    LevelWorld w;
    LevelScene& s = *w.OpenLevel(8);  // glitter 1 on case 1
    auto* drag = s.panalObjs[5]->Get<DragScript>();
    ASSERT_NE(drag, nullptr);
    EXPECT_EQ(drag->ps, s.ParticalsSpray[1]->Get<ParticleSystem>());
    EXPECT_EQ(s.panalObjs[5]->Get<SpriteRenderer>()->sprite, s.BotolImg[1]);
    EXPECT_FALSE(drag->ps->IsEmitting()) << "shown, but quiet until pressed";
    ASSERT_TRUE(w.Press("name:GlitterBottle"));
    EXPECT_TRUE(drag->ps->IsEmitting());
}

}  // namespace
}  // namespace cs
