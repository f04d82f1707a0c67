// The order in which the engine calls behaviour hooks; many game rules lean on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testworld/TestWorld.h"

using namespace cs;

namespace {

// Recorders in a test append here in call order, as "tag.hook", so one list shows how hooks of
// different objects interleave. It is a global and outlives each test, which is why the fixture
// empties it.
std::vector<std::string> g_log;

class Recorder : public Behaviour {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    void OnCreated() override { g_log.push_back(tag_ + ".created"); }
    void OnEnabled() override { g_log.push_back(tag_ + ".enabled"); }
    void OnStarted() override { g_log.push_back(tag_ + ".started"); }
    void OnFrame() override {
        // Only the first frame is logged, which keeps the expected lists the same however many
        // frames a test runs; frames_ still counts them all.
        if (frames_++ == 0) g_log.push_back(tag_ + ".frame");
    }
    void OnDisabled() override { g_log.push_back(tag_ + ".disabled"); }
    void OnDestroyed() override { g_log.push_back(tag_ + ".destroyed"); }
    int frames_ = 0;

private:
    std::string tag_;
};

class HookOrder : public ::testing::Test {
protected:
    // Runs after the fixture's new world is built and before the test body, so nothing an earlier
    // test logged can reach a comparison.
    void SetUp() override { g_log.clear(); }
    TestWorld world;
};

}  // namespace

TEST_F(HookOrder, LoadedSceneCreatesAllThenEnablesAllThenStartsBeforeFirstFrame) {
    // Two objects are needed to tell the orders apart: hooks go phase by phase over the whole
    // scene, so b.created comes before a.enabled. A behaviour's OnEnabled can therefore count on
    // the others having had OnCreated.
    world.engine().Scenes().Register("Two", [](Engine& e) {
        e.CreateObject("a").Add<Recorder>("a");
        e.CreateObject("b").Add<Recorder>("b");
    });
    world.engine().Scenes().Load("Two");
    world.Frames(1);  // the load happens at the end of this frame
    // No started or frame entry yet, since the scene arrives after this frame's hooks have been
    // called.
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"a.created", "b.created", "a.enabled", "b.enabled"}));
    world.Frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.created", "b.created", "a.enabled", "b.enabled",
                                               "a.started", "b.started", "a.frame", "b.frame"}));
    EXPECT_EQ(world.engine().Scenes().ActiveName(), "Two");
}

TEST_F(HookOrder, BehaviourAddedAtRunTimeIsCreatedAndEnabledAtOnce) {
    auto& o = world.Create("o");
    // No frame is run in this test: both hooks must have been called by the time Add returns.
    o.Add<Recorder>("r");
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.created", "r.enabled"}));
}

TEST_F(HookOrder, InactiveObjectWaitsForFirstActivationBeforeCreated) {
    auto& parent = world.Create("p");
    // The parent is switched off before the child exists, so the child is inactive in the
    // hierarchy from birth and its hooks are held back, even over two whole frames.
    parent.SetActive(false);
    auto& child = world.Create("c", &parent);
    child.Add<Recorder>("c");
    world.Frames(2);
    EXPECT_TRUE(g_log.empty());
    // Activation runs the overdue hooks inside the call; no frame has to pass.
    parent.SetActive(true);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.created", "c.enabled"}));
}

TEST_F(HookOrder, DeactivatingAnAncestorDisablesAndReactivatingEnablesWithoutNewStart) {
    auto& parent = world.Create("p");
    auto& child = world.Create("c", &parent);
    auto& r = child.Add<Recorder>("c");
    // Uses up the start and the logged first frame. Without it "c.started" and "c.frame" would
    // turn up in the list compared at the end.
    world.Frames(1);
    g_log.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_FALSE(r.IsActiveAndEnabled());
    parent.SetActive(true);
    // A second start, if reactivation caused one, would appear during this frame.
    world.Frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"c.disabled", "c.enabled"}));
}

TEST_F(HookOrder, DestroyWaitsForTheEndOfTheFrameThenDisablesAndDestroys) {
    auto& o = world.Create("o");
    o.Add<Recorder>("o");
    // A handle turns false when its object goes, while the reference o would dangle; after the
    // frame only the handle may be asked.
    Handle<SceneObject> h(&o);
    world.Frames(1);
    g_log.clear();
    world.engine().Destroy(&o);
    EXPECT_TRUE(h);  // still there until the frame ends
    world.Frames(1);
    EXPECT_FALSE(h);
    EXPECT_EQ(g_log, (std::vector<std::string>{"o.disabled", "o.destroyed"}));
    EXPECT_EQ(world.engine().Find("o"), nullptr);
}

TEST_F(HookOrder, DestroyingAParentTakesTheChildrenAlong) {
    auto& p = world.Create("p");
    auto& c = world.Create("c", &p);
    c.Add<Recorder>("c");
    // Only the parent is passed to Destroy, so this handle can go false only if the child is taken
    // down with it.
    Handle<SceneObject> hc(&c);
    world.engine().Destroy(&p);
    world.Frames(1);
    EXPECT_FALSE(hc);
    // The log was not cleared, and the child had no frame before Destroy, so only the last entry
    // is fixed; what came before it is left open.
    EXPECT_EQ(g_log.back(), "c.destroyed");
}

