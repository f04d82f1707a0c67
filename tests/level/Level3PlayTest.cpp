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

float Alpha(const Handle<SceneObject>& o) {
    return o->Get<SpriteRenderer>()->color.a;
}

TEST(Level3, PatternThenGlueStartsTheAccessoryStep) {
    LevelWorld w;
    LevelScene& s = *w.OpenLevel(3);
    SceneObject* sheet = w.Select("name:PatternTool");
    SceneObject* phone = w.Select("name:PhoneCase0");
    ASSERT_TRUE(sheet && phone);
    ASSERT_NE(sheet->Get<PattrenLevel>(), nullptr);
    EXPECT_FALSE(s.panalObjs[2]->ActiveSelf());
    EXPECT_FLOAT_EQ(s.PattranPanal->color.a, 0) << "the pattern waits to be applied";
    // One body area for every tool: two overlapping ones would end a contact while the tool
    // is still over the other.
    EXPECT_EQ(w.engine().FindAllWithTag("body").size(), 1u);

    ASSERT_TRUE(w.Press("name:PatternTool"));
    w.MoveTo(phone->GetTransform().Position(), 36);
    w.Release();
    EXPECT_FALSE(sheet->ActiveSelf());
    ASSERT_TRUE(s.panalObjs[2]->ActiveSelf()) << "the glue gun appears";
    w.Seconds(0.3);
    EXPECT_FLOAT_EQ(s.PattranPanal->color.a, 1);
    ASSERT_TRUE(s.Steps[0]->ActiveSelf()) << "LevelFun2(3) shows the glue spot";

    SceneObject* gunObj = s.panalObjs[2].Get();
    auto* gun = gunObj->Get<LevelGlueGun>();
    ASSERT_NE(gun, nullptr);
    const float panelAlpha = Alpha(s.panalObjs[3]);
    w.Seconds(0.4);  // the gun's entrance
    ASSERT_TRUE(w.Press("name:GlueGun"));
    w.MoveTo(s.Steps[0]->GetTransform().Position(), 36);
    EXPECT_TRUE(gun->Landed()) << "the glue spot lands it before the release";
    w.Release();
    w.Seconds(LevelGlueGun::kLandSeconds + LevelGlueGun::kHandOverSeconds + 0.2);

    EXPECT_NEAR(Alpha(s.panalObjs[3]), 3, 1e-3) << "LevelFun3 faded the accessory panel";
    EXPECT_NE(Alpha(s.panalObjs[3]), panelAlpha);
    EXPECT_TRUE(s.Accessories->ActiveSelf());
    EXPECT_TRUE(s.AccessoriesIndicator->ActiveSelf());
    SceneObject* drop = w.Select("name:GlueDrop");
    ASSERT_NE(drop, nullptr);
    EXPECT_NE(drop->GetTransform().Parent(), &gunObj->GetTransform());
    // Where the level table lands the gun, the glue spot of level 3.
    EXPECT_NEAR(drop->GetTransform().Position().x, 0.43f, 0.05f);
    EXPECT_NEAR(drop->GetTransform().Position().y, 2.39f, 0.05f);
    EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
}

// A paint level: the sheet never shows, so neither may its hints or layers.
TEST(Level1, NoPatternOrGlueHintShowsBeforeItsStep) {
    LevelWorld w;
    w.OpenLevel(1);
    EXPECT_EQ(w.Select("name:PatternTool"), nullptr);
    EXPECT_EQ(w.Select("name:PatternHand"), nullptr);
    EXPECT_EQ(w.Select("name:GlueGun"), nullptr);
    for (const char* name : {"GlueHint", "uperPattern", "PattranPanal"})
        if (SceneObject* o = w.Select(std::string("name:") + name)) {
            EXPECT_FLOAT_EQ(Alpha(o), 0) << name;
        }
}

TEST(Level3, ScenarioPlaysThePatternAndGlueSteps) {
    TestWorld w;
    RegisterLevelScene(w.engine());
    const std::string report = ::testing::TempDir() + "pattern_glue_level3.json";
    ASSERT_EQ(
        RunScenario(w.engine(),
                    {std::string(CS_SCENARIO_DIR) + "/level/pattern_glue_level3.txt", report}),
        0);
    ASSERT_TRUE(LevelScene::instance);
    LevelScene& s = *LevelScene::instance;
    EXPECT_TRUE(s.panalObjs[2]->Get<LevelGlueGun>()->Landed());
    EXPECT_NEAR(Alpha(s.panalObjs[3]), 3, 1e-3);

    std::ifstream in(report);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("\"PatternToPhone_end\""), std::string::npos);
    EXPECT_NE(text.str().find("\"GlueGunToPhone_end\""), std::string::npos);
    std::remove(report.c_str());
}

}  // namespace
}  // namespace cs
