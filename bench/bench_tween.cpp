// The cost of one Tweens stage step with many running move tweens, and the same step when
// the scene also holds many objects that nothing tweens (which must cost nothing).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/tween/Tweens.h"
#include "testworld/TestWorld.h"

using namespace cs;

namespace {

constexpr float kStep = 1.0f / 60.0f;  // seconds

void TweensStep(benchmark::State& state) {
    TestWorld w;
    const int tweens = static_cast<int>(state.range(0));
    const int idle = static_cast<int>(state.range(1));
    for (int i = 0; i < tweens; ++i) {
        SceneObject& o = w.Create("t" + std::to_string(i));
        // Endless yoyo loops, so the set of running tweens never changes while measuring.
        Tweens::Move(o.GetTransform(), {static_cast<float>(i % 7), 3, 0}, 1.0f + (i % 5) * 0.1f)
            .SetLoops(-1, LoopType::Yoyo);
    }
    for (int i = 0; i < idle; ++i) w.Create("idle" + std::to_string(i));
    w.Frames(2);
    Tweens* sys = Tweens::Current();
    for (auto _ : state) sys->Step(FrameStage::Tweens, kStep);
    state.SetItemsProcessed(state.iterations() * tweens);
}

BENCHMARK(TweensStep)
    ->Args({1000, 0})
    ->Args({1000, 20000})
    ->Args({10000, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
