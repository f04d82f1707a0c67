/*
 * Checks a delayed call that runs as a routine of an owning behaviour. The tests step simulated
 * time to just before and just after the delay, stop the owner in two ways, and count how many
 * wait objects the shared cache gains.
 */
#include <gtest/gtest.h>

#include "effects/HelperFunctions.h"
#include "testworld/TestWorld.h"

using namespace cs;

namespace {
// Adds nothing to Behaviour, as Invoke only needs an owner for its routine.
class Owner : public Behaviour {};
}  // namespace

TEST(HelperFunctionsInvoke, CallsOnceAfterTheDelay) {
    for (bool cached : {true, false}) {
        TestWorld w;
        auto& owner = w.Create("o").Add<Owner>();
        int calls = 0;
        HelperFunctions::Invoke(
            owner, [&] { ++calls; }, 0.5f, cached);
        // The checks at 0.45 s and 0.55 s bracket the 0.5 s delay, and the further 2 s would
        // reveal a repeated call.
        w.Seconds(0.45);
        EXPECT_EQ(calls, 0) << "cached=" << cached;
        w.Seconds(0.1);
        EXPECT_EQ(calls, 1) << "cached=" << cached;
        w.Seconds(2);
        EXPECT_EQ(calls, 1) << "cached=" << cached;
    }
}

TEST(HelperFunctionsInvoke, StopsWithItsBehaviour) {
    TestWorld w;
    auto& destroyed = w.Create("o");
    auto& owner = destroyed.Add<Owner>();
    int calls = 0;
    HelperFunctions::Invoke(
        owner, [&] { ++calls; }, 0.5f);
    w.engine().Destroy(&destroyed);
    w.Seconds(1);
    EXPECT_EQ(calls, 0);

    auto& deactivated = w.Create("o2");
    auto& secondOwner = deactivated.Add<Owner>();
    HelperFunctions::Invoke(
        secondOwner, [&] { ++calls; }, 0.5f);
    deactivated.SetActive(false);  // deactivating the object stops its routines too
    // Activating the object again must not revive the pending call.
    deactivated.SetActive(true);
    w.Seconds(1);
    EXPECT_EQ(calls, 0);
}

TEST(HelperFunctionsInvoke, CachedWaitsAreSharedByDuration) {
    TestWorld w;
    auto& owner = w.Create("o").Add<Owner>();
    size_t before = WaitFor::CachedCount();
    HelperFunctions::Invoke(
        owner, [] {}, 0.25f, true);
    HelperFunctions::Invoke(
        owner, [] {}, 0.25f, true);
    HelperFunctions::Invoke(
        owner, [] {}, 0.75f, false);
    // The two cached 0.25 s waits share one entry and the uncached 0.75 s wait adds none, so the
    // count grows by one.
    EXPECT_EQ(WaitFor::CachedCount(), before + 1);
    EXPECT_EQ(&WaitFor::Seconds(0.25f), &WaitFor::Seconds(0.25f));
}