namespace {
// Destroys another object (and itself) from inside its first frame hook.
class Killer : public Behaviour {
public:
    // A handle and not a pointer, so that Get gives null once the victim is gone and OnFrame
    // passes over it.
    Handle<SceneObject> victim;
    int frames = 0;
    void OnFrame() override {
        ++frames;
        if (auto* v = victim.Get()) GetTransform().Object().GetEngine().Destroy(v);
        // Destruction waits for the end of the frame, so this behaviour is still valid while its
        // own hook finishes.
        Object().GetEngine().Destroy(&Object());
    }
};
}  // namespace

TEST_F(HookOrder, DestroyDuringAHookIsSafeAndStopsFurtherFrames) {
    auto& victim = world.Create("victim");
    auto& vr = victim.Add<Recorder>("v");
    auto& k = world.Create("killer").Add<Killer>();
    k.victim = &victim;
    world.Frames(1);  // starts
    // Extra frames in which a hook call on something already destroyed would show up.
    world.Frames(3);
    // k and victim refer to destroyed things by now, so the checks go through Find and the log.
    EXPECT_EQ(world.engine().Find("killer"), nullptr);
    EXPECT_EQ(world.engine().Find("victim"), nullptr);
    (void)vr;
    EXPECT_EQ(g_log.back(), "v.destroyed");
}

TEST_F(HookOrder, DestroyedBehaviourAloneLeavesItsObject) {
    auto& o = world.Create("o");
    auto& r = o.Add<Recorder>("r");
    world.Frames(1);
    // Destroy is given the behaviour, not the object; removal again waits for the frame that
    // follows.
    world.engine().Destroy(&r);
    world.Frames(1);
    EXPECT_EQ(o.Get<Recorder>(), nullptr);
    EXPECT_EQ(world.engine().Find("o"), &o);
    EXPECT_EQ(g_log.back(), "r.destroyed");
}

TEST_F(HookOrder, DisabledBehaviourGetsNoFrames) {
    auto& r = world.Create("o").Add<Recorder>("r");
    // Switched off before any frame has run, so even the first OnFrame must be held back.
    r.SetEnabled(false);
    world.Frames(3);
    EXPECT_EQ(r.frames_, 0);
    r.SetEnabled(true);
    world.Frames(2);
    // Only "more than none" is asked, which leaves open whether the frame that starts the
    // behaviour also counts.
    EXPECT_GT(r.frames_, 0);
}

TEST_F(HookOrder, SceneLoadKeepsSurvivorsAndDestroysTheRest) {
    auto& keep = world.Create("keep");
    keep.Add<Recorder>("keep");
    // The one difference between "keep" and "drop", so it alone accounts for their different
    // fates.
    world.engine().KeepAcrossScenes(keep);
    world.Create("drop").Add<Recorder>("drop");
    world.engine().Scenes().Register("Next", [](Engine& e) { e.CreateObject("new"); });
    world.engine().Scenes().Load("Next");
    // One frame is enough for the whole switch: the old objects are gone and the new scene's
    // object is there when it returns.
    world.Frames(1);
    EXPECT_NE(world.engine().Find("keep"), nullptr);
    EXPECT_EQ(world.engine().Find("drop"), nullptr);
    EXPECT_NE(world.engine().Find("new"), nullptr);
}

TEST_F(HookOrder, LoadingAnUnknownSceneIsAnErrorAndChangesNothing) {
    // A known scene is loaded first, so there is an active name and an object that a failed load
    // could wrongly replace.
    world.engine().Scenes().Register("Here", [](Engine& e) { e.CreateObject("here"); });
    world.engine().Scenes().Load("Here");
    world.Frames(1);
    world.engine().Scenes().Load("Nowhere");
    world.Frames(1);
    EXPECT_EQ(world.engine().Scenes().ActiveName(), "Here");
    EXPECT_NE(world.engine().Find("here"), nullptr);
    ASSERT_FALSE(world.Errors().empty());
    EXPECT_NE(world.Errors().back().find("Nowhere"), std::string::npos);
}

TEST_F(HookOrder, TemplateIsBuiltWholeBeforeItsHooksRun) {
    // The root gets its Recorder before the leaf exists. Hooks wait until the builder returns and
    // then run phase by phase, so the root's OnCreated can already find its leaf.
    Template t{"pair", [](Engine& e) -> SceneObject& {
                   auto& root = e.CreateObject("root");
                   root.Add<Recorder>("root");
                   e.CreateObject("leaf", &root.GetTransform()).Add<Recorder>("leaf");
                   return root;
               }};
    auto& parent = world.Create("parent");
    auto& made = world.engine().Instantiate(t, &parent.GetTransform());
    // The builder makes its root without a parent; Instantiate is what hangs it under the given
    // one.
    EXPECT_EQ(made.Parent(), &parent);
    EXPECT_EQ(g_log, (std::vector<std::string>{"root.created", "leaf.created", "root.enabled",
                                               "leaf.enabled"}));
}
