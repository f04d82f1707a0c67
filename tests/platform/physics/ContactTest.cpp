// Trigger contacts: a collider moved by code, by its parent or by a kinematic body over
// static colliders; switching colliders off and on; destroying objects in contact.
#include "PhysicsFixture.h"

namespace cs::testing {
namespace {

enum class Drive { Code, Parent, KinematicVelocity, KinematicMovedByCode };

struct SweepCase {
    const char* name;
    Shape mover;
    bool moverTrigger;
    Shape cell;
    bool cellTrigger;
    Drive drive;
};

constexpr int kCells = 5;
constexpr float kCellSpacing = 1.0f;  // world units between cell centres
constexpr float kCellSize = 0.5f;
constexpr float kMoverSize = 0.3f;
constexpr float kSweepSpeed = 3.0f;  // world units per second
constexpr int kSweepFrames = 130;    // from x = -1 to beyond the last cell at 1/60 s

class Sweep : public ::testing::TestWithParam<SweepCase> {};

// The mover crosses a row of static cells from left to right: each cell gets exactly
// one start when the mover reaches it and one end when the mover has left it.
TEST_P(Sweep, EachCellStartsOnceAndEndsWhenLeft) {
    const SweepCase& k = GetParam();
    HookLog log;  // before the world: teardown still sends ends
    TestWorld w;
    for (int i = 0; i < kCells; ++i) {
        SceneObject& cell = MakeAt(w, "c" + std::to_string(i), {i * kCellSpacing, 0, 0}, log);
        AddShape(cell, k.cell, kCellSize, k.cellTrigger);
    }
    SceneObject* holder = nullptr;
    if (k.drive == Drive::Parent) holder = &w.Create("holder");
    SceneObject& m = MakeAt(w, "m", {-1, 0, 0}, log, holder);
    AddShape(m, k.mover, kMoverSize, k.moverTrigger);
    if (k.drive == Drive::KinematicVelocity || k.drive == Drive::KinematicMovedByCode) {
        auto& body = m.Add<Body>(BodyType::Kinematic);
        if (k.drive == Drive::KinematicVelocity) body.SetVelocity({kSweepSpeed, 0});
    }
    w.Frames(1);
    ASSERT_TRUE(log.empty());

    std::vector<int> frameOfStart(kCells, -1), frameOfEnd(kCells, -1);
    for (int f = 0; f < kSweepFrames; ++f) {
        Vec3 p{-1 + kSweepSpeed * (f + 1) / 60.0f, 0, 0};
        if (k.drive == Drive::Code || k.drive == Drive::KinematicMovedByCode)
            m.GetTransform().SetPosition(p);
        if (k.drive == Drive::Parent) holder->GetTransform().SetPosition({p.x + 1, 0, 0});
        size_t before = log.size();
        w.Frames(1);
        for (size_t e = before; e < log.size(); ++e)
            for (int i = 0; i < kCells; ++i) {
                std::string c = "c" + std::to_string(i);
                if (log[e] == "m+" + c) frameOfStart[i] = f;
                if (log[e] == "m-" + c) frameOfEnd[i] = f;
            }
    }
    for (int i = 0; i < kCells; ++i) {
        std::string c = "c" + std::to_string(i);
        SCOPED_TRACE(c);
        EXPECT_EQ(CountOf(log, "m+" + c), 1);
        EXPECT_EQ(CountOf(log, c + "+m"), 1);
        EXPECT_EQ(CountOf(log, "m-" + c), 1);
        EXPECT_EQ(CountOf(log, c + "-m"), 1);
        // Start when the edges meet, end when they part (a frame moves 0.05 units).
        float reach = i * kCellSpacing - (kCellSize + kMoverSize) / 2;
        float leave = i * kCellSpacing + (kCellSize + kMoverSize) / 2;
        float atStart = -1 + kSweepSpeed * (frameOfStart[i] + 1) / 60.0f;
        float atEnd = -1 + kSweepSpeed * (frameOfEnd[i] + 1) / 60.0f;
        EXPECT_NEAR(atStart, reach, 0.06f);
        EXPECT_NEAR(atEnd, leave, 0.06f);
        if (i > 0) {
            EXPECT_GT(frameOfStart[i], frameOfEnd[i - 1]);
        }
    }
    EXPECT_EQ(Physics(w).MovingProxyCount(),
              k.drive == Drive::Code || k.drive == Drive::Parent ? 1 : 0)
        << "only the mover follows its transform; the cells stay on the ground";
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, Sweep,
    ::testing::Values(
        SweepCase{"TriggerOverSolidCells", Shape::Box, true, Shape::Box, false, Drive::Code},
        SweepCase{"SolidOverTriggerCells", Shape::Circle, false, Shape::Box, true, Drive::Code},
        SweepCase{"TriggerOverTriggerCells", Shape::Polygon, true, Shape::Circle, true,
                  Drive::Code},
        SweepCase{"MovedByParent", Shape::Box, true, Shape::Polygon, false, Drive::Parent},
        SweepCase{"KinematicByVelocity", Shape::Box, true, Shape::Box, false,
                  Drive::KinematicVelocity},
        SweepCase{"KinematicMovedByCode", Shape::Circle, false, Shape::Box, true,
                  Drive::KinematicMovedByCode}),
    [](const ::testing::TestParamInfo<SweepCase>& i) { return std::string(i.param.name); });

// A mover brought onto a static trigger cell and left there.
struct Overlap {
    HookLog log;  // before the world: teardown still sends ends
    TestWorld w;
    SceneObject* m = nullptr;
    SceneObject* cell = nullptr;
    Collider* mc = nullptr;
    Collider* cc = nullptr;

