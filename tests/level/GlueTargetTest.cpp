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

SceneObject& Target(TestWorld& w) {
    SceneObject& t = w.Create("Target");
    t.Add<SpriteRenderer>();
    t.Add<BoxCollider>().SetSize({2, 0.2f});
    return t;
}

void DropBodyOnto(TestWorld& w, const std::string& tag) {
    SceneObject& glue = w.Create("Falling");
    glue.SetTag(tag);
    glue.GetTransform().SetPosition({0, 1, 0});
    glue.Add<Body>(BodyType::Dynamic);
    glue.Add<BoxCollider>().SetSize({0.2f, 0.2f});
    w.Seconds(1.0);
}

class GlueTarget : public ::testing::TestWithParam<const char*> {};

TEST_P(GlueTarget, OnlyGlueMakesTheTargetsVanish) {
    const bool glue = std::string(GetParam()) == "Glue";
    {
        TestWorld w;
        SceneObject& t = Target(w);
        SceneObject& hint = w.Create("Hint");
        t.Add<levelGlue>().Indicator = &hint;
        DropBodyOnto(w, GetParam());
        EXPECT_EQ(t.ActiveSelf(), !glue);
        EXPECT_EQ(hint.ActiveSelf(), !glue);
        w.Seconds(levelGlue::kFadeSeconds + 0.1);
        EXPECT_FLOAT_EQ(t.Get<SpriteRenderer>()->color.a, glue ? 0.0f : 1.0f);
    }
    {
        TestWorld w;
        SceneObject& t = Target(w);
        SceneObject& on = w.Create("On");
        on.SetActive(false);
        SceneObject& off = w.Create("Off");
        auto& d = t.Add<DropGlue>();
        d.enables = {&on, nullptr};
        d.disables = {&off};
        DropBodyOnto(w, GetParam());
        EXPECT_EQ(t.ActiveSelf(), !glue);
        EXPECT_EQ(on.ActiveSelf(), glue);
        EXPECT_EQ(off.ActiveSelf(), !glue);
        w.Seconds(DropGlue::kFadeSeconds + 0.1);
        EXPECT_FLOAT_EQ(t.Get<SpriteRenderer>()->color.a, glue ? 0.0f : 1.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Tags, GlueTarget, ::testing::Values("Glue", "Untagged", "body"));

}  // namespace
}  // namespace cs
