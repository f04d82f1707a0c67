// The spray step's frame cost: the real level scene on the case with the most paint cells,
// the bottle held and swept across the case row by row while cells are used up and spots
// laid. One iteration is one engine frame (input, behaviours, tweens, particles, physics
// and its contacts, end of frame) with the null renderer. When the step ends the scene is
// opened again outside the timing, so every frame measured is a spraying frame.
#include <benchmark/benchmark.h>

#include <string>

#include "level/DragScript.h"
#include "level/LevelScene.h"
#include "platform/core/Camera.h"
#include "platform/render/Rect.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/LevelSceneBuilder.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

constexpr int kSprayLevels[] = {1, 2, 4, 8, 15, 22, 23};
constexpr float kPassFrames = 24;  // frames for one pass across the case
constexpr float kRowStep = 0.2f;   // world units between passes

int CellsOf(SceneObject& phone) {
    SceneObject* cells = phone.FindChild("PaintCells");
    return cells ? cells->GetTransform().ChildCount() : 0;
}

// Opens the level and presses its bottle; returns the bottle.
SceneObject* OpenAndPress(TestWorld& w, int level) {
    w.store().SetInt("LevelNumber", level);
    w.engine().Scenes().Load("LevelScene");
    w.Frames(2);
    LevelScene& s = *LevelScene::instance;
    SceneObject* bottle =
        (s.panalObjs[1]->ActiveInHierarchy() ? s.panalObjs[1] : s.panalObjs[5]).Get();
    w.Press("name:" + bottle->Name());
    return bottle;
}

// The spray level whose case carries the most cells.
int DensestLevel(int& cells) {
    int best = kSprayLevels[0];
    cells = -1;
    for (int level : kSprayLevels) {
        TestWorld w;
        RegisterLevelScene(w.engine());
        w.store().SetInt("LevelNumber", level);
        w.engine().Scenes().Load("LevelScene");
        w.Frames(2);
        SceneObject* phone = LevelScene::instance ? LevelScene::instance->mobile.Get() : nullptr;
        if (phone && CellsOf(*phone) > cells) {
            cells = CellsOf(*phone);
            best = level;
        }
    }
    return best;
}

void BM_SprayStepFrame(benchmark::State& state) {
    int cells = 0;
    const int level = DensestLevel(cells);
    TestWorld w;
    RegisterLevelScene(w.engine());
    SceneObject* bottle = OpenAndPress(w, level);
    Rect area = LevelScene::instance->mobile->Get<SpriteRenderer>()->WorldBounds();
    Input& in = w.input();

    long frame = 0, steps = 0;
    for (auto _ : state) {
        // A boustrophedon over the case: across in kPassFrames, down one row each pass.
        long pass = frame / static_cast<long>(kPassFrames);
        float t = (frame % static_cast<long>(kPassFrames)) / kPassFrames;
        float across = pass % 2 == 0 ? t : 1 - t;
        int rows = static_cast<int>(area.h / kRowStep);
        float y = area.y + area.h - static_cast<float>(pass % rows) * kRowStep;
        Vec3 finger{area.x + area.w * across, y, 0};
        in.MoveFinger(0, Camera::Main().WorldToScreen(finger).xy());
        w.engine().Frame();
        ++frame;
        if (!bottle->Get<DragScript>()) {
            state.PauseTiming();
            ++steps;
            w.Release();
            bottle = OpenAndPress(w, level);
            frame = 0;
            state.ResumeTiming();
        }
    }
    state.counters["level"] = level;
    state.counters["cells"] = cells;
    state.counters["steps_done"] = static_cast<double>(steps);
}
BENCHMARK(BM_SprayStepFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cs
