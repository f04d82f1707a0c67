// One frame of 2,000 still sprites (500 of them inside a case mask), rendered headless on the
// GL ES 3 device into a 540 x 960 target: the CPU cost of building the frame on the null device
// (collecting what changed: nothing, so no order, vertices or batches are made) apart from the
// GPU's (the draw calls plus glFinish). On software GL (llvmpipe) the GPU figure follows the
// number of cores, and how busy they are.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/base/Log.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Image.h"
#include "platform/render/MaskInteraction.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"

namespace cs {
namespace {

constexpr int kSprites = 2000;
constexpr int kMasked = 500;
constexpr int kTextures = 8;  // the sprites share a few pictures, as a scene's art does

struct Scene {
    std::unique_ptr<Engine> engine;
    Renderer* renderer = nullptr;
    RenderTargetPtr target;

    // interleaved: every sprite's neighbour in draw order has another picture or mask state
    // (the worst case, one draw call each); otherwise pictures come in runs, as scene art does,
    // and the masked sprites sit together on their own order.
    Scene(bool gl, bool interleaved) {
        Log::SetOutputEnabled(false);
        engine = std::make_unique<Engine>();
        renderer = &engine->AddSystem<Renderer>(gl ? MakeGlRenderer(true) : MakeNullRenderer(),
                                                {FrameStage::Render});
        Camera::Main().SetScreenSize(540, 960);
        target = renderer->GetTemporary(540, 960, false, true);
        std::vector<SpritePtr> sprites;
        for (int t = 0; t < kTextures; ++t) {
            Image img;
            img.width = img.height = 32;
            img.rgba.assign(32 * 32 * 4, static_cast<uint8_t>(80 + t * 20));
            auto s = std::make_shared<Sprite>();
            s->texture = renderer->CreateTexture(img);
            s->pixelSize = {40, 40};
            sprites.push_back(s);
        }
        auto mask = std::make_shared<Sprite>(*sprites[0]);
        mask->pixelSize = {250, 500};
        engine->CreateObject("mask").Add<SpriteMask>(mask);
        for (int i = 0; i < kSprites; ++i) {
            auto& o = engine->CreateObject("s");
            o.GetTransform().SetPosition({-2.5f + (i % 50) * 0.1f, -4.5f + (i / 50) * 0.22f, 0});
            o.GetTransform().SetLocalRotation(static_cast<float>(i % 90));
            int tex = interleaved ? (i * 7) % kTextures : (i / 250) % kTextures;
            auto& sr = o.Add<SpriteRenderer>(sprites[tex]);
            sr.SetSortingOrder(interleaved ? i % 5 : (i < kMasked ? 5 : 0));
            sr.SetAlpha(0.9f);
            bool masked = interleaved ? i % (kSprites / kMasked) == 0 : i < kMasked;
            if (masked) sr.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
        }
    }
};

void BM_BuildFrameCpu(benchmark::State& state) {
    Scene s(false, state.range(0) != 0);
    for (auto _ : state) s.renderer->BuildFrame(s.target.get());
    state.counters["batches"] = s.renderer->LastFrameBatches();
}
BENCHMARK(BM_BuildFrameCpu)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FrameGpu(benchmark::State& state) {
    Scene s(true, state.range(0) != 0);
    if (!s.renderer->HasGpu()) {
        state.SkipWithError("no OpenGL ES 3 context");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        s.renderer->BuildFrame(s.target.get());
        state.ResumeTiming();
        s.renderer->DrawBuiltFrame(s.target.get());
        s.renderer->Device().Finish();
    }
    state.counters["batches"] = s.renderer->LastFrameBatches();
}
BENCHMARK(BM_FrameGpu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_WholeFrameGl(benchmark::State& state) {
    Scene s(true, state.range(0) != 0);
    if (!s.renderer->HasGpu()) {
        state.SkipWithError("no OpenGL ES 3 context");
        return;
    }
    for (auto _ : state) {
        s.renderer->RenderFrame(s.target.get());
        s.renderer->Device().Finish();
    }
}
BENCHMARK(BM_WholeFrameGl)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Taking a scene's sprites away: every sprite renderer leaves the renderer's list as its
// object is destroyed, in the order they were made (the end of a scene).
void BM_RemoveSprites(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Scene s(false, false);
        std::vector<SpriteRenderer*> extra;
        for (int i = 0; i < count; ++i)
            extra.push_back(&s.engine->CreateObject("x").Add<SpriteRenderer>(nullptr));
        s.engine->Frame();
        state.ResumeTiming();
        for (SpriteRenderer* sr : extra) sr->SetEnabled(false);
    }
}
BENCHMARK(BM_RemoveSprites)->Arg(2000)->Arg(16000)->Unit(benchmark::kMillisecond);

// A spray-like scene: `count` sprites that never move (paint laid on a case) and 20 that move
// every frame (the bottle and its drops). With `laying`, each frame also lays one new spot and
// takes the oldest away, so the draw order changes every frame as it does while spraying.
// On the null device (what headless runs use) one iteration is BuildFrame; on GL it is a whole
// frame with the GPU finished.
struct SprayScene {
    std::unique_ptr<Engine> engine;
    Renderer* renderer = nullptr;
    RenderTargetPtr target;
    SpritePtr spot;
    std::vector<SceneObject*> moving;
    std::vector<SceneObject*> laid;
    size_t oldest = 0;
    long frame = 0;

