// The GL ES 3 device, headless (SDL's offscreen driver on Mesa): masks through the stencil,
// read-back orientation, command-list blits through a material, and the alpha dilation pass by
// pass. Targets are tiny (54 x 96 at most) because software GL is slow. Skipped, with the
// reason, only when no GL context can be made.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "platform/app/Screenshot.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/render/Assets.h"
#include "platform/render/CommandList.h"
#include "platform/render/Image.h"
#include "platform/render/MaskInteraction.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "testworld/GlFixture.h"

namespace cs {
namespace {

constexpr int kW = 54, kH = 96;  // target pixels, 9:16 like the game

class GlRender : public GlFixture {
protected:
    GlRender() : GlFixture(kW, kH, {0, 0, 1, 1}) {}
    void SetUp() override {
        GlFixture::SetUp();
        if (IsSkipped()) return;
        target_ = renderer_->GetTemporary(kW, kH, false, true);
    }
    void TearDown() override {
        target_.reset();
        GlFixture::TearDown();
    }

    // A sprite of solid colour, or with only its left half opaque.
    SpritePtr Solid(Vec2 pixels, bool leftHalfOnly = false) {
        Image img;
        img.width = img.height = 8;
        img.rgba.assign(8 * 8 * 4, 255);
        if (leftHalfOnly)
            for (int y = 0; y < 8; ++y)
                for (int x = 4; x < 8; ++x) img.Pixel(x, y)[3] = 0;
        auto s = std::make_shared<Sprite>();
        s->texture = renderer_->CreateTexture(img, false);
        s->pixelSize = pixels;
        return s;
    }

    SpriteRenderer& AddSprite(const char* name, SpritePtr s, Color c, Vec3 at = {}) {
        auto& o = engine_->CreateObject(name);
        o.GetTransform().SetPosition(at);
        auto& sr = o.Add<SpriteRenderer>(std::move(s));
        sr.SetColor(c);
        return sr;
    }

    Image Render() {
        renderer_->RenderFrame(target_.get());
        Image out;
        EXPECT_TRUE(renderer_->ReadPixels(*target_, out));
        return out;
    }

    // The read-back pixel under a world point (pictures are top row first).
    static const uint8_t* At(const Image& img, Vec2 world) {
        Vec3 s = Camera::Main().WorldToScreen({world.x, world.y, 0});
        int x = static_cast<int>(s.x), y = img.height - 1 - static_cast<int>(s.y);
        return img.Pixel(x, y);
    }
    static bool IsRed(const uint8_t* p) { return p[0] > 200 && p[1] < 40 && p[2] < 40; }
    static bool IsBlue(const uint8_t* p) { return p[0] < 40 && p[1] < 40 && p[2] > 200; }

