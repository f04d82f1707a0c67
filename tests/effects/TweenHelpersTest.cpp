/*
 * Checks two helpers that tween an object's position or scale to an end point, or from it back to
 * where the object stood. MakeRig supplies an inactive child of a moved and scaled parent, so that
 * mixing up local and world space gives a wrong number. Activating the child starts the tween and
 * deactivating it must kill the tween and restore the starting state. Delays, loops and times that
 * are not above zero are covered as well.
 */
#include <gtest/gtest.h>

#include "effects/TweenMoveHelper.h"
#include "effects/TweenScaleHelper.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "testworld/TestWorld.h"

using namespace cs;

namespace {
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// A child at local (1, 1, 3) of a parent at (10, 0, 0) scaled by 2: local and world differ.
struct Rig {
    SceneObject* parent;
    SceneObject* object;
};
Rig MakeRig(TestWorld& w) {
    // With the parent at (10, 0, 0) and scaled by 2, the child's local (1, 1, 3) is (12, 2, 3) in
    // the world.
    Rig r{&w.Create("Parent"), nullptr};
    r.parent->GetTransform().SetPosition({10, 0, 0});
    r.parent->GetTransform().SetLocalScale({2, 2, 1});
    r.object = &w.Create("Button", r.parent);
    r.object->GetTransform().SetLocalPosition({1, 1, 3});
    r.object->GetTransform().SetLocalScale({1, 1, 4});
    // Inactive so that a test can add a helper and set its fields before enabling starts the
    // tween.
    r.object->SetActive(false);
    return r;
}
}  // namespace

TEST(TweenMoveHelper, MovesToOrFromTheEndPointInWorldOrLocalSpace) {
    struct Case {
        bool islocal;
        int toTransform;
        Vec3 halfway, end;  // local positions after delay + time / 2 and after it all
    };
    // EndPoint (4, -1): local (4, -1) or world (4, -1) = local (-3, -0.5).
    const Case cases[] = {
        {true, 0, {2.5f, 0, 3}, {4, -1, 3}},
        {false, 0, {-1, 0.25f, 3}, {-3, -0.5f, 3}},
        {true, 1, {2.5f, 0, 3}, {1, 1, 3}},
        {false, 1, {-1, 0.25f, 3}, {1, 1, 3}},
    };
    // In local space half-way is ((1 + 4) / 2, (1 - 1) / 2) = (2.5, 0). In world space the end
    // point is local ((4 - 10) / 2, -1 / 2) = (-3, -0.5), which puts half-way at (-1, 0.25).
    // Running from the end point passes the same middle and finishes at (1, 1).
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "islocal " << c.islocal << " toTransform " << c.toTransform);
        TestWorld w;
        Rig r = MakeRig(w);
        auto& move = r.object->Add<TweenMoveHelper>();
        move.islocal = c.islocal;
        move.toTransform = c.toTransform;
        // The z of 99 must be ignored: the expected positions all keep the child's own z of 3.
        move.EndPoint = {4, -1, 99};
        move.time = 0.6f;
        move.delay = 0.3f;
        r.object->SetActive(true);
        // `intial` holds a world position even when the move itself is local.
        ExpectNear(move.intial, {12, 2, 3});  // where it stood, before any jump to EndPoint
        w.Seconds(0.3 + 0.3);
        ExpectNear(r.object->GetTransform().LocalPosition(), c.halfway);
        // This brings the total to 0.95 s, just past the end at 0.3 + 0.6 = 0.9 s.
        w.Seconds(0.35);
        ExpectNear(r.object->GetTransform().LocalPosition(), c.end);
        EXPECT_FALSE(move.Running().IsActive());
    }
}

TEST(TweenMoveHelper, DisablingKillsALoopAndPutsItBackSoEnablesDoNotPileUp) {
    TestWorld w;
    Rig r = MakeRig(w);
    auto& move = r.object->Add<TweenMoveHelper>();
    move.islocal = true;
    move.EndPoint = {0, 5, 0};
    move.time = 0.5f;
    move.loopType = TweenLoop::PingPong;
    Transform& t = r.object->GetTransform();
    const Vec3 start = {11 + 1, 2, 3};  // world: parent (10, 0) + 2 x (1, 1)
    for (int i = 0; i < 3; ++i) {
        r.object->SetActive(true);
        // One leg takes 0.5 s, so at 0.8 s the object is partway through the second leg, and
        // disabling has to restore the start from there.
        w.Seconds(0.8);
        EXPECT_TRUE(Tweens::IsTweening(&t)) << "looping, round " << i;
        r.object->SetActive(false);
        EXPECT_FALSE(Tweens::IsTweening(&t)) << "killed with the object, round " << i;
        ExpectNear(t.Position(), start);
    }
    r.object->SetActive(true);
    w.Seconds(0.25);
    // One tween, half-way: piled-up tweens would each have pushed it along.
    EXPECT_NEAR(t.LocalPosition().y, 3, 1e-3f);
    // The call returns how many tweens it killed, so 1 shows that the three earlier rounds left
    // none behind.
    EXPECT_EQ(Tweens::KillTweensOf(&t), 1);
}

