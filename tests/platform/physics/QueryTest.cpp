// Queries: the line query's order and its start inside a collider, the point query's
// topmost order and masks, and shapes placed by scale, rotation, offset and parents.
#include <functional>
#include <map>

#include "PhysicsFixture.h"

namespace cs::testing {
namespace {

// Order and repeats are kept, so comparing the names also checks the sorting and the number of
// hits.
std::vector<std::string> Names(const std::vector<LineHit>& hits) {
    std::vector<std::string> out;
    for (auto& h : hits) out.push_back(h.collider->Name());
    return out;
}
std::vector<std::string> Names(const std::vector<Collider*>& cs) {
    std::vector<std::string> out;
    for (auto* c : cs) out.push_back(c->Name());
    return out;
}

struct Row {
    HookLog log;  // before the world: teardown still sends ends
    TestWorld w;
    // Boxes of 0.5 at x = 1, 2, 3 made out of order, so creation order cannot pass for
    // distance order.
    Row() {
        // No frame is stepped here, so tests using this scene query colliders that were only just
        // added.
        for (int x : {3, 1, 2}) {
            SceneObject& o = MakeAt(w, "b" + std::to_string(x), {float(x), 0, 0}, log);
            o.Add<BoxCollider>().SetSize({0.5f, 0.5f});
        }
    }
};

TEST(LineQuery, Reports_every_collider_crossed_nearest_first_including_the_one_holding_the_start) {
    Row r;
    // The start is the centre of b1, which spans 0.75 to 1.25. That hit is therefore expected at
    // fraction 0, with the start itself as its point, not at a face of the box.
    auto hits = Physics(r.w).LineQuery({1, 0}, {4, 0});
    ASSERT_EQ(Names(hits), (std::vector<std::string>{"b1", "b2", "b3"}));
    EXPECT_EQ(hits[0].fraction, 0);
    EXPECT_EQ(hits[0].point, Vec2(1, 0));
    EXPECT_NEAR(hits[1].fraction, 0.75f / 3, 1e-4);
    EXPECT_NEAR(hits[1].point.x, 1.75f, 1e-4);
    // The normal points back towards the start of the line, against its direction.
    EXPECT_NEAR(hits[1].normal.x, -1, 1e-4);
    EXPECT_NEAR(hits[2].point.x, 2.75f, 1e-4);

    // The same boxes from the other end: the order must follow the line's direction, not x.
    auto back = Physics(r.w).LineQuery({4, 0}, {0, 0});
    EXPECT_EQ(Names(back), (std::vector<std::string>{"b3", "b2", "b1"}));
    // The boxes reach up to y = 0.25 only, so a line at y = 1 misses them.
    EXPECT_TRUE(Physics(r.w).LineQuery({0, 1}, {4, 1}).empty());
}

TEST(LineQuery, Keeps_to_the_mask_and_lists_an_object_once_per_collider) {
    Row r;
    r.w.engine().Find("b2")->SetLayer(5);
    // The mask has every layer's bit but 5, so b2 drops out although the line still crosses it.
    auto hits = Physics(r.w).LineQuery({0, 0}, {4, 0}, kAllLayers & ~LayerBit(5));
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"b1", "b3"}));

    SceneObject& twin = r.w.Create("twin");
    twin.GetTransform().SetPosition({1.5f, 0, 0});
    twin.Add<BoxCollider>().SetSize({0.1f, 0.1f});
    twin.Add<CircleCollider>().SetRadius(0.3f);
    // The line is vertical at x = 1.5, between b1, which ends at 1.25, and b2, which begins at
    // 1.75. Only the twin's two colliders are crossed, and as both hits carry the same name, their
    // order is not checked.
    hits = Physics(r.w).LineQuery({1.5f, 0}, {1.5f, 2});  // starts inside both
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"twin", "twin"}));
}

