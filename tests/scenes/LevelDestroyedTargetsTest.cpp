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

LevelScene& Open(TestWorld& w, int level) {
    RegisterLevelScene(w.engine());
    w.store().SetInt("LevelNumber", level);
    w.engine().Scenes().Load("LevelScene");
    w.Frames(2);
    EXPECT_TRUE(LevelScene::instance);
    return *LevelScene::instance;
}

void DestroyNow(TestWorld& w, const Handle<SceneObject>& o) {
    ASSERT_TRUE(o);
    w.engine().Destroy(o.Get());
    w.Frames(1);
    ASSERT_FALSE(o);
}

std::string Logged(const TestWorld& w) {
    std::string all;
    for (auto& e : w.Errors()) all += e + "\n";
    return all;
}

void ExpectLogged(const TestWorld& w, const std::string& error) {
    EXPECT_NE(Logged(w).find(error), std::string::npos) << "wanted: " << error << "\ngot:\n"
                                                        << Logged(w);
}

// Drags the sheet of a pattern level onto its case and lets go.
void ApplyPattern(TestWorld& w, LevelScene& s) {
    ASSERT_TRUE(w.Press("name:PatternTool"));
    w.MoveTo(s.mobile->GetTransform().Position(), 36);
    w.Release();
}

struct GoneTool {
    const char* name;
    int level;
    int tool;                                           // panalObjs index destroyed
    std::function<void(TestWorld&, LevelScene&)> step;  // the step that reaches for it
    const char* error;                                  // empty: the level forgives it
};

const GoneTool kGoneTools[] = {
    {"GlueGunAfterTheGlitter", 8, 2, [](TestWorld&, LevelScene& s) { s.LevelFun2(2); },
     "LevelScene.LevelFun2 on 'LevelController': panalObjs[2] is gone"},
    // Levels 1 and 2 go on as if nothing were missing after their bottle.
    {"GlueGunAfterThePaintOfLevel1", 1, 2, [](TestWorld&, LevelScene& s) { s.LevelFun2(2); }, ""},
    {"StickerAfterTheGlitter", 15, 4, [](TestWorld&, LevelScene& s) { s.LevelFun2(2); },
     "LevelScene.LevelFun2 on 'LevelController': panalObjs[4] is gone"},
    {"GlueGunTheSheetShows", 3, 2, ApplyPattern, "PattrenLevel on 'PatternTool': GlueGun is gone"},
    {"GlueGunLevel22HidesAfterItsPattern", 22, 2, [](TestWorld&, LevelScene& s) { s.LevelFun2(3); },
     "LevelScene.LevelFun2 on 'LevelController': panalObjs[2] is gone"},
    {"AccessoryTheGlueGunHandsOverTo", 3, 3,
     [](TestWorld&, LevelScene& s) {
         s.panalObjs[2]->SetActive(true);
         s.panalObjs[2]->Get<LevelGlueGun>()->NextAccestriShowAfterAdsCalling();
     },
     "LevelGlueGun on 'GlueGun': Accessories is gone"},
};

class DestroyedTool : public ::testing::TestWithParam<GoneTool> {};

TEST_P(DestroyedTool, TheStepThatReachesForItNamesItAndTheLevelRunsOn) {
    const GoneTool& c = GetParam();
    TestWorld w;
    LevelScene& s = Open(w, c.level);
    DestroyNow(w, s.panalObjs[static_cast<size_t>(c.tool)]);
    ASSERT_TRUE(w.Errors().empty()) << w.Errors().front();

    c.step(w, s);
    w.Seconds(kRunOn);

    if (*c.error == '\0') {
        EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
        EXPECT_FALSE(s.Steps[0]->ActiveSelf()) << "the rest of the level's list was dropped";
    } else {
        ExpectLogged(w, c.error);
    }
    EXPECT_TRUE(LevelScene::instance);
}