    RenderTargetPtr target_;
};

struct MaskCase {
    MaskInteraction interaction;
    bool insideMaskShape;      // left half of the mask sprite: opaque mask texels
    bool inMaskRectClearPart;  // right half: the mask sprite's transparent texels
    bool outsideMaskSprite;    // beyond the mask sprite's rectangle
};

std::string InteractionName(MaskInteraction m) {
    switch (m) {
        case MaskInteraction::None:
            return "None";
        case MaskInteraction::VisibleInsideMask:
            return "Inside";
        case MaskInteraction::VisibleOutsideMask:
            return "Outside";
    }
    return "?";
}

class GlMask : public GlRender, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(GlMask, SpriteShowsWhereItsInteractionSays) {
    // The mask: a 2 x 2 unit square at the origin whose left half is opaque.
    engine_->CreateObject("mask").Add<SpriteMask>(Solid({200, 200}, true));
    // A red 4 x 4 unit sprite over all of it.
    AddSprite("red", Solid({400, 400}), {1, 0, 0, 1}).SetMaskInteraction(GetParam().interaction);
    Image img = Render();
    EXPECT_EQ(IsRed(At(img, {-0.5f, 0})), GetParam().insideMaskShape);
    EXPECT_EQ(IsRed(At(img, {0.5f, 0})), GetParam().inMaskRectClearPart);
    EXPECT_EQ(IsRed(At(img, {1.6f, 0})), GetParam().outsideMaskSprite);
    // Wherever the sprite is hidden the clear colour shows.
    EXPECT_EQ(IsBlue(At(img, {0.5f, 0})), !GetParam().inMaskRectClearPart);
    // Beyond the red sprite: background in every case.
    EXPECT_TRUE(IsBlue(At(img, {2.5f, 0})));
}

INSTANTIATE_TEST_SUITE_P(
    Interactions, GlMask,
    ::testing::Values(MaskCase{MaskInteraction::None, true, true, true},
                      MaskCase{MaskInteraction::VisibleInsideMask, true, false, false},
                      MaskCase{MaskInteraction::VisibleOutsideMask, false, true, true}),
    [](const auto& info) { return InteractionName(info.param.interaction); });

TEST_F(GlRender, MaskOfAnotherGroupDoesNotClip) {
    auto& mask = engine_->CreateObject("mask").Add<SpriteMask>(Solid({200, 200}, true));
    mask.maskGroup = 1;
    AddSprite("red", Solid({400, 400}), {1, 0, 0, 1})
        .SetMaskInteraction(
            MaskInteraction::VisibleInsideMask);  // group 0: no mask of its own → hidden everywhere
    Image img = Render();
    EXPECT_TRUE(IsBlue(At(img, {-0.5f, 0})));
}

TEST_F(GlRender, ReadBackIsTopRowFirstAndLaterSortingDrawsOnTop) {
    AddSprite("top", Solid({100, 100}), {1, 0, 0, 1}, {0, 4, 0});
    auto& green = AddSprite("over", Solid({100, 100}), {0, 1, 0, 1}, {0, -4, 0});
    AddSprite("under", Solid({100, 100}), {1, 0, 0, 1}, {0, -4, 0}).SetSortingOrder(-1);
    green.SetSortingOrder(1);
    Image img = Render();
    // World y = 4 is near the top of the screen: a low row of the picture.
    Vec3 s = Camera::Main().WorldToScreen({0, 4, 0});
    EXPECT_TRUE(IsRed(img.Pixel(kW / 2, kH - 1 - static_cast<int>(s.y))));
    EXPECT_LT(kH - 1 - static_cast<int>(s.y), kH / 4);
    const uint8_t* p = At(img, {0, -4});
    EXPECT_GT(p[1], 200);
    EXPECT_LT(p[0], 40);
}

TEST_F(GlRender, HalfTransparentColourBlendsOverTheBackground) {
    AddSprite("glass", Solid({200, 200}), {1, 0, 0, 0.5f});
    Image img = Render();
    const uint8_t* p = At(img, {0, 0});
    EXPECT_NEAR(p[0], 128, 3);
    EXPECT_NEAR(p[2], 128, 3);
    EXPECT_EQ(p[3], 255);
}

int CountOpaque(const Image& img) {
    int n = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) n += img.Pixel(x, y)[3] > 200;
    return n;
}

TEST_F(GlRender, CommandListBlitsThroughTheAlphaDilateMaterial) {
    renderer_->SetClearColor({0, 0, 0, 0});
    AddSprite("dot", Solid({50, 50}), {1, 1, 1, 1});
    int before = CountOpaque(Render());
    ASSERT_GT(before, 0);

    auto list = std::make_shared<CommandList>("AlphaDilate");
    auto dilate = renderer_->CreateMaterial("Custom/AlphaDilate");
    list->GetTemporaryRT("_AlphaDilateSource");
    list->Blit(CommandList::kCurrentActive, "_AlphaDilateSource");
    list->Blit("_AlphaDilateSource", CommandList::kCameraTarget, dilate);
    list->ReleaseTemporaryRT("_AlphaDilateSource");
    renderer_->AddCommandList(Camera::Main(), CameraEvent::AfterImageEffects, list);
    Image dilated = Render();
    int after = CountOpaque(dilated);
    EXPECT_GT(after, before);
    // One pass grows a square of side n by one pixel all round: at most (n + 2)^2.
    int side = static_cast<int>(std::lround(std::sqrt(static_cast<float>(before))));
    EXPECT_LE(after, (side + 2) * (side + 2) + 2);

    renderer_->RemoveCommandList(Camera::Main(), CameraEvent::AfterImageEffects, list);
    EXPECT_EQ(CountOpaque(Render()), before);
}

// ---------------------------------------------------------------- the alpha dilation

// A small clear picture (straight alpha, top row first) with the given pixels painted.
struct Dot {
    int x, y;  // picture pixels, top row first
    uint8_t r, g, b, a;
};
Image Picture(int w, int h, std::initializer_list<Dot> dots) {
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    for (const Dot& d : dots) {
        uint8_t* p = img.Pixel(d.x, d.y);
        p[0] = d.r;
        p[1] = d.g;
        p[2] = d.b;
        p[3] = d.a;
    }
    return img;
}

class GlDilate : public GlRender {
protected:
    // `passes` runs of "Custom/AlphaDilate" over the picture, each into a target of its size.
    Image Dilate(const Image& picture, int passes) {
        auto material = renderer_->CreateMaterial("Custom/AlphaDilate");
        TexturePtr source = renderer_->CreateTexture(picture, false);
        RenderTargetPtr from, to;
        for (int i = 0; i < passes; ++i) {
            to = renderer_->GetTemporary(picture.width, picture.height, false);
            renderer_->Blit(from ? *from->Color() : *source, *to, material.get());
            from = to;
        }
        Image out;
        EXPECT_TRUE(renderer_->ReadPixels(*to, out));
        return out;
    }
};

class GlDilatePasses : public GlDilate, public ::testing::WithParamInterface<int> {};

TEST_P(GlDilatePasses, OneOpaqueTexelGrowsOneTexelAllRoundPerPass) {
    const int passes = GetParam();
    constexpr int kPicW = 11, kPicH = 9, kDotX = 5, kDotY = 4;
    Image out = Dilate(Picture(kPicW, kPicH, {{kDotX, kDotY, 255, 0, 0, 255}}), passes);
    ASSERT_EQ(out.width, kPicW);
    ASSERT_EQ(out.height, kPicH);
    for (int y = 0; y < kPicH; ++y)
        for (int x = 0; x < kPicW; ++x) {
            const uint8_t* p = out.Pixel(x, y);
            bool inside = std::abs(x - kDotX) <= passes && std::abs(y - kDotY) <= passes;
            if (inside) {
                EXPECT_EQ(p[3], 255) << "pixel " << x << "," << y;
                EXPECT_TRUE(IsRed(p)) << "pixel " << x << "," << y;
            } else {
                EXPECT_EQ(p[3], 0) << "pixel " << x << "," << y;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Passes, GlDilatePasses, ::testing::Values(1, 2, 3));

TEST_F(GlDilate, TexelTakesTheColourOfItsMostOpaqueNeighbourPremultiplied) {
    // A solid red texel and, two to its right, a half-transparent green one.
    Image out = Dilate(Picture(9, 3, {{3, 1, 255, 0, 0, 255}, {5, 1, 0, 255, 0, 128}}), 1);
    const uint8_t* between = out.Pixel(4, 1);  // next to both: the solid red wins
    EXPECT_TRUE(IsRed(between));
    EXPECT_EQ(between[3], 255);
    for (int x : {5, 6}) {  // the green texel itself and its outer neighbour keep its colour
        const uint8_t* p = out.Pixel(x, 1);
        EXPECT_NEAR(p[3], 128, 1) << "pixel " << x;
        EXPECT_LT(p[0], 8) << "pixel " << x;
        // Read back unpremultiplied: full green, not a darker green multiplied twice.
        EXPECT_GT(p[1], 245) << "pixel " << x;
    }
    EXPECT_EQ(out.Pixel(8, 1)[3], 0);
}

TEST_F(GlDilate, EdgesClampWithoutWrappingAround) {
    Image out = Dilate(Picture(5, 3, {{0, 0, 255, 0, 0, 255}}), 1);
    for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
        EXPECT_EQ(out.Pixel(x, y)[3], 255) << "pixel " << x << "," << y;
    for (auto [x, y] : {std::pair{4, 0}, {0, 2}, {4, 2}, {2, 0}})
        EXPECT_EQ(out.Pixel(x, y)[3], 0) << "pixel " << x << "," << y;
}

TEST_F(GlRender, ImageEffectReplacesTheCameraPicture) {
    AddSprite("red", Solid({200, 200}), {1, 0, 0, 1});
    int calls = 0;
    renderer_->AddImageEffect(Camera::Main(), [&](RenderTarget& src, RenderTarget& dst) {
        ++calls;
        renderer_->Blit(*src.Color(), dst, nullptr);
    });
    Image img = Render();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(IsRed(At(img, {0, 0})));
    EXPECT_TRUE(IsBlue(At(img, {2, 2})));
}

TEST_F(GlRender, ScreenshotSavesTheWindowSizedFrameTheRightWayUp) {
    AddSprite("top", Solid({100, 100}), {1, 0, 0, 1}, {0, 4, 0});
    std::string path = ::testing::TempDir() + "cs_render_screenshot.png";
    ASSERT_TRUE(SaveScreenshot(*engine_, path));
    Image img;
    ASSERT_TRUE(LoadPng(path, img));
    std::remove(path.c_str());
    EXPECT_EQ(img.width, kW);  // the hidden window's size
    EXPECT_EQ(img.height, kH);
    EXPECT_TRUE(IsRed(At(img, {0, 4})));
    EXPECT_TRUE(IsBlue(At(img, {0, -4})));
}

// After frames of moves, recolours, a removal, a new sprite and then many still frames, the
// picture is the one a renderer drawing that scene for the first time makes: what the device
// keeps from frame to frame is what the renderer means.
TEST_F(GlRender, PictureAfterManyFramesEqualsOneDrawnFresh) {
    auto red = Solid({120, 120}), half = Solid({200, 200}, true);
    auto& mask = engine_->CreateObject("mask");
    mask.Add<SpriteMask>(half);
    auto& a = AddSprite("a", red, {1, 0, 0, 1}, {-1, 1, 0});
    auto& b = AddSprite("b", red, {0, 1, 0, 1}, {1, 1, 0});
    auto& c = AddSprite("c", red, {1, 1, 0, 1}, {0, -2, 0});
    b.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    Render();
    a.GetTransform().SetPosition({-1, -1, 0});
    Render();
    b.SetColor({0, 1, 1, 0.5f});
    engine_->Destroy(&c.Object());
    engine_->Frame();
    AddSprite("d", red, {1, 0, 1, 1}, {1, -3, 0}).SetSortingOrder(-1);
    Render();
    for (int i = 0; i < 20; ++i) Render();
    Image kept = Render();
    EXPECT_TRUE(IsRed(At(kept, {-1, -1})));
    EXPECT_TRUE(IsBlue(At(kept, {0, -2}))) << "the removed sprite left nothing behind";
    EXPECT_TRUE(IsBlue(At(kept, {-1, 1}))) << "the moved sprite left nothing behind";

    // The same scene, made in one go for a renderer (and GL context) of its own.
    Engine fresh;
    Renderer& r = fresh.AddSystem<Renderer>(MakeGlRenderer(true, kW, kH), {FrameStage::Render});
    ASSERT_TRUE(r.HasGpu());
    Camera::Main().SetScreenSize(kW, kH);
    r.SetClearColor({0, 0, 1, 1});
    Renderer* mine = renderer_;
    renderer_ = &r;  // Solid makes its textures in the fresh context
    auto red2 = Solid({120, 120}), half2 = Solid({200, 200}, true);
    renderer_ = mine;
    auto add = [&](const char* name, const SpritePtr& s, Color col, Vec3 at) -> SpriteRenderer& {
        auto& o = fresh.CreateObject(name);
        o.GetTransform().SetPosition(at);
        auto& sr = o.Add<SpriteRenderer>(s);
        sr.SetColor(col);
        return sr;
    };
    fresh.CreateObject("mask").Add<SpriteMask>(half2);
    add("a", red2, {1, 0, 0, 1}, {-1, -1, 0});
    add("b", red2, {0, 1, 1, 0.5f}, {1, 1, 0})
        .SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    add("d", red2, {1, 0, 1, 1}, {1, -3, 0}).SetSortingOrder(-1);
    RenderTargetPtr target = r.GetTemporary(kW, kH, false, true);
    r.RenderFrame(target.get());
    Image once;
    ASSERT_TRUE(r.ReadPixels(*target, once));
    ASSERT_EQ(kept.rgba.size(), once.rgba.size());
    EXPECT_TRUE(kept.rgba == once.rgba);
}

}  // namespace
}  // namespace cs
