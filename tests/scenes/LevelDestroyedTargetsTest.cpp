// Destroying what the level still refers to is safe in the real level scene: a tool, the
// reward panel, the accessory or the sticker destroyed before the step that uses it leaves an
// error naming the field where the game reaches for it, and the level runs on; loading another
// scene while the level's delayed calls, routines and tweens are pending ends them with the
// scene, and nothing of the old scene is reached afterwards.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "level/LevelAccessories.h"
#include "level/LevelGlueGun.h"
#include "level/LevelScene.h"
#include "platform/core/SceneObject.h"
#include "scenes/LevelSceneBuilder.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

constexpr double kRunOn = 3.0;  // seconds the level keeps running after the step

LevelScene& Open(TestWorld& world, int level) {
    RegisterLevelScene(world.engine());
    world.store().SetInt("LevelNumber", level);
    world.engine().Scenes().Load("LevelScene");
    world.Frames(2);
    EXPECT_TRUE(LevelScene::instance);
    return *LevelScene::instance;
}

void DestroyNow(TestWorld& world, const Handle<SceneObject>& object) {
    ASSERT_TRUE(object);
    world.engine().Destroy(object.Get());
    world.Frames(1);
    ASSERT_FALSE(object);
}

std::string Logged(const TestWorld& world) {
    std::string all;
    for (auto& error : world.Errors()) all += error + "\n";
    return all;
}

void ExpectLogged(const TestWorld& world, const std::string& error) {
    EXPECT_NE(Logged(world).find(error), std::string::npos) << "wanted: " << error << "\ngot:\n"
                                                            << Logged(world);
}

// Drags the sheet of a pattern level onto its case and lets go.
void ApplyPattern(TestWorld& world, LevelScene& controller) {
    ASSERT_TRUE(world.Press("name:PatternTool"));
    world.MoveTo(controller.mobile->GetTransform().Position(), 36);
    world.Release();
}

struct GoneTool {
    const char* name;
    int level;
    int tool;                                           // panalObjs index destroyed
    std::function<void(TestWorld&, LevelScene&)> step;  // the step that reaches for it
    const char* error;                                  // empty: the level forgives it
};

const GoneTool kGoneTools[] = {
    {"GlueGunAfterTheGlitter", 8, 2,
     [](TestWorld&, LevelScene& controller) { controller.LevelFun2(2); },
     "LevelScene.LevelFun2 on 'LevelController': panalObjs[2] is gone"},
    // Levels 1 and 2 go on as if nothing were missing after their bottle.
    {"GlueGunAfterThePaintOfLevel1", 1, 2,
     [](TestWorld&, LevelScene& controller) { controller.LevelFun2(2); }, ""},
    {"StickerAfterTheGlitter", 15, 4,
     [](TestWorld&, LevelScene& controller) { controller.LevelFun2(2); },
     "LevelScene.LevelFun2 on 'LevelController': panalObjs[4] is gone"},
    {"GlueGunTheSheetShows", 3, 2, ApplyPattern, "PattrenLevel on 'PatternTool': GlueGun is gone"},
    {"GlueGunLevel22HidesAfterItsPattern", 22, 2,
     [](TestWorld&, LevelScene& controller) { controller.LevelFun2(3); },
     "LevelScene.LevelFun2 on 'LevelController': panalObjs[2] is gone"},
    {"AccessoryTheGlueGunHandsOverTo", 3, 3,
     [](TestWorld&, LevelScene& controller) {
         controller.panalObjs[2]->SetActive(true);
         controller.panalObjs[2]->Get<LevelGlueGun>()->NextAccestriShowAfterAdsCalling();
     },
     "LevelGlueGun on 'GlueGun': Accessories is gone"},
};

class DestroyedTool : public ::testing::TestWithParam<GoneTool> {};

TEST_P(DestroyedTool, TheStepThatReachesForItNamesItAndTheLevelRunsOn) {
    const GoneTool& testCase = GetParam();
    TestWorld world;
    LevelScene& controller = Open(world, testCase.level);
    DestroyNow(world, controller.panalObjs[static_cast<size_t>(testCase.tool)]);
    ASSERT_TRUE(world.Errors().empty()) << world.Errors().front();

    testCase.step(world, controller);
    world.Seconds(kRunOn);

    if (*testCase.error == '\0') {
        EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
        EXPECT_FALSE(controller.Steps[0]->ActiveSelf())
            << "the rest of the level's list was dropped";
    } else {
        ExpectLogged(world, testCase.error);
    }
    EXPECT_TRUE(LevelScene::instance);
}

