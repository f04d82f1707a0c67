// Glue targets: a falling body tagged "Glue" makes levelGlue and DropGlue vanish (DropGlue
// also switches its lists), anything else leaves them; a vanished target's sprite fades out.
#include <gtest/gtest.h>

#include "level/DropGlue.h"
#include "level/levelGlue.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

// Drops a tagged body onto a sprite with a box collider and checks whether the target under test
// reacts. Each parameter runs the same fall against levelGlue and then DropGlue, in separate
// worlds so that neither fall affects the other. Activity is checked right after the fall and the
// sprite's alpha once the fade time has passed.
SceneObject& Target(TestWorld& world) {
    SceneObject& target = world.Create("Target");
    target.Add<SpriteRenderer>();
    target.Add<BoxCollider>().SetSize({2, 0.2f});
    return target;
}

// Creates the body one unit up and lets it fall for a second. The tag is set before time runs, so
// it is in place when the boxes meet.
void DropBodyOnto(TestWorld& world, const std::string& tag) {
    SceneObject& glue = world.Create("Falling");
    glue.SetTag(tag);
    glue.GetTransform().SetPosition({0, 1, 0});
    glue.Add<Body>(BodyType::Dynamic);
    glue.Add<BoxCollider>().SetSize({0.2f, 0.2f});
    world.Seconds(1.0);
}

class GlueTarget : public ::testing::TestWithParam<const char*> {};

TEST_P(GlueTarget, OnlyGlueMakesTheTargetsVanish) {
    const bool glue = std::string(GetParam()) == "Glue";
    {
        TestWorld world;
        SceneObject& target = Target(world);
        SceneObject& hint = world.Create("Hint");
        target.Add<levelGlue>().Indicator = &hint;
        DropBodyOnto(world, GetParam());
        EXPECT_EQ(target.ActiveSelf(), !glue);
        EXPECT_EQ(hint.ActiveSelf(), !glue);
        // The target is already inactive after a glue hit, yet its alpha must still reach 0, so
        // the fade has to run on without an active target.
        world.Seconds(levelGlue::kFadeSeconds + 0.1);
        EXPECT_FLOAT_EQ(target.Get<SpriteRenderer>()->GetColor().a, glue ? 0.0f : 1.0f);
    }
    {
        TestWorld world;
        SceneObject& target = Target(world);
        SceneObject& on = world.Create("On");
        on.SetActive(false);
        SceneObject& off = world.Create("Off");
        auto& dropGlue = target.Add<DropGlue>();
        // The empty entry checks that a list with an unfilled slot is still worked through.
        dropGlue.enables = {&on, nullptr};
        dropGlue.disables = {&off};
        DropBodyOnto(world, GetParam());
        EXPECT_EQ(target.ActiveSelf(), !glue);
        EXPECT_EQ(on.ActiveSelf(), glue);
        EXPECT_EQ(off.ActiveSelf(), !glue);
        world.Seconds(DropGlue::kFadeSeconds + 0.1);
        EXPECT_FLOAT_EQ(target.Get<SpriteRenderer>()->GetColor().a, glue ? 0.0f : 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Tags, GlueTarget, ::testing::Values("Glue", "Untagged", "body"));

}  // namespace
}  // namespace cs