INSTANTIATE_TEST_SUITE_P(Tools, DestroyedTool, ::testing::ValuesIn(kGoneTools),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DestroyedTarget, RewardPanelGoneBeforeItsDelayedOpening) {
    TestWorld w;
    LevelScene& s = Open(w, 2);
    s.CoinPanal->SetActive(false);
    s.playPartical();
    w.Frames(1);
    DestroyNow(w, s.RewardPanal);

    w.Seconds(kRunOn);
    ExpectLogged(w, "LevelScene.playPartical on 'LevelController': RewardPanal is gone");
    EXPECT_TRUE(s.CoinPanal->ActiveSelf()) << "the rest of the opening still ran";
    EXPECT_EQ(w.store().GetInt("LevelEnd2"), 1);
}

// The accessory of level 2 lands while its sticker, which it would show next, is gone.
TEST(DestroyedTarget, StickerGoneBeforeTheAccessoryShowsIt) {
    TestWorld w;
    LevelScene& s = Open(w, 2);
    s.Accessories->SetActive(true);
    w.Seconds(2);  // the accessory slides in
    DestroyNow(w, s.panalObjs[4]);

    LevelAccessories::collided = true;  // it has touched the phone
    s.Accessories->Get<LevelAccessories>()->CallUpOnTriggerFun();
    w.Seconds(kRunOn);

    EXPECT_TRUE(s.Accessories->Get<LevelAccessories>()->Landed());
    ExpectLogged(w, "LevelScene.LevelStiker on 'LevelController': panalObjs[4] is gone");
    ExpectLogged(w, "LevelAccessories on 'AccessoryPanel': Stickers is gone");
}

// The sticker lands while the placed accessory, which it leaves on the phone, is gone; the
// celebration and the reward panel still come.
TEST(DestroyedTarget, AccessoryGoneBeforeTheStickerLands) {
    TestWorld w;
    LevelScene& s = Open(w, 2);
    s.panalObjs[4]->SetActive(true);
    w.Seconds(1);  // the sticker's entrance
    DestroyNow(w, s.Accessories);

    ASSERT_TRUE(w.Press("name:StickerPanel"));
    w.MoveTo(s.StikerInd->GetTransform().Position(), 36);
    w.Release();
    w.Seconds(kRunOn);

    ExpectLogged(w, "StikerLevel on 'StickerPanel': accessories is gone");
    ExpectLogged(w, "LevelScene.playPartical on 'LevelController': accessory is gone");
    EXPECT_TRUE(s.RewardPanal->ActiveSelf());
    EXPECT_EQ(w.store().GetInt("LevelEnd2"), 1);
}

// A level with its start-up banner calls, the bottle's unlock, a spray under the finger, layer
// fades, the reward panel's routine and the glue gun's entrance all pending.
void StartEverything(TestWorld& w, LevelScene& s) {
    ASSERT_TRUE(w.Press("name:SprayBottle"));
    w.MoveTo(s.mobile->GetTransform().Position(), 10);
    s.LevelFun2(2);
    s.playPartical();
    w.Frames(1);
}

TEST(SceneChange, EndsEverythingTheLevelLeftPending) {
    TestWorld w;
    LevelScene& s = Open(w, 1);
    w.engine().Scenes().Register("Elsewhere", [](Engine& e) { e.CreateObject("Elsewhere"); });
    StartEverything(w, s);
    Handle<SceneObject> controller(&s.Object());

    w.engine().Scenes().Load("Elsewhere");
    w.Seconds(kRunOn);
    w.Release();
    w.Seconds(1);

    EXPECT_EQ(w.engine().Scenes().ActiveName(), "Elsewhere");
    EXPECT_TRUE(controller.Gone());
    EXPECT_FALSE(LevelScene::instance);
    EXPECT_EQ(w.store().GetInt("LevelEnd1"), 0) << "the reward panel's routine ended with it";
    EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
}

TEST(SceneChange, TheNextLevelOpensOverAPendingOne) {
    TestWorld w;
    LevelScene& s = Open(w, 1);
    StartEverything(w, s);

    s.LoadNextScene();
    w.Seconds(kRunOn);
    w.Release();
    w.Seconds(1);

    ASSERT_TRUE(LevelScene::instance);
    EXPECT_EQ(LevelScene::instance->LvlNumber, 2);
    EXPECT_EQ(w.store().GetInt("LevelEnd1"), 0);
    EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
}

}  // namespace
}  // namespace cs
