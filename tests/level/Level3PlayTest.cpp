// Level 3 in the real "LevelScene" scene: the pattern sheet dragged onto the case brings the
// glue gun; the gun dragged onto the glue spot lands, leaves its drop and starts the
// accessory step. Once with the test finger, once through the scenario driver.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "level/LevelGlueGun.h"
#include "level/LevelScene.h"
#include "level/PattrenLevel.h"
#include "platform/app/Scenario.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/LevelSceneBuilder.h"
#include "testworld/LevelWorld.h"

namespace cs {
namespace {

float Alpha(const Handle<SceneObject>& object) {
    return object->Get<SpriteRenderer>()->GetColor().a;
}

TEST(Level3, PatternThenGlueStartsTheAccessoryStep) {
    LevelWorld world;
    LevelScene& controller = *world.OpenLevel(3);
    SceneObject* sheet = world.Select("name:PatternTool");
    SceneObject* phone = world.Select("name:PhoneCase0");
    ASSERT_TRUE(sheet && phone);
    ASSERT_NE(sheet->Get<PattrenLevel>(), nullptr);
    EXPECT_FALSE(controller.panalObjs[2]->ActiveSelf());
    EXPECT_FLOAT_EQ(controller.PattranPanal->GetColor().a, 0) << "the pattern waits to be applied";
    // One body area for every tool: two overlapping ones would end a contact while the tool
    // is still over the other.
    EXPECT_EQ(world.engine().FindAllWithTag("body").size(), 1u);

    ASSERT_TRUE(world.Press("name:PatternTool"));
    world.MoveTo(phone->GetTransform().Position(), 36);
    world.Release();
    EXPECT_FALSE(sheet->ActiveSelf());
    ASSERT_TRUE(controller.panalObjs[2]->ActiveSelf()) << "the glue gun appears";
    world.Seconds(0.3);
    EXPECT_FLOAT_EQ(controller.PattranPanal->GetColor().a, 1);
    ASSERT_TRUE(controller.Steps[0]->ActiveSelf()) << "LevelFun2(3) shows the glue spot";

    SceneObject* gunObject = controller.panalObjs[2].Get();
    auto* gun = gunObject->Get<LevelGlueGun>();
    ASSERT_NE(gun, nullptr);
    const float panelAlpha = Alpha(controller.panalObjs[3]);
    world.Seconds(0.4);  // the gun's entrance
    ASSERT_TRUE(world.Press("name:GlueGun"));
    world.MoveTo(controller.Steps[0]->GetTransform().Position(), 36);
    EXPECT_TRUE(gun->Landed()) << "the glue spot lands it before the release";
    world.Release();
    world.Seconds(LevelGlueGun::kLandSeconds + LevelGlueGun::kHandOverSeconds + 0.2);

    EXPECT_NEAR(Alpha(controller.panalObjs[3]), 3, 1e-3) << "LevelFun3 faded the accessory panel";
    EXPECT_NE(Alpha(controller.panalObjs[3]), panelAlpha);
    EXPECT_TRUE(controller.Accessories->ActiveSelf());
    EXPECT_TRUE(controller.AccessoriesIndicator->ActiveSelf());
    SceneObject* drop = world.Select("name:GlueDrop");
    ASSERT_NE(drop, nullptr);
    EXPECT_NE(drop->GetTransform().Parent(), &gunObject->GetTransform());
    // Where the level table lands the gun, the glue spot of level 3.
    EXPECT_NEAR(drop->GetTransform().Position().x, 0.43f, 0.05f);
    EXPECT_NEAR(drop->GetTransform().Position().y, 2.39f, 0.05f);
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

// A paint level: the sheet never shows, so neither may its hints or layers.
TEST(Level1, NoPatternOrGlueHintShowsBeforeItsStep) {
    LevelWorld world;
    world.OpenLevel(1);
    EXPECT_EQ(world.Select("name:PatternTool"), nullptr);
    EXPECT_EQ(world.Select("name:PatternHand"), nullptr);
    EXPECT_EQ(world.Select("name:GlueGun"), nullptr);
    for (const char* name : {"GlueHint", "uperPattern", "PattranPanal"})
        if (SceneObject* found = world.Select(std::string("name:") + name)) {
            EXPECT_FLOAT_EQ(Alpha(found), 0) << name;
        }
}

TEST(Level3, ScenarioPlaysThePatternAndGlueSteps) {
    TestWorld world;
    RegisterLevelScene(world.engine());
    const std::string report = ::testing::TempDir() + "pattern_glue_level3.json";
    ASSERT_EQ(
        RunScenario(world.engine(),
                    {std::string(CS_SCENARIO_DIR) + "/level/pattern_glue_level3.txt", report}),
        0);
    ASSERT_TRUE(LevelScene::instance);
    LevelScene& controller = *LevelScene::instance;
    EXPECT_TRUE(controller.panalObjs[2]->Get<LevelGlueGun>()->Landed());
    EXPECT_NEAR(Alpha(controller.panalObjs[3]), 3, 1e-3);

    std::ifstream in(report);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("\"PatternToPhone_end\""), std::string::npos);
    EXPECT_NE(text.str().find("\"GlueGunToPhone_end\""), std::string::npos);
    std::remove(report.c_str());
}

}  // namespace
}  // namespace cs
