// The alpha-dilate behaviours on the GL ES 3 device (headless, tiny targets): a one-pixel red dot
// on a clear picture comes out as a solid square, one texel wider all round per pass, centred
// on the dot, at whatever size the frame has. Skipped only when no GL context can be made.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "level/AlphaDilate.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/render/Drawable.h"
#include "platform/render/Image.h"
#include "platform/render/Rect.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneCamera.h"
#include "testworld/GlFixture.h"

namespace cs {
namespace {

constexpr int kW = 36, kH = 64;            // the window, 9:16 like the game
constexpr int kLargeW = 54, kLargeH = 96;  // the window made larger

// A red square one target pixel wide, up and to the right of the centre (a fixed share of the
// frame's size), on the pixel grid of the target it is drawn into.
class OnePixelDot : public Drawable {
public:
    int targetWidth = kW, targetHeight = kH;  // pixels
    void Draw(Renderer& renderer) override {
        float unit = 2 * Camera::Main().HalfHeight() / targetHeight;  // world units per pixel
        float x = std::round(0.35f * targetWidth) * unit,
              y = std::round(0.4f * targetHeight) * unit;
        DrawParams p;
        p.color = {1, 0, 0, 1};
        renderer.SubmitQuad(p, Affine2{}, Rect{x, y, unit, unit});
    }
};

struct Pixel {
    int x, y;
    bool operator==(const Pixel&) const = default;
};

class GlDilateBehaviour : public GlFixture {
protected:
    GlDilateBehaviour() : GlFixture(kW, kH, {0, 0, 0, 0}) {}
    void SetUp() override {
        GlFixture::SetUp();
        if (IsSkipped()) return;
        renderer_->AddDrawable(&dot_);
        camera_ = &engine_->CreateObject("Main Camera");
        camera_->Add<SceneCamera>();
    }
    void TearDown() override {
        if (renderer_) renderer_->RemoveDrawable(&dot_);
        GlFixture::TearDown();
    }

    Image Render(int w, int h) {
        dot_.targetWidth = w;
        dot_.targetHeight = h;
        RenderTargetPtr target = renderer_->GetTemporary(w, h, false, true);
        renderer_->RenderFrame(target.get());
        Image out;
        EXPECT_TRUE(renderer_->ReadPixels(*target, out));
        return out;
    }
    static std::vector<Pixel> Covered(const Image& img) {
        std::vector<Pixel> out;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if (img.Pixel(x, y)[3] > 0) out.push_back({x, y});
        return out;
    }
    // Every covered pixel is solid red and they make the square of `reach` texels round `at`.
    static void ExpectSquare(const Image& img, Pixel at, int reach) {
        int side = 2 * reach + 1;
        EXPECT_EQ(static_cast<int>(Covered(img).size()), side * side);
        for (const Pixel& p : Covered(img)) {
            EXPECT_LE(std::abs(p.x - at.x), reach) << "pixel " << p.x << "," << p.y;
            EXPECT_LE(std::abs(p.y - at.y), reach) << "pixel " << p.x << "," << p.y;
            const uint8_t* c = img.Pixel(p.x, p.y);
            EXPECT_EQ(c[3], 255);
            EXPECT_GT(c[0], 250);
            EXPECT_LT(c[1], 5);
        }
    }

    SceneObject* camera_ = nullptr;
    OnePixelDot dot_;
};

TEST_F(GlDilateBehaviour, ImageEffectGrowsTheDotThreeTexelsAtEveryFrameSize) {
    auto& dilate = camera_->Add<AlphaDilate>();
    engine_->Frame();  // started: the effect is on
    // The window is resized between frames, and back: the kept targets follow each time (the
    // dot of the larger frame lies beyond the smaller frame's size, so it would be cropped).
    for (auto [w, h] : {std::pair{kW, kH}, {kLargeW, kLargeH}, {kW, kH}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        dilate.SetEnabled(false);
        std::vector<Pixel> dot = Covered(Render(w, h));
        ASSERT_EQ(dot.size(), 1u);
        dilate.SetEnabled(true);
        Image out = Render(w, h);
        ASSERT_EQ(out.width, w);
        ExpectSquare(out, dot[0], 3);
    }
}

TEST_F(GlDilateBehaviour, CommandListGrowsTheDotTwoTexels) {
    auto& dilate = camera_->Add<AlphaDilateCommandBuffer>();
    engine_->Frame();
    dilate.SetEnabled(false);
    std::vector<Pixel> dot = Covered(Render(kW, kH));
    ASSERT_EQ(dot.size(), 1u);
    dilate.SetEnabled(true);
    ExpectSquare(Render(kW, kH), dot[0], 2);
}

}  // namespace
}  // namespace cs
