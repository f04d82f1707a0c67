#include "effects/HelperFunctions.h"

#include <gtest/gtest.h>

#include "testworld/TestWorld.h"

using namespace cs;

namespace {
class Owner : public Behaviour {};
}

TEST(HelperFunctionsInvoke, CallsOnceAfterTheDelay) {
    for (bool cached : {true, false}) {
        TestWorld w;
        auto& owner = w.Create("o").Add<Owner>();
        int calls = 0;
        HelperFunctions::Invoke(owner, [&] { ++calls; }, 0.5f, cached);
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
    auto& o = w.Create("o");
    auto& owner = o.Add<Owner>();
    int calls = 0;
    HelperFunctions::Invoke(owner, [&] { ++calls; }, 0.5f);
    w.engine().Destroy(&o);
    w.Seconds(1);
    EXPECT_EQ(calls, 0);

    auto& o2 = w.Create("o2");
    auto& owner2 = o2.Add<Owner>();
    HelperFunctions::Invoke(owner2, [&] { ++calls; }, 0.5f);
    o2.SetActive(false);  // deactivating the object stops its routines too
    o2.SetActive(true);
    w.Seconds(1);
    EXPECT_EQ(calls, 0);
}

TEST(HelperFunctionsInvoke, CachedWaitsAreSharedByDuration) {
    TestWorld w;
    auto& owner = w.Create("o").Add<Owner>();
    size_t before = WaitFor::CachedCount();
    HelperFunctions::Invoke(owner, [] {}, 0.25f, true);
    HelperFunctions::Invoke(owner, [] {}, 0.25f, true);
    HelperFunctions::Invoke(owner, [] {}, 0.75f, false);
    EXPECT_EQ(WaitFor::CachedCount(), before + 1);
    EXPECT_EQ(&WaitFor::Seconds(0.25f), &WaitFor::Seconds(0.25f));
}
