// The queue that hands callbacks from other threads to the main thread, under load from
// several threads at once, and the AdMob-style network's worker answers through it. Built with
// -fsanitize=thread by `scripts/test` (CS_TSAN): a data race in the queue fails the run even when
// the counts below come out right.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/services/AdLog.h"
#include "platform/services/AdNetworks.h"
#include "platform/services/DeviceQueries.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/SimulationSettings.h"

namespace cs {
namespace {

constexpr int kThreads = 6;
constexpr int kPostsEach = 2000;

TEST(CallbackQueueThreads, EveryCallbackRunsOnTheMainThreadInEachThreadsOrder) {
    MainThreadQueue queue;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(kThreads);  // touched on the main thread only
    int offMain = 0;
    std::atomic<int> started{0};
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&, t, inbox = queue.Inbox()] {
            ++started;
            while (started.load() < kThreads) std::this_thread::yield();
            for (int i = 0; i < kPostsEach; ++i)
                inbox->Post([&, t, i] {
                    if (std::this_thread::get_id() != mainThread) ++offMain;
                    seen[t].push_back(i);
                });
        });
    }
    // Frames go on while the threads post.
    auto total = [&] {
        size_t n = 0;
        for (auto& s : seen) n += s.size();
        return n;
    };
    while (started.load() < kThreads) std::this_thread::yield();
    for (int frame = 0; frame < 100000 && total() < size_t(kThreads) * kPostsEach; ++frame)
        queue.Drain();
    for (auto& p : posters) p.join();
    queue.Drain();

    EXPECT_EQ(offMain, 0);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), size_t(kPostsEach)) << "thread " << t;
        for (int i = 0; i < kPostsEach; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
}

TEST(CallbackQueueThreads, PostsAfterShutdownAreDroppedNotRun) {
    std::atomic<int> ran{0};
    std::shared_ptr<CallbackInbox> kept;
    std::vector<std::thread> late;
    {
        MainThreadQueue queue;
        kept = queue.Inbox();
        kept->Post([&] { ++ran; });  // still waiting when the queue goes
    }
    for (int t = 0; t < kThreads; ++t)
        late.emplace_back([kept, &ran] {
            for (int i = 0; i < 100; ++i) EXPECT_FALSE(kept->Post([&ran] { ++ran; }));
        });
    for (auto& t : late) t.join();
    EXPECT_TRUE(kept->TakeAll().empty());
    EXPECT_EQ(ran.load(), 0);
    EXPECT_EQ(kept->Dropped(), 1 + kThreads * 100);
}

}  // namespace
}  // namespace cs

namespace cs {
namespace {

// The AdMob-style network answers on worker threads: every answer reaches its handler on the
// main thread, in the order the loads were asked for.
TEST(CallbackQueueThreads, AdmobAnswersFromWorkersReachTheMainThreadInOrder) {
    Engine engine;
    engine.AddSystem<AdLog>(std::make_unique<AdLog>(engine));
    engine.AddSystem<SimulationSettings>(std::make_unique<SimulationSettings>());
    engine.AddSystem<DeviceQueries>(std::make_unique<DeviceQueries>());
    auto queue = std::make_unique<MainThreadQueue>();
    auto inbox = queue->Inbox();
    auto& networks = engine.AddSystem<AdNetworks>(std::make_unique<AdNetworks>(engine, inbox),
                                                  {FrameStage::Input});
    engine.AddSystem<MainThreadQueue>(std::move(queue), {FrameStage::Input});
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> answered;
    int offMain = 0;
    constexpr int kLoads = 200;
    for (int i = 0; i < kLoads; ++i)
        networks.Admob().Load(AdFormat::Interstitial, "high", "p",
                              [&, i](bool loaded, const std::string&) {
                                  if (std::this_thread::get_id() != mainThread || !loaded)
                                      ++offMain;
                                  answered.push_back(i);
                              });
    engine.RunFrames(2);
    EXPECT_EQ(offMain, 0);
    ASSERT_EQ(answered.size(), size_t(kLoads));
    for (int i = 0; i < kLoads; ++i) EXPECT_EQ(answered[i], i);
}

}  // namespace
}  // namespace cs
