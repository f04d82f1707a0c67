// Tween animations configured on scene objects: autoplay on enable, restart by id after
// they end, waiting for a restart when autoplay is off, pausing while disabled, operations
// by name, and dying with their object.
#include <gtest/gtest.h>

#include "platform/tween/TweenAnimation.h"
#include "platform/tween/Tweens.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

// As a scene builder does it: the fields are set before the object first becomes active.
TweenAnimation& Configure(SceneObject& o, const std::string& id, bool autoplay) {
    // The object stays inactive when this returns, so the caller can still change fields through
    // the returned reference; nothing plays until it calls SetActive(true).
    o.SetActive(false);
    auto& anim = o.Add<TweenAnimation>();
    anim.kind = TweenAnimationKind::LocalMove;
    anim.endValue = {0, 2, 0};
    anim.duration = 0.5f;
    anim.ease = Ease::Linear;
    anim.id = id;
    anim.autoplay = autoplay;
    return anim;
}

TEST(TweenAnimation, PlaysWhenEnabledAndRestartsByIdAfterItEnded) {
    TestWorld w;
    SceneObject& o = w.Create("mobile");
    // A start away from the origin makes the restart provable: it has to bring back x = 1 as well
    // as y = 0.
    o.GetTransform().SetLocalPosition({1, 0, 0});
    Configure(o, "animateTheItem", true);
    o.SetActive(true);
    w.Seconds(0.25);
    EXPECT_NEAR(o.GetTransform().LocalPosition().y, 1.0f, 1e-3f);
    // At 0.75 s the 0.5 s animation is over, yet the restart by id below still finds it, so its
    // tween must outlive completion.
    w.Seconds(0.5);
    EXPECT_EQ(o.GetTransform().LocalPosition(), (Vec3{0, 2, 0}));
    EXPECT_EQ(Tweens::Restart("animateTheItem"), 1);
    // The start value is back as soon as Restart returns, before any frame runs.
    EXPECT_EQ(o.GetTransform().LocalPosition(), (Vec3{1, 0, 0}));
    w.Seconds(0.5);
    EXPECT_EQ(o.GetTransform().LocalPosition(), (Vec3{0, 2, 0}));
}

TEST(TweenAnimation, WithoutAutoplayItWaitsForARestart) {
    TestWorld w;
    SceneObject& o = w.Create("shop");
    Configure(o, "playCustumAnimation", false);
    o.SetActive(true);
    w.Seconds(1);
    EXPECT_EQ(o.GetTransform().LocalPosition(), (Vec3{0, 0, 0}));
    // A count of 1 means the tween already exists and carries its id while it waits, even though
    // it has not moved anything.
    EXPECT_EQ(Tweens::Restart("playCustumAnimation"), 1);
    w.Seconds(0.5);
    EXPECT_EQ(o.GetTransform().LocalPosition(), (Vec3{0, 2, 0}));
}

TEST(TweenAnimation, PausesWhileHiddenAndPlaysAgainWhenShown) {
    TestWorld w;
    SceneObject& o = w.Create("o");
    // The object is still inactive here, so the fields below replace the move set up by the helper
    // before anything is built.
    auto& anim = Configure(o, "pulse", true);
    anim.kind = TweenAnimationKind::Scale;
    anim.endValue = {3, 3, 1};
    anim.loops = -1;
    anim.loopType = LoopType::Yoyo;
    o.SetActive(true);
    w.Seconds(0.25);
    // Hidden halfway through the first loop. The next second would cover two more loops if the
    // tween kept running.
    o.SetActive(false);
    Vec3 held = o.GetTransform().LocalScale();
    w.Seconds(1);
    EXPECT_EQ(o.GetTransform().LocalScale(), held);
    o.SetActive(true);  // autoplay: from the start again
    EXPECT_EQ(o.GetTransform().LocalScale(), (Vec3{1, 1, 1}));
    w.Seconds(0.5);
    EXPECT_EQ(o.GetTransform().LocalScale(), (Vec3{3, 3, 1}));
    EXPECT_TRUE(anim.GetTween().IsPlaying());
}

TEST(TweenAnimation, OperationsByNameAndValueAnimations) {
    TestWorld w;
    SceneObject& o = w.Create("bar");
    // The value animation reads and writes this local through the two functions below, and takes
    // its target from endValue.x.
    float fill = 0;
    o.SetActive(false);
    auto& anim = o.Add<TweenAnimation>();
    anim.kind = TweenAnimationKind::Value;
    anim.endValue = {1, 0, 0};
    anim.duration = 0.5f;
    anim.autoplay = false;
    anim.valueGet = [&] { return fill; };
    anim.valueSet = [&](float v) { fill = v; };
    o.SetActive(true);
    w.Seconds(0.5);
    EXPECT_EQ(fill, 0.0f);
    EXPECT_TRUE(anim.CallOperation("Restart"));
    w.Seconds(0.25);
    EXPECT_TRUE(anim.CallOperation("Pause"));
    // The ease is left at its default, so the paused value is compared with itself rather than
    // with a computed number.
    float held = fill;
    w.Seconds(0.5);
    EXPECT_EQ(fill, held);
    EXPECT_TRUE(anim.CallOperation("Play"));
    // The 0.25 s played before the pause and these 0.25 s make up the 0.5 s duration, so the end
    // is reached exactly.
    w.Seconds(0.25);
    EXPECT_EQ(fill, 1.0f);
}

TEST(TweenAnimation, RestartByIdWorksFromHooksOfTheSameFreshScene) {
    TestWorld w;
    // The object is active while the component is added, but the fields set before EndBatch must
    // still count. The restart then has to work without a frame in between.
    w.engine().BeginBatch();  // as a scene load builds
    SceneObject& o = w.Create("mobile");
    auto& anim = o.Add<TweenAnimation>();
    anim.kind = TweenAnimationKind::LocalRotate;
    anim.endValue = {0, 0, 90};
    anim.duration = 0.5f;
    anim.id = "animateTheItem";
    anim.autoplay = false;
    w.engine().EndBatch();
    EXPECT_EQ(Tweens::Restart("animateTheItem"), 1);
    w.Seconds(0.5);
    // The rotation comes from endValue.z.
    EXPECT_EQ(o.GetTransform().LocalRotation(), 90.0f);
}

TEST(TweenAnimation, RebuildTakesChangedFields) {
    TestWorld w;
    SceneObject& o = w.Create("o");
    auto& anim = o.Add<TweenAnimation>();  // on an active object: built with the defaults
    anim.endValue = {4, 0, 0};
    anim.duration = 0.25f;
    // Makes the tween again from the fields as they are now; the end and duration set above come
    // too late for the one built when the component was added.
    anim.Rebuild();
    w.Seconds(0.25);
    EXPECT_EQ(o.GetTransform().Position(), (Vec3{4, 0, 0}));
}

TEST(TweenAnimation, DiesWithItsObject) {
    TestWorld w;
    SceneObject& o = w.Create("o");
    Configure(o, "gone", true);
    o.SetActive(true);
    // The tween must be running when its object goes, so that its removal, and not a failure to
    // start, explains the zero count.
    w.Frames(2);
    w.engine().Destroy(&o);
    w.Frames(2);
    EXPECT_EQ(Tweens::Current()->Count(), 0u);
    EXPECT_EQ(Tweens::Restart("gone"), 0);
    EXPECT_TRUE(w.Errors().empty());
}

}  // namespace
}  // namespace cs
