// The cross on a placed sticker removes that sticker and counts it off.
#include <gtest/gtest.h>

#include "gestures/CrossBtn.h"
#include "gestures/Dragobj.h"
#include "platform/physics/BoxCollider.h"
#include "testworld/LevelWorld.h"

namespace cs {
namespace {

// Puts two stickers on the case panel, hangs a cross with its own collider on one of them and taps
// it. The handle taken before the tap must turn false and Dragobj::a must drop from 2 to 1, while
// the other sticker stays active.
TEST(CrossBtn, APressRemovesItsStickerAndCountsItOff) {
    LevelWorld world;
    SceneObject& casePanel = world.CasePanel();
    auto kept = world.PlaceSticker(casePanel, "Heart", {-1, 0, 0});
    auto removed = world.PlaceSticker(casePanel, "Star", {1, 2, 0});
    // Set after both placements, so the expected 1 does not depend on what placing them did to the
    // value.
    Dragobj::a = 2;
    SceneObject& cross = world.Create("Cross", removed.object);
    cross.GetTransform().SetLocalPosition({0.8f, 0.8f, 0});
    cross.Add<BoxCollider>().SetSize({0.3f, 0.3f});
    cross.Add<CrossBtn>().StickerCase = removed.object;
    Handle<SceneObject> star = removed.object;

    world.TapAt(cross.GetTransform().Position());
    world.Frames(1);
    EXPECT_FALSE(star) << "the sticker is gone";
    EXPECT_EQ(Dragobj::a, 1);
    EXPECT_TRUE(kept.object->ActiveSelf());
    EXPECT_TRUE(world.Errors().empty());
}

}  // namespace
}  // namespace cs
