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

// One row per reference to cut. The cut runs on the freshly built controller, and the error is the
// logged text without its leading "scene 'Unwired': ", which the test adds.
struct Cut {
    // Becomes the end of the test's name, so it must be unique and hold just letters, digits and
    // underscores.
    const char* name;
    std::function<void(LevelScene&)> cut;
    const char* error;  // the first error logged; empty: none
};

// Looks below the tool as well as on it: the glitter bottle's collisionScript, for one, sits on
// its Nozzle child.
template <class T>
T& On(const Handle<SceneObject>& tool) {
    T* found = tool->GetInChildren<T>(true);
    EXPECT_NE(found, nullptr);
    return *found;
}

// clang-format off
const Cut kCuts[] = {
    {"NothingCut", [](LevelScene&) {}, ""},
    {"RewardPanal", [](LevelScene& controller) { controller.RewardPanal = nullptr; },
     "object 'LevelScene/LevelController': LevelScene.RewardPanal is not set"},
    {"GlueGunTool", [](LevelScene& controller) { controller.panalObjs[2] = nullptr; },
     "object 'LevelScene/LevelController': LevelScene.panalObjs[2] is not set"},
    {"ALayer", [](LevelScene& controller) { controller.bgcolor.pop_back(); },
     "object 'LevelScene/LevelController': LevelScene.bgcolor (needs 8 entries, has 7) is not set"},
    {"GlueDrop", [](LevelScene& controller) { On<LevelGlueGun>(controller.panalObjs[2]).drop = nullptr; },
     "object 'LevelScene/ToolPanel/GlueGun': LevelGlueGun.drop is not set"},
    {"SheetGun", [](LevelScene& controller) { On<PattrenLevel>(controller.panalObjs[0]).GlueGun = nullptr; },
     "object 'LevelScene/ToolPanel/PatternTool': PattrenLevel.GlueGun is not set"},
    {"SprayCollider", [](LevelScene& controller) { On<DragScript>(controller.panalObjs[1]).ColliderCircle = nullptr; },
     "object 'LevelScene/ToolPanel/SprayBottle': DragScript.ColliderCircle is not set"},
    {"ProgressFill", [](LevelScene& controller) { On<collisionScript>(controller.panalObjs[5]).Loading = nullptr; },
     "object 'LevelScene/ToolPanel/GlitterBottle/Nozzle': collisionScript.Loading is not set"},
    {"AccessoryTrigger",
     [](LevelScene& controller) { On<LevelAccessories>(controller.panalObjs[3]).MyCollider2d = nullptr; },
     "object 'LevelScene/ToolPanel/AccessorySpace/AccessoryPanel': LevelAccessories.MyCollider2d is not set"},
    {"PlacedAccessory", [](LevelScene& controller) { On<StikerLevel>(controller.panalObjs[4]).accessories = nullptr; },
     "object 'LevelScene/ToolPanel/StickerSpace/StickerPanel': StikerLevel.accessories is not set"},
};
// clang-format on

class LevelWiring : public ::testing::TestWithParam<Cut> {};

// Builds the real scene under another name and cuts one reference inside the loader, so the check
// that follows the build meets the gap. For the ALayer row, the list of layers drops from 8 to 7
// entries and the first error must end in "(needs 8 entries, has 7) is not set".
TEST_P(LevelWiring, AMissingReferenceIsNamedWhenTheSceneLoads) {
    TestWorld world;
    const Cut& testCase = GetParam();
    // The row is captured by reference, which holds because the loader runs during the frame
    // below, while the test is still going. The cut has to follow the build, as there is no
    // controller before it.
    world.engine().Scenes().Register("Unwired", [&testCase](Engine& engine) {
        BuildLevelScene(engine);
        LevelScene* controller = engine.FindBehaviour<LevelScene>();
        ASSERT_NE(controller, nullptr);
        testCase.cut(*controller);
    });
    world.store().SetInt("LevelNumber", 3);
    world.engine().Scenes().Load("Unwired");
    // A second frame would let the controller start and set its instance, which is expected to be
    // empty below.
    world.Frames(1);  // the load happens at the end of this frame

    EXPECT_FALSE(LevelScene::instance) << "the check comes before the scene's first frame";
    // The row that cuts nothing is the control: it shows that the errors in the other rows come
    // from their cuts and not from the scene itself.
    if (*testCase.error == '\0') {
        EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
        return;
    }
    ASSERT_FALSE(world.Errors().empty());
    // Just the first error is compared, so further errors that follow from the same cut do not
    // fail the row.
    EXPECT_EQ(world.Errors()[0], std::string("scene 'Unwired': ") + testCase.error);
}

INSTANTIATE_TEST_SUITE_P(Cuts, LevelWiring, ::testing::ValuesIn(kCuts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cs