    Overlap() {
        cell = &MakeAt(w, "cell", {0, 0, 0}, log);
        cc = &AddShape(*cell, Shape::Box, kCellSize, true);
        m = &MakeAt(w, "m", {-1, 0, 0}, log);
        mc = &AddShape(*m, Shape::Box, kMoverSize, false);
        w.Frames(1);
        for (int f = 1; f <= 10; ++f) {
            m->GetTransform().SetPosition({-1 + 0.1f * f, 0, 0});
            w.Frames(1);
        }
        log.clear();
    }
};

TEST(Contacts, Resting_on_a_cell_keeps_the_contact_and_leaving_after_rest_ends_it) {
    Overlap s;
    s.w.Frames(120);  // two seconds still
    EXPECT_TRUE(s.log.empty());
    EXPECT_EQ(Physics(s.w).ContactCount(*s.mc, *s.cc), 1);
    s.m->GetTransform().SetPosition({3, 0, 0});
    s.w.Frames(1);
    EXPECT_EQ(s.log, (HookLog{"cell-m", "m-cell"}));
}

TEST(Contacts, A_mover_that_rests_alone_goes_back_to_the_ground_and_still_contacts_later) {
    Overlap s;
    s.m->GetTransform().SetPosition({3, 0, 0});
    s.w.Frames(60);
    EXPECT_EQ(Physics(s.w).MovingProxyCount(), 0);
    s.log.clear();
    s.m->GetTransform().SetPosition({0.1f, 0, 0});
    s.w.Frames(1);
    EXPECT_EQ(s.log, (HookLog{"cell+m", "m+cell"}));
}

TEST(Contacts, Growing_and_turning_while_overlapping_gives_no_new_start_or_end) {
    Overlap s;
    for (int f = 1; f <= 30; ++f) {
        s.m->GetTransform().SetLocalScale({1 + 0.05f * f, 1 + 0.05f * f, 1});
        s.m->GetTransform().SetLocalRotation(3.0f * f);
        s.w.Frames(1);
    }
    EXPECT_TRUE(s.log.empty());
    s.m->GetTransform().SetLocalScale({0.01f, 0.01f, 1});
    s.m->GetTransform().SetPosition({0.6f, 0, 0});  // outside the 0.5 cell
    s.w.Frames(1);
    EXPECT_EQ(CountOf(s.log, "m-cell"), 1);
}

enum class Toggle { ColliderOffThenOn, ObjectOffThenOn, ColliderOffAndOnInOneFrame };
struct ToggleCase {
    const char* name;
    Toggle how;
    bool moverSide;  // switch the mover (else the cell)
};

class Switching : public ::testing::TestWithParam<ToggleCase> {};

// Switching a collider off while it overlaps ends its contact; on again, a new start.
TEST_P(Switching, OffEndsTheContactAndOnStartsItAgain) {
    const ToggleCase& k = GetParam();
    Overlap s;
    SceneObject& o = k.moverSide ? *s.m : *s.cell;
    Collider& c = k.moverSide ? *s.mc : *s.cc;
    const std::string self = o.Name(), other = k.moverSide ? "cell" : "m";

    if (k.how == Toggle::ColliderOffAndOnInOneFrame) {
        c.SetEnabled(false);
        c.SetEnabled(true);
        s.w.Frames(1);
        // Both ends first, then both starts.
        ASSERT_EQ(s.log.size(), 4u);
        EXPECT_EQ(CountOf({s.log[0], s.log[1]}, other + "-" + self), 1);
        EXPECT_EQ(CountOf({s.log[0], s.log[1]}, self + "-" + other), 1);
        EXPECT_EQ(CountOf({s.log[2], s.log[3]}, other + "+" + self), 1);
        EXPECT_EQ(CountOf({s.log[2], s.log[3]}, self + "+" + other), 1);
        return;
    }
    if (k.how == Toggle::ColliderOffThenOn)
        c.SetEnabled(false);
    else
        o.SetActive(false);
    s.w.Frames(1);
    EXPECT_EQ(CountOf(s.log, other + "-" + self), 1);
    // The switched side hears of it only while its object is active.
    EXPECT_EQ(CountOf(s.log, self + "-" + other), k.how == Toggle::ColliderOffThenOn ? 1 : 0);
    EXPECT_EQ(Physics(s.w).ContactCount(*s.mc, *s.cc), 0);
    s.w.Frames(5);
    s.log.clear();

    if (k.how == Toggle::ColliderOffThenOn)
        c.SetEnabled(true);
    else
        o.SetActive(true);
    s.w.Frames(1);
    EXPECT_EQ(CountOf(s.log, other + "+" + self), 1);
    EXPECT_EQ(CountOf(s.log, self + "+" + other), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Switching,
    ::testing::Values(
        ToggleCase{"MoverCollider", Toggle::ColliderOffThenOn, true},
        ToggleCase{"CellCollider", Toggle::ColliderOffThenOn, false},
        ToggleCase{"MoverObject", Toggle::ObjectOffThenOn, true},
        ToggleCase{"CellObject", Toggle::ObjectOffThenOn, false},
        ToggleCase{"CellColliderSameFrame", Toggle::ColliderOffAndOnInOneFrame, false},
        ToggleCase{"MoverColliderSameFrame", Toggle::ColliderOffAndOnInOneFrame, true}),
    [](const ::testing::TestParamInfo<ToggleCase>& i) { return std::string(i.param.name); });

enum class Doomed { CellObject, MoverObject, CellColliderOnly, MoverParent };

class Destroying : public ::testing::TestWithParam<Doomed> {};

// What is destroyed ends its contacts at the end of the frame; the survivor hears of it
// in that frame and the destroyed object hears nothing.
TEST_P(Destroying, EndsItsContactsInTheSameFrame) {
    Doomed d = GetParam();
    HookLog log;  // before the world: teardown still sends ends
    TestWorld w;
    SceneObject& parent = w.Create("parent");
    SceneObject& cell = MakeAt(w, "cell", {0, 0, 0}, log);
    Collider& cc = AddShape(cell, Shape::Circle, kCellSize, true);
    SceneObject& m = MakeAt(w, "m", {-1, 0, 0}, log, &parent);
    AddShape(m, Shape::Box, kMoverSize, true);
    w.Frames(1);
    m.GetTransform().SetPosition({0, 0, 0});
    w.Frames(1);
    ASSERT_EQ(CountOf(log, "m+cell"), 1);
    log.clear();

    switch (d) {
        case Doomed::CellObject:
            w.engine().Destroy(&cell);
            break;
        case Doomed::MoverObject:
            w.engine().Destroy(&m);
            break;
        case Doomed::CellColliderOnly:
            w.engine().Destroy(&cc);
            break;
        case Doomed::MoverParent:
            w.engine().Destroy(&parent);
            break;
    }
    w.Frames(1);
    switch (d) {
        case Doomed::CellObject:
            EXPECT_EQ(log, (HookLog{"m-cell"}));
            break;
        case Doomed::MoverObject:
        case Doomed::MoverParent:
            EXPECT_EQ(log, (HookLog{"cell-m"}));
            break;
        case Doomed::CellColliderOnly:
            EXPECT_EQ(CountOf(log, "m-cell"), 1);
            EXPECT_EQ(CountOf(log, "cell-m"), 1);  // the object lives on
            break;
    }
    log.clear();
    w.Frames(3);
    EXPECT_TRUE(log.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, Destroying,
                         ::testing::Values(Doomed::CellObject, Doomed::MoverObject,
                                           Doomed::CellColliderOnly, Doomed::MoverParent));

// Like a spray that paints a cell and switches the cell's collider off in its start hook.
class SwitchOffWhatITouch : public Behaviour {
public:
    void OnTriggerStart(Collider& other) override { other.SetEnabled(false); }
};

TEST(Contacts, A_hook_that_switches_the_other_collider_off_gets_the_end_in_the_same_frame) {
    HookLog log;  // before the world: teardown still sends ends
    TestWorld w;
    for (int i = 0; i < 3; ++i) {
        SceneObject& cell = MakeAt(w, "c" + std::to_string(i), {0.2f * i, 0, 0}, log);
        AddShape(cell, Shape::Box, 0.1f, false);
    }
    SceneObject& m = MakeAt(w, "m", {-2, 0, 0}, log);
    m.Add<SwitchOffWhatITouch>();
    AddShape(m, Shape::Box, 1.0f, true);
    w.Frames(1);
    m.GetTransform().SetPosition({0.2f, 0, 0});  // covers all three at once
    w.Frames(1);
    for (int i = 0; i < 3; ++i) {
        std::string c = "c" + std::to_string(i);
        EXPECT_EQ(CountOf(log, "m+" + c), 1) << c;
        EXPECT_EQ(CountOf(log, "m-" + c), 1) << c;
        EXPECT_GT(IndexOf(log, "m-" + c), IndexOf(log, "m+" + c)) << c;
    }
    log.clear();
    w.Frames(5);
    EXPECT_TRUE(log.empty());
}

TEST(Contacts, Colliders_made_overlapping_without_moving_make_no_contact) {
    // Two colliders that were placed and never moved are both static.
    HookLog log;  // before the world: teardown still sends ends
    TestWorld w;
    AddShape(MakeAt(w, "a", {0, 0, 0}, log), Shape::Box, 1, true);
    AddShape(MakeAt(w, "b", {0.2f, 0, 0}, log), Shape::Box, 1, true);
    w.Frames(3);
    EXPECT_TRUE(log.empty());
}

TEST(Contacts, A_collider_made_on_a_moving_object_starts_where_it_overlaps) {
    HookLog log;  // before the world: teardown still sends ends
    TestWorld w;
    SceneObject& m = MakeAt(w, "m", {-1, 0, 0}, log);
    AddShape(m, Shape::Box, kMoverSize, true);
    w.Frames(1);
    m.GetTransform().SetPosition({-0.5f, 0, 0});
    w.Frames(1);
    AddShape(MakeAt(w, "late", {-0.5f, 0, 0}, log), Shape::Circle, 0.4f, false);
    w.Frames(1);
    EXPECT_EQ(log, (HookLog{"m+late", "late+m"}));
}

}  // namespace
}  // namespace cs::testing

namespace cs::testing {
namespace {

struct RestCase {
    const char* name;
    bool cellTrigger;
    int proxiesAfterRest;  // a proxy stays only while it has a contact someone hears of
};

class RestingAmongCells : public ::testing::TestWithParam<RestCase> {};

// A solid mover left over solid cells touches nothing anyone hears of: it goes back to the
// ground. Over trigger cells it keeps its contacts, and stays a moving proxy until it leaves.
TEST_P(RestingAmongCells, AMoverStaysMovingOnlyWhileItHasAContactThatIsHeard) {
    const RestCase& k = GetParam();
    HookLog log;
    TestWorld w;
    for (int i = 0; i < kCells; ++i)
        AddShape(MakeAt(w, "c" + std::to_string(i), {i * kCellSize, 0, 0}, log), Shape::Box,
                 kCellSize, k.cellTrigger);
    SceneObject& m = MakeAt(w, "m", {-2, 0, 0}, log);
    AddShape(m, Shape::Box, 3 * kCellSize, false);
    w.Frames(1);
    m.GetTransform().SetPosition({2 * kCellSize, 0, 0});  // over every cell
    w.Frames(1);
    EXPECT_EQ(CountOf(log, "m+c2"), k.cellTrigger ? 1 : 0);
    w.Frames(60);
    EXPECT_EQ(Physics(w).MovingProxyCount(), k.proxiesAfterRest);
    log.clear();
    m.GetTransform().SetPosition({-2, 0, 0});
    w.Frames(1);
    EXPECT_EQ(CountOf(log, "m-c2"), k.cellTrigger ? 1 : 0);
    EXPECT_EQ(CountOf(log, "c2-m"), k.cellTrigger ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cells, RestingAmongCells,
                         ::testing::Values(RestCase{"SolidCells", false, 0},
                                           RestCase{"TriggerCells", true, 1}),
                         [](const ::testing::TestParamInfo<RestCase>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
}  // namespace cs::testing

namespace cs::testing {
namespace {

struct ResizeCase {
    const char* name;
    bool scaleParent;  // else the mover itself
    bool trigger;      // the mover is the trigger (else the still cell is)
    float growth;      // scale per frame, for ten frames, then back as fast
    int startFrame, endFrame;
};

class ResizingWhileMoving : public ::testing::TestWithParam<ResizeCase> {};

// A moving collider that grows or shrinks (itself or with its parent) starts and ends its
// contacts in the frame its size reaches or leaves the still cell, once each.
TEST_P(ResizingWhileMoving, StartsAndEndsInTheFrameItsSizeGetsThere) {
    const ResizeCase& k = GetParam();
    HookLog log;
    TestWorld w;
    SceneObject& still = MakeAt(w, "still", {1, 0, 0}, log);
    AddShape(still, Shape::Box, kCellSize, !k.trigger);
    SceneObject& holder = w.Create("holder");
    SceneObject& m = MakeAt(w, "m", {-1, 0, 0}, log, &holder);
    AddShape(m, Shape::Box, kCellSize, k.trigger);
    w.Frames(1);
    m.GetTransform().SetPosition({0, 0, 0});  // moving now: a proxy carries it
    w.Frames(1);
    ASSERT_TRUE(log.empty());
    Transform& scaled = k.scaleParent ? holder.GetTransform() : m.GetTransform();
    // The edges meet at scale 3 (0.25 * 3 + 0.25 = 1).
    int started = -1, ended = -1;
    for (int f = 1; f <= 20; ++f) {
        const float s = f <= 10 ? 1 + k.growth * f : 1 + k.growth * (20 - f);
        scaled.SetLocalScale({s, s, 1});
        w.Frames(1);
        if (CountOf(log, "m+still") == 1 && started < 0) started = f;
        if (CountOf(log, "m-still") == 1 && ended < 0) ended = f;
    }
    EXPECT_EQ(started, k.startFrame);
    EXPECT_EQ(ended, k.endFrame);
    EXPECT_EQ(CountOf(log, "m+still"), 1);
    EXPECT_EQ(CountOf(log, "still+m"), 1);
    EXPECT_EQ(CountOf(log, "m-still"), 1);
    EXPECT_EQ(CountOf(log, "still-m"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ResizingWhileMoving,
    ::testing::Values(ResizeCase{"TriggerGrowsItself", false, true, 0.3f, 7, 14},
                      ResizeCase{"SolidGrowsWithItsParentOverATrigger", true, false, 0.3f, 7, 14},
                      ResizeCase{"TriggerGrowsWithItsParent", true, true, 0.3f, 7, 14},
                      // From scale 1 to 4 in one frame: past Box2D's margins at once.
                      ResizeCase{"TriggerJumpsInSize", false, true, 3, 1, 20},
                      ResizeCase{"SolidJumpsInSizeWithItsParent", true, false, 3, 1, 20}),
    [](const ::testing::TestParamInfo<ResizeCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace cs::testing
