// Checked references: a handle reads null once its target is destroyed, and reaching through
// an empty one is a programming fault that asserts, as is asking the engine for a system the
// boot step should have installed.
#include <gtest/gtest.h>

#include "platform/tween/Tweens.h"
#include "testworld/TestWorld.h"

using namespace cs;

namespace {

// Checks what handles and system lookups answer when their target is missing. Destroy only queues
// an object or a behaviour and the next frame removes it; from then on Get gives null and a
// dereference asserts. Marker is a behaviour with a value to reach through a handle. The tests
// share a fixture that prepares death tests, because a failed assertion ends the process.
struct Marker : Behaviour {
    int value = 7;
};

class HandleDeath : public ::testing::Test {
protected:
    // In this style the child process starts the test again from its beginning instead of
    // continuing from a fork, so code ahead of each EXPECT_DEATH runs once more there.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

}  // namespace

TEST_F(HandleDeath, AHandleWhoseTargetWasDestroyedReadsNullAndAssertsWhenReachedThrough) {
    TestWorld w;
    SceneObject& o = w.Create("Sticker");
    Marker& m = o.Add<Marker>();
    Handle<SceneObject> object(&o);
    Handle<Marker> marker(&m);
    EXPECT_EQ(marker->value, 7);

    w.engine().Destroy(&o);
    EXPECT_EQ(object.Get(), &o) << "destruction waits for the end of the frame";
    w.Frames(1);
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_EQ(marker.Get(), nullptr) << "its behaviours go with it";
    EXPECT_FALSE(object);
    // Gone tells a lost target from a handle that was never set, though Get is null for both.
    EXPECT_TRUE(object.Gone());
    EXPECT_DEATH((void)marker->value, "handle whose target is gone");
    EXPECT_DEATH((void)(*object).Name(), "handle whose target is gone");
}

TEST_F(HandleDeath, ABehaviourDestroyedAloneLeavesItsObjectReachable) {
    TestWorld w;
    SceneObject& o = w.Create("Tool");
    Handle<Marker> marker(&o.Add<Marker>());
    Handle<SceneObject> object(&o);
    w.engine().Destroy(marker.Get());
    w.Frames(1);
    EXPECT_EQ(marker.Get(), nullptr);
    EXPECT_EQ(object.Get(), &o);
    EXPECT_EQ(object->Name(), "Tool");
}

TEST_F(HandleDeath, AHandleNeverSetIsEmptyButNotExpiredAndAssertsWhenReachedThrough) {
    Handle<SceneObject> never;
    Handle<SceneObject> null(nullptr);
    EXPECT_EQ(never.Get(), nullptr);
    EXPECT_FALSE(null);
    EXPECT_FALSE(never.Gone()) << "nothing was lost";
    EXPECT_TRUE(never == null);
    EXPECT_DEATH((void)never->Name(), "never set");
}

TEST_F(HandleDeath, AMissingEngineSystemIsAWiringFaultNamingTheSystem) {
    {
        // Lives only inside these braces. While it exists Tweens::Current finds an engine without
        // the system; afterwards the same call fails because there is no engine.
        Engine bare;  // nothing installed
        EXPECT_EQ(bare.GetSystem<Tweens>(), nullptr) << "GetSystem is the optional lookup";
        // The text is a regular expression, and .* allows for anything printed after the type
        // name.
        EXPECT_DEATH(bare.System<Tweens>(), "Tweens.* is not installed");
        EXPECT_DEATH(Tweens::Current(), "Tweens.* is not installed");
    }
    EXPECT_DEATH(Tweens::Current(), "no engine is running");
    TestWorld w;
    EXPECT_EQ(&w.engine().System<Tweens>(), Tweens::Current()) << "booted: always there";
}
