/*
 * Builds small hierarchies in a fresh world and checks what a transform derives from its local
 * values and its parents. World position, rotation and scale are cached, so a test sets local
 * values and then reads the world ones to see that a parent's change reaches the child.
 * Reparenting is tried both with the world placement kept and with the local values kept. Other
 * tests cover sibling order, the active state inherited from a parent, and the list of moved
 * transforms, which is shared by all worlds and must be emptied by hand.
 */
#include <gtest/gtest.h>

#include "testworld/TestWorld.h"

using namespace cs;

namespace {
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST(Transform, WorldFollowsParentPositionRotationAndScale) {
    TestWorld w;
    auto& p = w.Create("p");
    auto& c = w.Create("c", &p);
    p.GetTransform().SetLocalPosition({1, 2, 0});
    p.GetTransform().SetLocalRotation(90);
    p.GetTransform().SetLocalScale({2, 2, 1});
    c.GetTransform().SetLocalPosition({1, 0, 0});
    // Scale comes first, then rotation, then position: (1, 0) doubles to (2, 0), turns 90 degrees
    // to (0, 2) and shifts by (1, 2) to (1, 4).
    ExpectNear(c.GetTransform().Position(), {1, 4, 0});
    EXPECT_NEAR(c.GetTransform().Rotation(), 90, 1e-4f);
    // Moving the parent again moves the cached child.
    p.GetTransform().SetLocalPosition({0, 0, 0});
    ExpectNear(c.GetTransform().Position(), {0, 2, 0});
}

TEST(Transform, ReparentKeepsWorldPlacement) {
    TestWorld w;
    auto& a = w.Create("a");
    auto& b = w.Create("b");
    auto& c = w.Create("c", &a);
    a.GetTransform().SetLocalPosition({3, 1, 0});
    a.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    b.GetTransform().SetLocalPosition({-2, 5, 0});
    b.GetTransform().SetLocalRotation(30);
    b.GetTransform().SetLocalScale({2, 2, 1});
    c.GetTransform().SetLocalPosition({2, 2, 0});
    // Comes to (4, 2, 0): half of (2, 2) plus the (3, 1) of a.
    Vec3 before = c.GetTransform().Position();
    float rotBefore = c.GetTransform().Rotation();
    Vec3 scaleBefore = c.GetTransform().LossyScale();
    // To stay put under b, which is turned by 30 degrees and doubled, c needs new local values: a
    // rotation of -30 and a scale of 0.5 / 2 = 0.25 in x and y.
    c.GetTransform().SetParent(&b.GetTransform());
    ExpectNear(c.GetTransform().Position(), before);
    EXPECT_NEAR(c.GetTransform().Rotation(), rotBefore, 1e-4f);
    ExpectNear(c.GetTransform().LossyScale(), scaleBefore);
    EXPECT_EQ(c.Parent(), &b);
    EXPECT_EQ(a.GetTransform().ChildCount(), 0);
}

TEST(Transform, ReparentWithoutKeepingWorldKeepsLocal) {
    TestWorld w;
    auto& a = w.Create("a");
    auto& c = w.Create("c");
    a.GetTransform().SetLocalPosition({5, 0, 0});
    c.GetTransform().SetLocalPosition({1, 1, 0});
    c.GetTransform().SetParent(&a.GetTransform(), false);
    ExpectNear(c.GetTransform().LocalPosition(), {1, 1, 0});
    // The local (1, 1) is untouched, so the world position shifts by the new parent's (5, 0).
    ExpectNear(c.GetTransform().Position(), {6, 1, 0});
}

TEST(Transform, SiblingOrderAndCycleGuard) {
    TestWorld w;
    auto& p = w.Create("p");
    auto& a = w.Create("a", &p);
    auto& b = w.Create("b", &p);
    auto& c = w.Create("c", &p);
    // The order a, b, c becomes c, a, b; moving a to the end then gives c, b, a, which leaves b at
    // index 1.
    c.GetTransform().SetSiblingIndex(0);
    EXPECT_EQ(p.Child(0), &c);
    EXPECT_EQ(p.Child(1), &a);
    a.GetTransform().SetAsLastSibling();
    EXPECT_EQ(p.Child(2), &a);
    EXPECT_EQ(b.GetTransform().SiblingIndex(), 1);
    p.GetTransform().SetParent(&a.GetTransform());  // would be a cycle: refused
    EXPECT_EQ(p.Parent(), nullptr);
}

TEST(Transform, ReparentUnderInactiveParentDeactivatesInHierarchy) {
    TestWorld w;
    auto& off = w.Create("off");
    off.SetActive(false);
    auto& c = w.Create("c");
    c.GetTransform().SetParent(&off.GetTransform());
    EXPECT_TRUE(c.ActiveSelf());
    EXPECT_FALSE(c.ActiveInHierarchy());
    // A search through the engine passes over inactive objects, while FindChild on the parent
    // still reaches them.
    EXPECT_EQ(w.engine().Find("c"), nullptr);
    EXPECT_EQ(off.FindChild("c"), &c);
}

TEST(Transform, WatchedTransformReportsMovesOnceUntilCleared) {
    TestWorld w;
    auto& p = w.Create("p");
    auto& c = w.Create("c", &p);
    c.GetTransform().SetWatched(true);
    // The list is static, so entries from other tests or from the set-up have to go first.
    MoveWatch::Moved().clear();
    p.GetTransform().SetLocalPosition({1, 0, 0});
    p.GetTransform().SetLocalPosition({2, 0, 0});
    // Two moves of the parent give one entry for the child: once reported, it stays marked as
    // moved and is not added again.
    ASSERT_EQ(MoveWatch::Moved().size(), 1u);
    EXPECT_EQ(MoveWatch::Moved()[0], &c.GetTransform());
    // Both resets are needed: this one clears the mark on the transform, the next empties the
    // shared list.
    c.GetTransform().ClearMoved();
    MoveWatch::Moved().clear();
    c.GetTransform().SetLocalPosition({0, 1, 0});
    EXPECT_EQ(MoveWatch::Moved().size(), 1u);
}
