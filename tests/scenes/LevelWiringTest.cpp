// The references the level behaviours cannot work without are checked when the scene is built:
// the real level scene with one of them cut logs, as the scene loads and before anything of it
// has started, which scene, which object and which field.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "level/DragScript.h"
#include "level/LevelAccessories.h"
#include "level/LevelGlueGun.h"
#include "level/LevelScene.h"
#include "level/PattrenLevel.h"
#include "level/StikerLevel.h"
#include "level/collisionScript.h"
#include "platform/core/SceneObject.h"
#include "scenes/LevelSceneBuilder.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

struct Cut {
    const char* name;
    std::function<void(LevelScene&)> cut;
    const char* error;  // the first error logged; empty: none
};

template <class T>
T& On(const Handle<SceneObject>& tool) {
    T* b = tool->GetInChildren<T>(true);
    EXPECT_NE(b, nullptr);
    return *b;
}

// clang-format off
const Cut kCuts[] = {
    {"NothingCut", [](LevelScene&) {}, ""},
    {"RewardPanal", [](LevelScene& s) { s.RewardPanal = nullptr; },
     "object 'LevelScene/LevelController': LevelScene.RewardPanal is not set"},
    {"GlueGunTool", [](LevelScene& s) { s.panalObjs[2] = nullptr; },
     "object 'LevelScene/LevelController': LevelScene.panalObjs[2] is not set"},
    {"ALayer", [](LevelScene& s) { s.bgcolor.pop_back(); },
     "object 'LevelScene/LevelController': LevelScene.bgcolor (needs 8 entries, has 7) is not set"},
    {"GlueDrop", [](LevelScene& s) { On<LevelGlueGun>(s.panalObjs[2]).drop = nullptr; },
     "object 'LevelScene/ToolPanel/GlueGun': LevelGlueGun.drop is not set"},
    {"SheetGun", [](LevelScene& s) { On<PattrenLevel>(s.panalObjs[0]).GlueGun = nullptr; },
     "object 'LevelScene/ToolPanel/PatternTool': PattrenLevel.GlueGun is not set"},
    {"SprayCollider", [](LevelScene& s) { On<DragScript>(s.panalObjs[1]).ColliderCircle = nullptr; },
     "object 'LevelScene/ToolPanel/SprayBottle': DragScript.ColliderCircle is not set"},
    {"ProgressFill", [](LevelScene& s) { On<collisionScript>(s.panalObjs[5]).Loading = nullptr; },
     "object 'LevelScene/ToolPanel/GlitterBottle/Nozzle': collisionScript.Loading is not set"},
    {"AccessoryTrigger",
     [](LevelScene& s) { On<LevelAccessories>(s.panalObjs[3]).MyCollider2d = nullptr; },
     "object 'LevelScene/ToolPanel/AccessorySpace/AccessoryPanel': LevelAccessories.MyCollider2d is not set"},
    {"PlacedAccessory", [](LevelScene& s) { On<StikerLevel>(s.panalObjs[4]).accessories = nullptr; },
     "object 'LevelScene/ToolPanel/StickerSpace/StickerPanel': StikerLevel.accessories is not set"},
};
// clang-format on

class LevelWiring : public ::testing::TestWithParam<Cut> {};

TEST_P(LevelWiring, AMissingReferenceIsNamedWhenTheSceneLoads) {
    TestWorld w;
    const Cut& c = GetParam();
    w.engine().Scenes().Register("Unwired", [&c](Engine& e) {
        BuildLevelScene(e);
        LevelScene* s = e.FindBehaviour<LevelScene>();
        ASSERT_NE(s, nullptr);
        c.cut(*s);
    });
    w.store().SetInt("LevelNumber", 3);
    w.engine().Scenes().Load("Unwired");
    w.Frames(1);  // the load happens at the end of this frame

    EXPECT_FALSE(LevelScene::instance) << "the check comes before the scene's first frame";
    if (*c.error == '\0') {
        EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
        return;
    }
    ASSERT_FALSE(w.Errors().empty());
    EXPECT_EQ(w.Errors()[0], std::string("scene 'Unwired': ") + c.error);
}

INSTANTIATE_TEST_SUITE_P(Cuts, LevelWiring, ::testing::ValuesIn(kCuts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cs
