// One engine frame with many live behaviours, and settings store writes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "platform/store/SqliteStore.h"
#include "testworld/TestWorld.h"

using namespace cs;

namespace {
class Spinner : public Behaviour {
public:
    void OnFrame() override {
        // Scaled by frame time, so the turn is 90 degrees a second: 1.5 degrees in a frame of 1/60
        // s.
        angle_ += 90.0f * Object().GetEngine().DeltaTime();
        GetTransform().SetLocalRotation(angle_);
    }

private:
    float angle_ = 0;
};
class Idle : public Behaviour {};  // no frame hook: must cost nothing per frame

template <class B>
void FrameWithObjects(benchmark::State& state) {
    TestWorld w;
    for (int i = 0; i < state.range(0); ++i) w.Create("o" + std::to_string(i)).Add<B>();
    // These frames run before the timed loop, so first-frame work on the new objects stays out of
    // the result.
    w.Frames(2);
    for (auto _ : state) w.engine().Frame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FrameSpinners(benchmark::State& s) {
    FrameWithObjects<Spinner>(s);
}
void BM_FrameIdle(benchmark::State& s) {
    FrameWithObjects<Idle>(s);
}
BENCHMARK(BM_FrameSpinners)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameIdle)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_StoreWrites(benchmark::State& state) {
    // The process id keeps two runs at the same time out of each other's directory.
    std::string dir = "/tmp/cs-bench-store-" + std::to_string(getpid());
    std::filesystem::remove_all(dir);
    {
        // The inner scope closes the store before its directory is deleted below.
        SqliteStore store(dir + "/settings.db");
        int i = 0;
        // The comma raises i only after the write; with 10000 iterations i % 10000 never repeats,
        // so no key is overwritten.
        for (auto _ : state) store.SetInt("key" + std::to_string(i % 10000), i), ++i;
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreWrites)->Iterations(10000)->Unit(benchmark::kMicrosecond);
}  // namespace
