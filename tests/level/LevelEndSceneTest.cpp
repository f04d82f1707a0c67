// The real "LevelScene" from the end of the glue step: the accessory dragged onto its hint,
// then (level 2) the sticker onto its hint, ends the level with the celebration and, 1.5 s
// later, the reward panel whose continue button leaves the level.
#include <gtest/gtest.h>

#include "level/LevelAccessories.h"
#include "level/LevelScene.h"
#include "level/StikerLevel.h"
#include "menus/loadingScene.h"
#include "platform/anim/Particles.h"
#include "testworld/LevelWorld.h"

namespace cs {
namespace {

// Plays the end of a level in the built scene, starting from the state the glue step leaves
// behind. The constructor opens the level, EndGlueStep brings in the accessory, and Drag carries a
// tool to its hint and lets go. Level 2 goes through the sticker step before the celebration,
// while level 1 goes straight to it. The order matters: a tool can be dragged only after its
// entrance has had time to finish.
struct LevelEnd {
    LevelWorld world;
    LevelScene* controller = nullptr;

    explicit LevelEnd(int level) {
        // The continue button leads to the Loading scene, so an empty one is registered for it to
        // open.
        world.RegisterEmptyScenes({"Loading"});
        // Stored before the level is opened, so the value is there while the scene starts up.
        world.store().SetInt("UserFlowCanged", 2);
        controller = world.OpenLevel(level).Get();
    }

    // What the glue gun does when it leaves (the glue spot was shown by the earlier step).
    void EndGlueStep() {
        controller->Steps[0]->SetActive(true);
        controller->LevelFun3();
        controller->AccessoriesIndicator->SetActive(true);
        controller->Accessories->SetActive(true);
        world.Seconds(2.0);  // the slide-in
    }

    void Drag(SceneObject* tool, SceneObject* onto) {
        // The target's position is read at the time of the call, and the finger is lifted at the
        // end of the path.
        world.DragObject(*tool, {onto->GetTransform().Position()}, true, 30);
    }
};

TEST(LevelEndScene, Level2AccessoryThenStickerEndTheLevel) {
    LevelEnd play(2);
    ASSERT_NE(play.controller, nullptr);
    LevelScene& controller = *play.controller;
    ASSERT_TRUE(controller.IsStiker);
    SceneObject* accessory = controller.panalObjs[3].Get();
    SceneObject* sticker = controller.panalObjs[4].Get();
    // Two controller fields refer to one object, so fading in the panel is also what makes the
    // accessory visible.
    EXPECT_EQ(accessory, controller.Accessories) << "the accessory panel is the accessory";
    EXPECT_EQ(accessory->Name(), "AccessoryPanel");

    play.EndGlueStep();
    EXPECT_GT(accessory->Get<SpriteRenderer>()->GetColor().a, 1) << "LevelFun3 showed it";
    play.Drag(accessory, controller.AccessoriesIndicator.Get());
    auto* acc = accessory->Get<LevelAccessories>();
    ASSERT_TRUE(acc->Landed());
    play.world.Seconds(0.7);
    Vec3 placed = accessory->GetTransform().Position();
    Vec3 glue = controller.Steps[0]->GetTransform().Position();
    EXPECT_NEAR(placed.x, glue.x, 0.1f) << "the table's landing falls on the glue spot";
    EXPECT_NEAR(placed.y, glue.y, 0.1f);
    EXPECT_TRUE(sticker->ActiveInHierarchy()) << "the sticker step began";
    EXPECT_GT(sticker->Get<SpriteRenderer>()->GetColor().a, 1) << "LevelStiker faded it in";
    // With a sticker still to place, landing the accessory must not set off the celebration.
    EXPECT_FALSE(controller.Particals->ActiveSelf());

    play.world.Seconds(0.5);  // its entrance
    play.Drag(sticker, controller.StikerInd.Get());
    ASSERT_TRUE(sticker->Get<StikerLevel>()->Landed());
    play.world.Seconds(0.6);
    EXPECT_TRUE(controller.Particals->ActiveSelf()) << "playPartical ran";
    EXPECT_GT(controller.Particals->Get<ParticleSystem>()->ParticleCount(), 0) << "confetti";
    // Both decorations become children of the case, so they move with it from here on.
    EXPECT_EQ(accessory->Parent(), controller.mobile) << "the decorations ride on the case";
    EXPECT_EQ(sticker->Parent(), controller.mobile);
    EXPECT_NEAR(sticker->GetTransform().Position().x,
                controller.StikerInd->GetTransform().Position().x, 0.1f);
    EXPECT_FALSE(controller.RewardPanal->ActiveSelf());
    // The reward panel is still hidden 0.6 s after the sticker's landing and must be up by 2.1 s,
    // which leaves room for the 1.5 s delay after the celebration starts.
    play.world.Seconds(1.5);
    EXPECT_TRUE(controller.RewardPanal->ActiveInHierarchy());
    EXPECT_EQ(play.world.store().GetInt("LevelEnd2"), 1);

    ASSERT_TRUE(play.world.Tap("op:Next"));
    play.world.Frames(2);
    // Continuing from level 2 stores 3 as the next level and names LevelCut as the scene to load
    // after Loading.
    EXPECT_EQ(play.world.store().GetInt("LevelNumber"), 3);
    EXPECT_EQ(loadingScene::sceneToBeLoad, "LevelCut");
    EXPECT_TRUE(play.world.Errors().empty()) << play.world.Errors().front();
}

TEST(LevelEndScene, Level1AccessoryEndsTheLevel) {
    LevelEnd play(1);
    ASSERT_NE(play.controller, nullptr);
    LevelScene& controller = *play.controller;
    ASSERT_FALSE(controller.IsStiker);
    play.EndGlueStep();
    play.Drag(controller.Accessories.Get(), controller.AccessoriesIndicator.Get());
    play.world.Seconds(0.7);
    EXPECT_TRUE(controller.Particals->ActiveSelf()) << "playPartical ran";
    // Level 1 has no sticker, so the same landing that starts the sticker step in level 2 ends the
    // level here.
    EXPECT_FALSE(controller.panalObjs[4]->ActiveSelf()) << "no sticker step";
    EXPECT_EQ(controller.Accessories->Parent(), controller.mobile);
    play.world.Seconds(1.5);
    EXPECT_TRUE(controller.RewardPanal->ActiveInHierarchy());
    EXPECT_EQ(play.world.store().GetInt("LevelEnd1"), 1);
    EXPECT_TRUE(play.world.Errors().empty()) << play.world.Errors().front();
}

}  // namespace
}  // namespace cs
