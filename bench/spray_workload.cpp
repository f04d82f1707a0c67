// The spray workload: a case covered by N unpainted cells, all joining in one frame, and the
// spray swept over them for a fixed number of frames with the real paint behaviour
// (collisionScript) laying a spot for every cell it uses up. Prints one line:
//
//   RESULT n=N frames=F ms_per_frame=X spots=S max_frame_ms=M first_frame_ms=M1 setup_ms=T
//
// The cells and the spray join in the first frame, with the spray at the start of its path;
// each of the F frames after it moves the spray 25 px on. ms_per_frame averages all F + 1
// frames, the first included; first_frame_ms is the first alone; setup_ms is the time to
// make the objects before it. Usage: spray_workload --n=N
// [--frames=F]. Runs the whole engine with the null renderer and a fixed 1/60 s step.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "level/collisionScript.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

// ---- the workload, in reference screen pixels (1080 x 1920, origin bottom left) ----
constexpr float kScreenW = 1080, kScreenH = 1920;
constexpr float kPixelsPerUnit = 192;
constexpr float kCellSide = 20;     // pixels
constexpr float kCellPitch = 24;    // pixels between cell centres
constexpr float kSprayRadius = 60;  // pixels
constexpr float kPassGap = 100;     // pixels between horizontal passes
constexpr float kSpeed = 25;        // pixels per frame along the path
constexpr float kSpotSide = 8;      // pixels
constexpr int kDefaultFrames = 600;

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

Vec3 World(float px, float py) {
    return {(px - kScreenW / 2) / kPixelsPerUnit, (py - kScreenH / 2) / kPixelsPerUnit, 0};
}

// A portrait grid of about one column to two rows, centred on the screen, filled row by
// row from the top; its bounds in pixels.
struct Grid {
    int cols = 1, rows = 1;
    float left = 0, top = 0;  // centre of the top-left cell
};

Grid LayOut(int n) {
    Grid g;
    g.cols = std::max(1, static_cast<int>(std::lround(std::sqrt(n / 2.0))));
    g.rows = (n + g.cols - 1) / g.cols;
    g.left = kScreenW / 2 - (g.cols - 1) * kCellPitch / 2;
    g.top = kScreenH / 2 + (g.rows - 1) * kCellPitch / 2;
    return g;
}

// The spray's path: horizontal passes from the first column's centre to the last one's,
// starting on the top row and going down, each pass kPassGap below the last, joined by
// vertical legs; walked at kSpeed.
class ZigZag {
public:
    ZigZag(float left, float right, float top) : left_(left), right_(right), x_(left), y_(top) {}
    Vec3 Point() const { return World(x_, y_); }
    void Advance(float distance) {
        while (distance > 0) {
            if (down_ > 0) {
                const float d = std::min(distance, down_);
                y_ -= d;
                down_ -= d;
                distance -= d;
                continue;
            }
            const float end = rightward_ ? right_ : left_;
            const float d = std::min(distance, std::fabs(end - x_));
            x_ += rightward_ ? d : -d;
            distance -= d;
            if (x_ == end) {
                rightward_ = !rightward_;
                down_ = kPassGap;
            }
        }
    }

private:
    float left_, right_;
    float x_, y_;
    float down_ = 0;  // pixels left of the vertical leg being walked
    bool rightward_ = true;
};

Template SpotTemplate() {
    auto picture = std::make_shared<Sprite>();
    picture->name = "spot";
    picture->pixelSize = {kSpotSide, kSpotSide};
    picture->pixelsPerUnit = kPixelsPerUnit;
    return Template{"PaintSpot", [picture](Engine& engine) -> SceneObject& {
                        SceneObject& spot = engine.CreateObject("PaintSpot");
                        spot.SetTag(collisionScript::kSpotTag);
                        spot.Add<SpriteRenderer>(picture);
                        spot.Add<BoxCollider>().SetSize(picture->Size());
                        return spot;
                    }};
}

int ArgValue(int argc, char** argv, const char* name, int fallback) {
    const size_t len = std::strlen(name);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], name, len) == 0 && argv[i][len] == '=')
            return std::atoi(argv[i] + len + 1);
    return fallback;
}

int Run(int n, int frames) {
    TestWorld w;
    Engine& engine = w.engine();

    const Clock::time_point setupStart = Clock::now();
    const Grid grid = LayOut(n);
    const Vec2 cellSize{kCellSide / kPixelsPerUnit, kCellSide / kPixelsPerUnit};
    for (int i = 0; i < n; ++i) {
        SceneObject& cell = engine.CreateObject("Cell" + std::to_string(i));
        cell.SetTag(collisionScript::kCellTag);
        const float px = grid.left + (i % grid.cols) * kCellPitch;
        const float py = grid.top - (i / grid.cols) * kCellPitch;
        cell.GetTransform().SetPosition(World(px, py));
        auto& box = cell.Add<BoxCollider>();
        box.SetSize(cellSize);
        box.SetTrigger(true);
    }
    ZigZag path(grid.left, grid.left + (grid.cols - 1) * kCellPitch, grid.top);
    SceneObject& spray = engine.CreateObject("Spray");
    spray.GetTransform().SetPosition(path.Point());
    auto& circle = spray.Add<CircleCollider>();
    circle.SetRadius(kSprayRadius / kPixelsPerUnit);
    circle.SetTrigger(true);
    auto& paint = spray.Add<collisionScript>();
    paint.colorPrefab = SpotTemplate();
    paint.spraySpot = &spray;
    const double setupMs = MsSince(setupStart);

    double total = 0, worst = 0, first = 0;
    for (int f = 0; f <= frames; ++f) {
        if (f > 0) {
            path.Advance(kSpeed);
            spray.GetTransform().SetPosition(path.Point());
        }
        const Clock::time_point start = Clock::now();
        engine.Frame();
        const double ms = MsSince(start);
        total += ms;
        worst = std::max(worst, ms);
        if (f == 0) first = ms;
    }
    std::printf(
        "RESULT n=%d frames=%d ms_per_frame=%.4f spots=%zu max_frame_ms=%.3f first_frame_ms=%.3f "
        "setup_ms=%.3f\n",
        n, frames, total / (frames + 1), paint.colorClones.size(), worst, first, setupMs);
    return 0;
}

}  // namespace
}  // namespace cs

int main(int argc, char** argv) {
    const int n = cs::ArgValue(argc, argv, "--n", 1000);
    const int frames = cs::ArgValue(argc, argv, "--frames", cs::kDefaultFrames);
    if (n < 1 || frames < 1) {
        std::fprintf(stderr, "usage: spray_workload --n=N [--frames=F] (both at least 1)\n");
        return 2;
    }
    return cs::Run(n, frames);
}