INSTANTIATE_TEST_SUITE_P(Tools, DestroyedTool, ::testing::ValuesIn(kGoneTools),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DestroyedTarget, RewardPanelGoneBeforeItsDelayedOpening) {
    TestWorld world;
    LevelScene& controller = Open(world, 2);
    controller.CoinPanal->SetActive(false);
    controller.playPartical();
    world.Frames(1);
    DestroyNow(world, controller.RewardPanal);

    world.Seconds(kRunOn);
    ExpectLogged(world, "LevelScene.playPartical on 'LevelController': RewardPanal is gone");
    EXPECT_TRUE(controller.CoinPanal->ActiveSelf()) << "the rest of the opening still ran";
    EXPECT_EQ(world.store().GetInt("LevelEnd2"), 1);
}

// The accessory of level 2 lands while its sticker, which it would show next, is gone.
TEST(DestroyedTarget, StickerGoneBeforeTheAccessoryShowsIt) {
    TestWorld world;
    LevelScene& controller = Open(world, 2);
    controller.Accessories->SetActive(true);
    world.Seconds(2);  // the accessory slides in
    DestroyNow(world, controller.panalObjs[4]);

    LevelAccessories::collided = true;  // it has touched the phone
    controller.Accessories->Get<LevelAccessories>()->CallUpOnTriggerFun();
    world.Seconds(kRunOn);

    EXPECT_TRUE(controller.Accessories->Get<LevelAccessories>()->Landed());
    ExpectLogged(world, "LevelScene.LevelStiker on 'LevelController': panalObjs[4] is gone");
    ExpectLogged(world, "LevelAccessories on 'AccessoryPanel': Stickers is gone");
}

// The sticker lands while the placed accessory, which it leaves on the phone, is gone; the
// celebration and the reward panel still come.
TEST(DestroyedTarget, AccessoryGoneBeforeTheStickerLands) {
    TestWorld world;
    LevelScene& controller = Open(world, 2);
    controller.panalObjs[4]->SetActive(true);
    world.Seconds(1);  // the sticker's entrance
    DestroyNow(world, controller.Accessories);

    ASSERT_TRUE(world.Press("name:StickerPanel"));
    world.MoveTo(controller.StikerInd->GetTransform().Position(), 36);
    world.Release();
    world.Seconds(kRunOn);

    ExpectLogged(world, "StikerLevel on 'StickerPanel': accessories is gone");
    ExpectLogged(world, "LevelScene.playPartical on 'LevelController': accessory is gone");
    EXPECT_TRUE(controller.RewardPanal->ActiveSelf());
    EXPECT_EQ(world.store().GetInt("LevelEnd2"), 1);
}

// A level with its start-up banner calls, the bottle's unlock, a spray under the finger, layer
// fades, the reward panel's routine and the glue gun's entrance all pending.
void StartEverything(TestWorld& world, LevelScene& controller) {
    ASSERT_TRUE(world.Press("name:SprayBottle"));
    world.MoveTo(controller.mobile->GetTransform().Position(), 10);
    controller.LevelFun2(2);
    controller.playPartical();
    world.Frames(1);
}

TEST(SceneChange, EndsEverythingTheLevelLeftPending) {
    TestWorld world;
    LevelScene& controller = Open(world, 1);
    world.engine().Scenes().Register("Elsewhere",
                                     [](Engine& engine) { engine.CreateObject("Elsewhere"); });
    StartEverything(world, controller);
    Handle<SceneObject> controllerObject(&controller.Object());

    world.engine().Scenes().Load("Elsewhere");
    world.Seconds(kRunOn);
    world.Release();
    world.Seconds(1);

    EXPECT_EQ(world.engine().Scenes().ActiveName(), "Elsewhere");
    EXPECT_TRUE(controllerObject.Gone());
    EXPECT_FALSE(LevelScene::instance);
    EXPECT_EQ(world.store().GetInt("LevelEnd1"), 0) << "the reward panel's routine ended with it";
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

TEST(SceneChange, TheNextLevelOpensOverAPendingOne) {
    TestWorld world;
    LevelScene& controller = Open(world, 1);
    StartEverything(world, controller);

    controller.LoadNextScene();
    world.Seconds(kRunOn);
    world.Release();
    world.Seconds(1);

    ASSERT_TRUE(LevelScene::instance);
    EXPECT_EQ(LevelScene::instance->LvlNumber, 2);
    EXPECT_EQ(world.store().GetInt("LevelEnd1"), 0);
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

}  // namespace
}  // namespace cs
