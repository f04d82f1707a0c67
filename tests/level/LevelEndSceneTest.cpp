// The real "LevelScene" from the end of the glue step: the accessory dragged onto its hint,
// then (level 2) the sticker onto its hint, ends the level with the celebration and, 1.5 s
// later, the reward panel whose continue button leaves the level.
#include <gtest/gtest.h>

#include "level/LevelAccessories.h"
#include "level/LevelScene.h"
#include "level/StikerLevel.h"
#include "platform/anim/Particles.h"
#include "state/loadingScene.h"
#include "testworld/LevelWorld.h"

namespace cs {
namespace {

struct LevelEnd {
    LevelWorld w;
    LevelScene* s = nullptr;

    explicit LevelEnd(int level) {
        w.RegisterEmptyScenes({"Loading"});
        w.store().SetInt("UserFlowCanged", 2);
        s = w.OpenLevel(level).Get();
    }

    // What the glue gun does when it leaves (the glue spot was shown by the earlier step).
    void EndGlueStep() {
        s->Steps[0]->SetActive(true);
        s->LevelFun3();
        s->AccessoriesIndicator->SetActive(true);
        s->Accessories->SetActive(true);
        w.Seconds(2.0);  // the slide-in
    }

    void Drag(SceneObject* tool, SceneObject* onto) {
        w.DragObject(*tool, {onto->GetTransform().Position()}, true, 30);
    }
};

TEST(LevelEndScene, Level2AccessoryThenStickerEndTheLevel) {
    LevelEnd l(2);
    ASSERT_NE(l.s, nullptr);
    LevelScene& s = *l.s;
    ASSERT_TRUE(s.IsStiker);
    SceneObject* accessory = s.panalObjs[3].Get();
    SceneObject* sticker = s.panalObjs[4].Get();
    EXPECT_EQ(accessory, s.Accessories) << "the accessory panel is the accessory";
    EXPECT_EQ(accessory->Name(), "AccessoryPanel");

    l.EndGlueStep();
    EXPECT_GT(accessory->Get<SpriteRenderer>()->color.a, 1) << "LevelFun3 showed it";
    l.Drag(accessory, s.AccessoriesIndicator.Get());
    auto* acc = accessory->Get<LevelAccessories>();
    ASSERT_TRUE(acc->Landed());
    l.w.Seconds(0.7);
    Vec3 placed = accessory->GetTransform().Position();
    Vec3 glue = s.Steps[0]->GetTransform().Position();
    EXPECT_NEAR(placed.x, glue.x, 0.1f) << "the table's landing falls on the glue spot";
    EXPECT_NEAR(placed.y, glue.y, 0.1f);
    EXPECT_TRUE(sticker->ActiveInHierarchy()) << "the sticker step began";
    EXPECT_GT(sticker->Get<SpriteRenderer>()->color.a, 1) << "LevelStiker faded it in";
    EXPECT_FALSE(s.Particals->ActiveSelf());

    l.w.Seconds(0.5);  // its entrance
    l.Drag(sticker, s.StikerInd.Get());
    ASSERT_TRUE(sticker->Get<StikerLevel>()->Landed());
    l.w.Seconds(0.6);
    EXPECT_TRUE(s.Particals->ActiveSelf()) << "playPartical ran";
    EXPECT_GT(s.Particals->Get<ParticleSystem>()->ParticleCount(), 0) << "confetti";
    EXPECT_EQ(accessory->Parent(), s.mobile) << "the decorations ride on the case";
    EXPECT_EQ(sticker->Parent(), s.mobile);
    EXPECT_NEAR(sticker->GetTransform().Position().x, s.StikerInd->GetTransform().Position().x,
                0.1f);
    EXPECT_FALSE(s.RewardPanal->ActiveSelf());
    l.w.Seconds(1.5);
    EXPECT_TRUE(s.RewardPanal->ActiveInHierarchy());
    EXPECT_EQ(l.w.store().GetInt("LevelEnd2"), 1);

    ASSERT_TRUE(l.w.Tap("op:Next"));
    l.w.Frames(2);
    EXPECT_EQ(l.w.store().GetInt("LevelNumber"), 3);
    EXPECT_EQ(loadingScene::sceneToBeLoad, "LevelCut");
    EXPECT_TRUE(l.w.Errors().empty()) << l.w.Errors().front();
}

TEST(LevelEndScene, Level1AccessoryEndsTheLevel) {
    LevelEnd l(1);
    ASSERT_NE(l.s, nullptr);
    LevelScene& s = *l.s;
    ASSERT_FALSE(s.IsStiker);
    l.EndGlueStep();
    l.Drag(s.Accessories.Get(), s.AccessoriesIndicator.Get());
    l.w.Seconds(0.7);
    EXPECT_TRUE(s.Particals->ActiveSelf()) << "playPartical ran";
    EXPECT_FALSE(s.panalObjs[4]->ActiveSelf()) << "no sticker step";
    EXPECT_EQ(s.Accessories->Parent(), s.mobile);
    l.w.Seconds(1.5);
    EXPECT_TRUE(s.RewardPanal->ActiveInHierarchy());
    EXPECT_EQ(l.w.store().GetInt("LevelEnd1"), 1);
    EXPECT_TRUE(l.w.Errors().empty()) << l.w.Errors().front();
}

}  // namespace
}  // namespace cs
