// Bodies: falling under gravity onto a target, collision hooks on both objects, and a
// body added to a collider that is already touching something.
#include "PhysicsFixture.h"

namespace cs::testing {
namespace {

// A glue drop (dynamic body tagged "Glue") falls onto a static glue target.
TEST(Bodies, A_falling_glue_body_hits_the_target_and_both_objects_hear_it_once) {
    HookLog log;  // before the world: teardown still sends ends
    TestWorld w;
    SceneObject& target = MakeAt(w, "target", {0, 0, 0}, log);
    auto& tc = target.Add<BoxCollider>();
    tc.SetSize({2, 0.5f});
    SceneObject& glue = MakeAt(w, "glue", {0.3f, 2, 0}, log);
    glue.SetTag("Glue");
    glue.Add<Body>();
    glue.Add<CircleCollider>().SetRadius(0.2f);

    w.Seconds(1.5);
    EXPECT_EQ(log, (HookLog{"target!glue", "glue!target"}));
    auto& onTarget = target.Get<Recorder>()->collisions;
    auto& onGlue = glue.Get<Recorder>()->collisions;
    ASSERT_EQ(onTarget.size(), 1u);
    ASSERT_EQ(onGlue.size(), 1u);
    EXPECT_TRUE(onTarget[0].OtherObject().CompareTag("Glue"));
    EXPECT_EQ(onTarget[0].otherBody, glue.Get<Body>());
    EXPECT_EQ(onGlue[0].otherBody, nullptr);
    EXPECT_EQ(onTarget[0].own, &tc);
    // The drop came down onto the target: the target is pushed down, the drop up.
    EXPECT_NEAR(onTarget[0].normal.y, -1, 1e-3);
    EXPECT_NEAR(onGlue[0].normal.y, 1, 1e-3);
    EXPECT_LT(onTarget[0].relativeVelocity.y, -3);
    EXPECT_GT(onGlue[0].relativeVelocity.y, 3);
    EXPECT_NEAR(onTarget[0].point.y, 0.25f, 0.05f);
    // It rests on top, its transform written back from the simulation.
    EXPECT_NEAR(glue.GetTransform().Position().y, 0.45f, 0.03f);
    EXPECT_NEAR(glue.GetTransform().Position().x, 0.3f, 0.01f);
}

TEST(Bodies, A_dynamic_body_falls_under_gravity_scaled_by_its_gravity_scale) {
    struct Case {
        float gravityScale;
        float expectedDrop;  // after one second, semi-implicit steps of 1/60 s
    };
    const float g = 9.81f, full = g * (60 * 61 / 2) / 3600.0f;
    for (Case k : {Case{1, full}, Case{0.5f, full / 2}, Case{0, 0}}) {
        TestWorld w;
        SceneObject& o = w.Create("o");
        o.GetTransform().SetPosition({0, 10, 3});
        o.Add<Body>().SetGravityScale(k.gravityScale);
        o.Add<BoxCollider>();
        w.Frames(60);
        Vec3 p = o.GetTransform().Position();
        EXPECT_NEAR(10 - p.y, k.expectedDrop, 0.02f) << "gravity scale " << k.gravityScale;
        EXPECT_EQ(p.z, 3) << "z is the object's own";
        EXPECT_NEAR(o.Get<Body>()->Velocity().y, -g * k.gravityScale, 0.01f);
    }
}

// A cut-off piece: the game adds a body and copies the velocity of the piece it came from.
TEST(Bodies, Values_set_before_the_body_joins_the_world_are_applied) {
    TestWorld w;
    SceneObject& o = w.Create("piece");
    o.Add<BoxCollider>();
    auto& b = o.Add<Body>();
    b.SetGravityScale(0);
    b.SetVelocity({2, 0});
    w.Frames(30);
    EXPECT_NEAR(o.GetTransform().Position().x, 1.0f, 0.01f);
    EXPECT_NEAR(b.Velocity().x, 2, 1e-4);
}

TEST(Bodies, A_body_added_to_a_touching_collider_keeps_the_contact_until_it_falls_away) {
    HookLog log;  // before the world: teardown still sends ends
    TestWorld w;
    SceneObject& zone = MakeAt(w, "zone", {-3, 0, 0}, log);
    AddShape(zone, Shape::Box, 1, true);
    SceneObject& piece = MakeAt(w, "piece", {0, 0, 0}, log);
    AddShape(piece, Shape::Box, 0.3f, false);
    w.Frames(1);
    zone.GetTransform().SetPosition({0, 0, 0});
    w.Frames(1);
    ASSERT_EQ(log, (HookLog{"zone+piece", "piece+zone"}));
    log.clear();

    piece.Add<Body>();
    w.Frames(5);
    EXPECT_TRUE(log.empty()) << "no end and no second start while it still overlaps";
    EXPECT_NE(piece.Get<BoxCollider>()->AttachedBody(), nullptr);
    w.Seconds(1);
    EXPECT_EQ(log, (HookLog{"zone-piece", "piece-zone"}));
    EXPECT_LT(piece.GetTransform().Position().y, -0.6f);
}

TEST(Bodies, Colliders_of_children_ride_on_the_parent_body) {
    HookLog log;  // before the world: teardown still sends ends
    TestWorld w;
    SceneObject& floor = MakeAt(w, "floor", {0, -2, 0}, log);
    floor.Add<BoxCollider>().SetSize({10, 1});
    SceneObject& parent = w.Create("parent");
    parent.GetTransform().SetPosition({0, 1, 0});
    parent.Add<Body>();
    SceneObject& child = MakeAt(w, "child", {1, 1, 0}, log, &parent);
    auto& cc = child.Add<BoxCollider>();
    cc.SetSize({0.5f, 0.5f});
    w.Seconds(2);
    EXPECT_EQ(cc.AttachedBody(), parent.Get<Body>());
    EXPECT_EQ(CountOf(log, "child!floor"), 1);
    // The child's box lands on the floor's top at y = -1.5.
    EXPECT_NEAR(child.GetTransform().Position().y, -1.25f, 0.05f);
    EXPECT_EQ(Physics(w).MovingProxyCount(), 0);
}

TEST(Bodies, A_second_body_on_one_object_is_refused_with_an_error) {
    TestWorld w;
    SceneObject& o = w.Create("o");
    o.Add<Body>();
    auto& second = o.Add<Body>();
    EXPECT_FALSE(second.InWorld());
    EXPECT_EQ(w.Errors().size(), 1u);
}

}  // namespace
}  // namespace cs::testing