    SprayScene(bool gl, int count) {
        Log::SetOutputEnabled(false);
        engine = std::make_unique<Engine>();
        renderer = &engine->AddSystem<Renderer>(gl ? MakeGlRenderer(true) : MakeNullRenderer(),
                                                {FrameStage::Render});
        Camera::Main().SetScreenSize(540, 960);
        target = renderer->GetTemporary(540, 960, false, true);
        Image img;
        img.width = img.height = 16;
        img.rgba.assign(16 * 16 * 4, 200);
        auto picture = std::make_shared<Sprite>();
        picture->texture = renderer->CreateTexture(img);
        picture->pixelSize = {6, 6};
        spot = picture;
        for (int i = 0; i < count; ++i) Lay(i);
        for (int i = 0; i < 20; ++i) {
            auto& o = engine->CreateObject("drop");
            o.Add<SpriteRenderer>(spot).SetSortingOrder(10);
            moving.push_back(&o);
        }
    }
    void Lay(long i) {
        auto& o = engine->CreateObject("spot");
        o.GetTransform().SetPosition(
            {-2.5f + (i % 120) * 0.042f, -4.5f + (i / 120 % 200) * 0.045f, 0});
        auto& sr = o.Add<SpriteRenderer>(spot);
        sr.SetColor({0.2f + (i % 7) * 0.1f, 0.5f, 0.8f, 1});
        laid.push_back(&o);
    }
    void Step(bool laying) {
        ++frame;
        for (size_t k = 0; k < moving.size(); ++k)
            moving[k]->GetTransform().SetPosition(
                {-2 + 0.2f * k + 0.01f * (frame % 50), -1 + 0.03f * (frame % 30), 0});
        if (laying) {
            laid[oldest]->Get<SpriteRenderer>()->SetEnabled(false);
            laid[oldest] = nullptr;
            ++oldest;
            Lay(static_cast<long>(laid.size()));
        }
    }
};

void BM_StillSpritesNull(benchmark::State& state) {
    SprayScene s(false, static_cast<int>(state.range(0)));
    const bool laying = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.Step(laying);
        state.ResumeTiming();
        s.renderer->BuildFrame(s.target.get());
    }
}
BENCHMARK(BM_StillSpritesNull)
    ->Args({4000, 0})
    ->Args({16000, 0})
    ->Args({16000, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_StillSpritesGl(benchmark::State& state) {
    SprayScene s(true, static_cast<int>(state.range(0)));
    if (!s.renderer->HasGpu()) {
        state.SkipWithError("no OpenGL ES 3 context");
        return;
    }
    const bool laying = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.Step(laying);
        state.ResumeTiming();
        s.renderer->RenderFrame(s.target.get());
        s.renderer->Device().Finish();
    }
}
BENCHMARK(BM_StillSpritesGl)
    ->Args({4000, 0})
    ->Args({16000, 0})
    ->Args({16000, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cs