TEST(PointQuery, Orders_topmost_first_by_key_then_nearer_z_then_later_made) {
    HookLog log;  // before the world: teardown still sends ends
    TestWorld w;
    // B and D share z = -1, so only the order of making can separate them. A smaller z counts as
    // nearer, which puts A at 0 before C at 1.
    for (auto [name, z] : {std::pair{"A", 0.0f}, {"B", -1.0f}, {"C", 1.0f}, {"D", -1.0f}}) {
        SceneObject& o = MakeAt(w, name, {0, 0, z}, log);
        o.Add<CircleCollider>().SetRadius(1);
        if (std::string(name) == "D") o.SetLayer(2);
    }
    auto& phys = Physics(w);
    EXPECT_EQ(Names(phys.OverlapPoint({0.2f, 0.2f})),
              (std::vector<std::string>{"D", "B", "A", "C"}));
    EXPECT_EQ(phys.TopmostAt({0.2f, 0.2f}), w.engine().Find("D"));
    // Masking out layer 2 removes D, the topmost, and the others keep their order.
    EXPECT_EQ(Names(phys.OverlapPoint({0.2f, 0.2f}, ~LayerBit(2))),
              (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(phys.TopmostAt({5, 5}), nullptr);

    std::map<std::string, float> order{{"C", 10}, {"A", 5}};
    // The larger key comes first: C with 10, then A with 5, although C has the farthest z. B and D
    // both get 0 and fall back to z, then to the later made. The map is captured by reference, so
    // it must live as long as queries use this key.
    phys.SetTopmostKey([&](const Collider& c) {
        auto it = order.find(c.Name());
        return it == order.end() ? 0.0f : it->second;
    });
    EXPECT_EQ(Names(phys.OverlapPoint({0.2f, 0.2f})),
              (std::vector<std::string>{"C", "A", "D", "B"}));
}

struct ShapeCase {
    const char* name;
    // The test looks the object up by this name, so a builder that uses another name breaks it.
    std::function<void(TestWorld&)> build;  // makes an object named "s"
    Vec2 point;
    bool inside;
};

class Shapes : public ::testing::TestWithParam<ShapeCase> {};

// Each case is asked twice, once through the world's query and once of the collider itself, so the
// two ways must agree on the placed shape. No frame runs between building and asking.
TEST_P(Shapes, PointQueryFollowsThePlacedShape) {
    const ShapeCase& k = GetParam();
    TestWorld w;
    k.build(w);
    bool hit = !Physics(w).OverlapPoint(k.point).empty();
    EXPECT_EQ(hit, k.inside);
    if (auto* c = w.engine().Find("s")->Get<Collider>()) {
        EXPECT_EQ(c->OverlapPoint(k.point), k.inside);
    }
}

// The rotation is in degrees, as the 45 and 90 used in the cases show.
SceneObject& Plain(TestWorld& w, Vec3 pos = {}, float rot = 0, Vec3 scale = {1, 1, 1}) {
    SceneObject& o = w.Create("s");
    o.GetTransform().SetPosition(pos);
    o.GetTransform().SetRotation(rot);
    o.GetTransform().SetLocalScale(scale);
    return o;
}

// The corners run counterclockwise, starting at (r, 0).
std::vector<Vec2> Ring(int n, float r) {
    std::vector<Vec2> p;
    for (int i = 0; i < n; ++i)
        p.push_back({r * std::cos(2 * kPi * i / n), r * std::sin(2 * kPi * i / n)});
    return p;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Shapes,
    ::testing::Values(
        ShapeCase{"ScaledBoxInside",
                  [](TestWorld& w) {
                      // A default box of side 1 at scale 2 reaches 1 from the centre on each axis,
                      // so 0.9 is inside and the next case's 1.1 is outside.
                      Plain(w, {}, 0, {2, 2, 1}).Add<BoxCollider>();
                  },
                  {0.9f, 0.9f},
                  true},
        ShapeCase{"ScaledBoxOutside",
                  [](TestWorld& w) {
                      Plain(w, {}, 0, {2, 2, 1}).Add<BoxCollider>();
                  },
                  {1.1f, 0},
                  false},
        ShapeCase{"RotatedBarAlongItsLength",
                  [](TestWorld& w) {
                      // At 45 degrees the point lies on the bar's long axis, about 0.85 from the
                      // centre and within the half length of 1. Unrotated, the bar would reach
                      // only 0.1 in y and miss it.
                      Plain(w, {}, 45).Add<BoxCollider>().SetSize({2, 0.2f});
                  },
                  {0.6f, 0.6f},
                  true},
        ShapeCase{"RotatedBarAcross",
                  [](TestWorld& w) {
                      // The point is about 0.64 from the long axis, beyond the half thickness of
                      // 0.1. An unrotated bar would contain it, so this case fails if the rotation
                      // is ignored.
                      Plain(w, {}, 45).Add<BoxCollider>().SetSize({2, 0.2f});
                  },
                  {0.9f, 0},
                  false},
        ShapeCase{"OffsetBox",
                  [](TestWorld& w) {
                      // The offset adds to the position: the centre is (1, 2) and the top edge is
                      // at 2.5.
                      Plain(w, {1, 0, 0}).Add<BoxCollider>().SetOffset({0, 2});
                  },
                  {1, 2.4f},
                  true},
        ShapeCase{"CircleTakesTheLargerScale",
                  [](TestWorld& w) {
                      // The larger scale, 3, turns a radius of 0.5 into 1.5 in every direction.
                      // Scaling by x alone would leave 0.5 and miss the point at 1.4.
                      Plain(w, {}, 0, {1, 3, 1}).Add<CircleCollider>();
                  },
                  {1.4f, 0},
                  true},
        // Twelve corners are more than Box2D takes in one piece; the edge between the
        // corners at 240 and 270 degrees lies 0.966 from the centre.
        ShapeCase{"TwelveCornersNearAnEdge",
                  [](TestWorld& w) { Plain(w).Add<PolygonCollider>().SetPoints(Ring(12, 1)); },
                  {0.95f * -0.2588f, 0.95f * -0.9659f},
                  true},
        ShapeCase{"TwelveCornersJustOutsideAnEdge",
                  [](TestWorld& w) { Plain(w).Add<PolygonCollider>().SetPoints(Ring(12, 1)); },
                  {0.98f * -0.2588f, 0.98f * -0.9659f},
                  false},
        ShapeCase{"TwelveCornersOtherSide",
                  [](TestWorld& w) { Plain(w).Add<PolygonCollider>().SetPoints(Ring(12, 1)); },
                  {0.95f * 0.2588f, 0.95f * 0.9659f},
                  true},
        ShapeCase{"ChildOfScaledRotatedParent",
                  [](TestWorld& w) {
                      // The child's local (1, 0) is doubled to (2, 0), turned to (0, 2) and moved
                      // to (5, 2). Its box of 0.5 doubles to 1 and so spans 4.5 to 5.5 by 1.5 to
                      // 2.5. Without the inherited scale on the size, the point would fall
                      // outside.
                      SceneObject& p = w.Create("p");
                      p.GetTransform().SetPosition({5, 0, 0});
                      p.GetTransform().SetRotation(90);
                      p.GetTransform().SetLocalScale({2, 2, 1});
                      SceneObject& s = w.Create("s", &p);
                      s.GetTransform().SetLocalPosition({1, 0, 0});
                      s.Add<BoxCollider>().SetSize({0.5f, 0.5f});
                  },
                  {5.4f, 2.4f},
                  true},
        ShapeCase{"ZeroScaleHasNoShape",
                  [](TestWorld& w) {
                      // Zero width leaves nothing to hit, even at the exact centre.
                      Plain(w, {}, 0, {0, 1, 1}).Add<BoxCollider>();
                  },
                  {0, 0},
                  false}),
    [](const ::testing::TestParamInfo<ShapeCase>& i) { return std::string(i.param.name); });

TEST(PointQuery, Sees_an_object_moved_by_its_parent_before_any_step) {
    TestWorld w;
    SceneObject& p = w.Create("p");
    SceneObject& s = w.Create("s", &p);
    s.Add<BoxCollider>();
    // This step runs with the collider at the origin, so the later queries fail if they use the
    // place it had in that step.
    w.Frames(1);
    p.GetTransform().SetPosition({4, 0, 0});
    auto& phys = Physics(w);
    EXPECT_EQ(phys.TopmostAt({4, 0}), &s);
    EXPECT_EQ(phys.TopmostAt({0, 0}), nullptr);
    // A new size must also count without a step: side 3 around x = 4 reaches 5.5, while the old
    // side of 1 reached 4.5.
    s.Get<BoxCollider>()->SetSize({3, 3});
    EXPECT_EQ(phys.TopmostAt({5.4f, 0}), &s);
}

TEST(PointQuery, Skips_disabled_colliders_and_inactive_objects) {
    TestWorld w;
    SceneObject& a = w.Create("a");
    auto& ca = a.Add<BoxCollider>();
    SceneObject& b = w.Create("b");
    b.Add<BoxCollider>();
    auto& phys = Physics(w);
    // Both boxes sit at the origin and are found first, so the empty results below come from
    // switching them off.
    EXPECT_EQ(phys.OverlapPoint({0, 0}).size(), 2u);
    // One is switched off through its collider and the other through its object. Both must take
    // effect at once, as no frame runs before the queries.
    ca.SetEnabled(false);
    b.SetActive(false);
    EXPECT_TRUE(phys.OverlapPoint({0, 0}).empty());
    EXPECT_TRUE(phys.LineQuery({-2, 0}, {2, 0}).empty());
}

}  // namespace
}  // namespace cs::testing