TEST(TweenMoveHelper, ALocalMoveGoesBackToItsOwnPlaceWhenItsParentMovedMeanwhile) {
    // A canvas resized while a menu shows moves every element's world place.
    for (bool islocal : {true, false}) {
        TestWorld w;
        Rig r = MakeRig(w);
        auto& move = r.object->Add<TweenMoveHelper>();
        move.islocal = islocal;
        move.EndPoint = {0, 5, 0};
        move.time = 0.5f;
        r.object->SetActive(true);
        w.Seconds(0.2);
        // Scaling the parent from 2 to 3 separates the two ways of going back: local (1, 1, 3) is
        // now world (13, 3, 3), no longer (12, 2, 3). A local move must return to the former and a
        // world move to the latter.
        r.parent->GetTransform().SetLocalScale({3, 3, 1});
        r.object->SetActive(false);
        if (islocal)
            ExpectNear(r.object->GetTransform().LocalPosition(), {1, 1, 3});
        else
            ExpectNear(r.object->GetTransform().Position(), {12, 2, 3});
    }
}

TEST(TweenMoveHelper, PlayOnceStartsNothingAndNoTimeMovesAtOnce) {
    TestWorld w;
    Rig r = MakeRig(w);
    auto& move = r.object->Add<TweenMoveHelper>();
    move.islocal = true;
    move.EndPoint = {4, -1, 0};
    move.playOnce = true;
    r.object->SetActive(true);
    EXPECT_FALSE(Tweens::IsTweening(&r.object->GetTransform()));
    w.Seconds(1.5);
    ExpectNear(r.object->GetTransform().LocalPosition(), {1, 1, 3});
    // This flag is static, so it belongs to the class and not to the helper that cleared it.
    EXPECT_FALSE(TweenMoveHelper::playTweenForOnce) << "the first helper to run clears it";

    // With no time to spend, the object jumps to the end point on enabling, and even a loop
    // setting leaves no tween running. Zero is accepted silently, while a negative time logs one
    // error.
    for (float time : {0.0f, -1.0f}) {
        TestWorld w2;
        Rig r2 = MakeRig(w2);
        auto& instant = r2.object->Add<TweenMoveHelper>();
        instant.islocal = true;
        instant.EndPoint = {4, -1, 0};
        instant.time = time;
        instant.loopType = TweenLoop::Loop;
        r2.object->SetActive(true);
        ExpectNear(r2.object->GetTransform().LocalPosition(), {4, -1, 3});
        EXPECT_FALSE(Tweens::IsTweening(&r2.object->GetTransform())) << time;
        w2.Frames(2);
        EXPECT_EQ(w2.Errors().size(), time < 0 ? 1u : 0u) << time;
    }
}

TEST(TweenScaleHelper, ScalesXAndYToOrFromTheEndPointAndLeavesZ) {
    for (int toTransform : {0, 1}) {
        TestWorld w;
        Rig r = MakeRig(w);
        auto& scale = r.object->Add<TweenScaleHelper>();
        scale.toTransform = toTransform;
        scale.EndPoint = {3, 0.5f, 9};
        scale.time = 0.4f;
        scale.delay = 0.1f;
        r.object->SetActive(true);
        w.Seconds(0.1 + 0.2);
        // Half-way is (1 + 3) / 2 = 2 and (1 + 0.5) / 2 = 0.75 in both directions; z stays 4 and
        // not the end point's 9.
        ExpectNear(r.object->GetTransform().LocalScale(), {2, 0.75f, 4});
        w.Seconds(0.25);
        ExpectNear(r.object->GetTransform().LocalScale(),
                   toTransform == 1 ? Vec3{1, 1, 4} : Vec3{3, 0.5f, 4});
    }
}

TEST(TweenScaleHelper, DisablingKillsALoopAndPutsTheScaleBack) {
    TestWorld w;
    Rig r = MakeRig(w);
    auto& scale = r.object->Add<TweenScaleHelper>();
    scale.EndPoint = {1.2f, 1.2f, 1};
    scale.time = 0.3f;
    scale.toTransform = 1;
    scale.loopType = TweenLoop::Loop;
    Transform& t = r.object->GetTransform();
    for (int i = 0; i < 3; ++i) {
        r.object->SetActive(true);
        // At 0.45 s a 0.3 s loop is in its second pass. The tween runs from 1.2, so the scale to
        // put back is the one the object had before the tween touched it.
        w.Seconds(0.45);
        r.object->SetActive(false);
        EXPECT_FALSE(Tweens::IsTweening(&t)) << i;
        ExpectNear(t.LocalScale(), {1, 1, 4});
    }
    r.object->SetActive(true);
    // No frame has run since enabling, so the tween must already exist at this point.
    EXPECT_EQ(Tweens::KillTweensOf(&t), 1);
}
