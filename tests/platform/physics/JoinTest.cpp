// Many colliders joining in one step (a case covered in paint cells): they join the world
// over a few steps, yet contacts start in the same steps and queries find the same
// colliders as when every one of them had joined on its own.
#include "PhysicsFixture.h"

namespace cs::testing {
namespace {

constexpr int kSide = 64;             // cells per row and column: 4,096 join in bulk
constexpr int kFewCells = 200;        // joined in one step with room to spare
constexpr float kPitch = 0.1f;        // world units between cell centres
constexpr float kCell = 0.08f;        // world units
constexpr float kMoverSize = 0.25f;   // world units, the circle's diameter
constexpr float kMoverStep = 0.05f;   // world units per frame
constexpr float kKinematicSpeed = 3;  // world units per second: kMoverStep at 60 Hz
constexpr int kSweepFrames = 90;

Vec3 CellAt(int i) {
    return {(i % kSide) * kPitch, (i / kSide) * kPitch, 0};
}

// The cells, row by row from the bottom: the top rows come last, so in a bulk join they
// are the ones still waiting when the mover, which starts at the top right, reaches them.
void AddCells(TestWorld& w, int from, int to, bool trigger) {
    for (int i = from; i < to; ++i) {
        SceneObject& c = w.Create("c" + std::to_string(i));
        c.GetTransform().SetPosition(CellAt(i));
        AddShape(c, Shape::Box, kCell, trigger);
    }
}

enum class Drive { Code, Kinematic };

struct JoinCase {
    const char* name;
    bool cellTrigger;
    Drive drive;
};

// What the mover heard in each frame of its sweep, each frame's entries sorted: the order
// within a step is Box2D's pair search, which follows its tree.
using Timeline = std::vector<HookLog>;

Timeline Sweep(const JoinCase& k, bool bulk) {
    HookLog log;
    TestWorld w;
    const Vec3 start{(kSide - 1) * kPitch, (kSide - 1) * kPitch, 0};
    SceneObject& m = MakeAt(w, "m", start + Vec3{1, 0, 0}, log);  // beside the grid
    AddShape(m, Shape::Circle, kMoverSize, !k.cellTrigger);
    Body* body = k.drive == Drive::Kinematic ? &m.Add<Body>(BodyType::Kinematic) : nullptr;
    w.Frames(1);  // the mover is in the world before any cell
    const int cells = kSide * kSide;
    if (bulk) {
        AddCells(w, 0, cells, k.cellTrigger);
    } else {
        for (int from = 0; from < cells; from += kFewCells) {
            AddCells(w, from, std::min(cells, from + kFewCells), k.cellTrigger);
            w.Frames(1);
        }
    }
    m.GetTransform().SetPosition(start);
    // Left along the top rows and slanting down: through cells that joined last.
    const Vec2 velocity = Vec2{-1, -0.25f} * kKinematicSpeed;
    if (body) body->SetVelocity(velocity);
    w.Frames(1);
    if (bulk) {
        EXPECT_GT(Physics(w).WaitingColliderCount(), 0) << "the bulk join must spread";
    }
    Timeline timeline;
    for (int f = 0; f < kSweepFrames; ++f) {
        if (!body)
            m.GetTransform().SetPosition(start + Vec3{velocity.x, velocity.y, 0} * (f / 60.0f));
        log.clear();
        w.Frames(1);
        std::sort(log.begin(), log.end());
        timeline.push_back(log);
    }
    EXPECT_EQ(Physics(w).WaitingColliderCount(), 0);
    return timeline;
}

class BulkJoin : public ::testing::TestWithParam<JoinCase> {};

TEST_P(BulkJoin, GivesTheSameContactsInTheSameFramesAsJoiningAFewAtATime) {
    const Timeline bulk = Sweep(GetParam(), true);
    const Timeline few = Sweep(GetParam(), false);
    ASSERT_EQ(bulk.size(), few.size());
    size_t starts = 0;
    for (size_t f = 0; f < bulk.size(); ++f) {
        EXPECT_EQ(bulk[f], few[f]) << "frame " << f;
        starts += bulk[f].size();
    }
    EXPECT_GT(starts, 100u) << "the sweep must cross many cells";
}

INSTANTIATE_TEST_SUITE_P(
    Cells, BulkJoin,
    ::testing::Values(JoinCase{"TriggerCellsMovedByCode", true, Drive::Code},
                      JoinCase{"SolidCellsUnderATriggerMovedByCode", false, Drive::Code},
                      JoinCase{"TriggerCellsUnderAKinematicBody", true, Drive::Kinematic}),
    [](const ::testing::TestParamInfo<JoinCase>& i) { return std::string(i.param.name); });

// The paint's way with a cell: at its first contact the cell's collider goes off.
class UseUp : public Behaviour {
public:
    explicit UseUp(HookLog& log) : log_(&log) {}
    void OnTriggerStart(Collider& other) override {
        log_->push_back("+" + other.Name());
        other.SetEnabled(false);
    }
    void OnTriggerEnd(Collider& other) override { log_->push_back("-" + other.Name()); }

private:
    HookLog* log_;
};

class SwitchedOff : public ::testing::TestWithParam<int> {};

// There and back just above the top row: each of its cells is entered once and ended at
// once, and the way back finds nothing. In a bulk join the top row is still waiting to join
// when the mover gets there.
TEST_P(SwitchedOff, ACellSwitchedOffAtItsFirstContactIsNeverEnteredAgain) {
    const int cells = GetParam();
    const int firstOfRow = cells - kSide;
    const float y = (cells / kSide) * kPitch;  // one pitch above the top row: only it is reached
    const float left = -0.2f, right = (kSide - 1) * kPitch + 1;
    HookLog log;
    TestWorld w;
    SceneObject& m = w.Create("m");
    m.GetTransform().SetPosition({left, y, 0});
    m.Add<UseUp>(log);
    AddShape(m, Shape::Circle, kMoverSize, true);
    AddCells(w, 0, cells, true);
    w.Frames(1);
    for (float x = left; x <= right; x += kMoverStep) {
        m.GetTransform().SetPosition({x, y, 0});
        w.Frames(1);
    }
    for (float x = right; x >= left; x -= kMoverStep) {
        m.GetTransform().SetPosition({x, y, 0});
        w.Frames(1);
    }
    for (int i = firstOfRow; i < cells; ++i) {
        const std::string c = "c" + std::to_string(i);
        SCOPED_TRACE(c);
        ASSERT_EQ(CountOf(log, "+" + c), 1);
        EXPECT_EQ(CountOf(log, "-" + c), 1);
        EXPECT_EQ(IndexOf(log, "-" + c), IndexOf(log, "+" + c) + 1);
    }
    EXPECT_EQ(log.size(), 2u * kSide) << "only the top row";
}

INSTANTIATE_TEST_SUITE_P(Cells, SwitchedOff, ::testing::Values(kSide * 2, kSide* kSide),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return i.param == kSide * 2 ? std::string("JoinedTogether")
                                                         : std::string("JoinedInBulk");
                         });

class MovedCell : public ::testing::TestWithParam<bool> {};

// A trigger cell moved by code follows its transform whether it had joined already or was
// still waiting: it starts touching what is where it goes (a still cell, a kinematic body)
// and stops touching what it left.
TEST_P(MovedCell, StillUpdatesItsContactsWhenMoved) {
    const bool bulk = GetParam();
    HookLog log;
    TestWorld w;
    SceneObject& still = MakeAt(w, "still", {-2, 0, 0}, log);
    AddShape(still, Shape::Box, 0.5f, false);
    SceneObject& rider = MakeAt(w, "rider", {-4, 0, 0}, log);
    AddShape(rider, Shape::Box, 0.5f, false);
    rider.Add<Body>(BodyType::Kinematic);
    w.Frames(40);  // "still" has long rested on the ground
    AddCells(w, 0, bulk ? kSide * kSide : kFewCells, true);
    SceneObject& moved = MakeAt(w, "moved", {-6, 0, 0}, log);
    AddShape(moved, Shape::Box, 0.2f, true);
    w.Frames(1);
    ASSERT_EQ(Physics(w).WaitingColliderCount() > 0, bulk);
    ASSERT_TRUE(log.empty());

    moved.GetTransform().SetPosition({-2, 0, 0});
    w.Frames(1);
    EXPECT_EQ(log, (HookLog{"still+moved", "moved+still"}));
    log.clear();
    moved.GetTransform().SetPosition({-4, 0, 0});
    w.Frames(1);
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, (HookLog{"moved+rider", "moved-still", "rider+moved", "still-moved"}));
}

INSTANTIATE_TEST_SUITE_P(Cells, MovedCell, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return i.param ? std::string("StillWaiting")
                                            : std::string("JoinedAlready");
                         });

// Right after a bulk join, before the cells have all joined Box2D, queries find every one.
TEST(BulkJoinQueries, FindCellsThatHaveNotJoinedYet) {
    TestWorld w;
    AddCells(w, 0, kSide * kSide, true);
    w.Frames(1);
    ASSERT_GT(Physics(w).WaitingColliderCount(), 0);
    const int last = kSide * kSide - 1;
    Collider* top = Physics(w).TopmostColliderAt(CellAt(last).xy());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->Name(), "c" + std::to_string(last));
    // The top row, left to right.
    const float y = (kSide - 1) * kPitch;
    auto hits = Physics(w).LineQuery({-1, y}, {kSide * kPitch + 1, y});
    ASSERT_EQ(hits.size(), static_cast<size_t>(kSide));
    for (int i = 0; i < kSide; ++i)
        EXPECT_EQ(hits[i].collider->Name(), "c" + std::to_string(last - (kSide - 1) + i));
}

}  // namespace
}  // namespace cs::testing
