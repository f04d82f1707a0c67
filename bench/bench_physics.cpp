// Physics costs: one step with a trigger swept over a grid of static cells (the spray
// over a case), which must follow the contacts and not the number of cells, and a line
// query that crosses a row of colliders (the cut line).
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

constexpr float kCellPitch = 0.1f;     // world units between cell centres
constexpr float kCellSize = 0.08f;     // world units
constexpr float kSprayRadius = 0.15f;  // world units
constexpr float kSweepStep = 0.01f;    // world units per step
constexpr float kStep = 1.0f / 60;     // seconds

class CountContacts : public Behaviour {
public:
    void OnTriggerStart(Collider&) override { ++starts; }
    void OnTriggerEnd(Collider&) override { ++ends; }
    long starts = 0, ends = 0;
};

void BM_SweptTriggerStep(benchmark::State& state) {
    const int cells = static_cast<int>(state.range(0));
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(cells))));
    TestWorld w;
    PhysicsWorld& physics = *w.engine().GetSystem<PhysicsWorld>();
    for (int i = 0; i < cells; ++i) {
        SceneObject& c = w.Create("colorCollider");
        c.GetTransform().SetPosition({(i % side) * kCellPitch, (i / side) * kCellPitch, 0});
        c.Add<BoxCollider>().SetSize({kCellSize, kCellSize});
    }
    SceneObject& spray = w.Create("spray");
    auto& counter = spray.Add<CountContacts>();
    auto& trigger = spray.Add<CircleCollider>();
    trigger.SetRadius(kSprayRadius);
    trigger.SetTrigger(true);
    const float width = (side - 1) * kCellPitch;
    const float y = (side / 2) * kCellPitch;
    spray.GetTransform().SetPosition({0, y, 0});
    physics.Step(FrameStage::Physics, kStep);

    float x = 0, dir = 1;
    for (auto _ : state) {
        x += dir * kSweepStep;
        if (x > width || x < 0) dir = -dir;
        spray.GetTransform().SetPosition({x, y, 0});
        physics.Step(FrameStage::Physics, kStep);
    }
    state.counters["cells"] = cells;
    state.counters["starts_per_step"] =
        benchmark::Counter(static_cast<double>(counter.starts), benchmark::Counter::kAvgIterations);
    state.counters["moving_proxies"] = physics.MovingProxyCount();
}
BENCHMARK(BM_SweptTriggerStep)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMicrosecond);

void BM_LineQueryAcrossRow(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    TestWorld w;
    PhysicsWorld& physics = *w.engine().GetSystem<PhysicsWorld>();
    for (int i = 0; i < count; ++i) {
        SceneObject& c = w.Create("piece");
        c.GetTransform().SetPosition({i * kCellPitch, 0, 0});
        c.Add<BoxCollider>().SetSize({kCellSize, 1});
    }
    physics.Sync();
    size_t hits = 0;
    for (auto _ : state) {
        auto found = physics.LineQuery({-1, 0.1f}, {count * kCellPitch + 1, -0.1f});
        hits = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_LineQueryAcrossRow)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cs
