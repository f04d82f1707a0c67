// One small picture through the GL renderer (headless): a half-filled bar and a label put
// their pixels where the layout says. Skipped when no GL ES 3 context can be made.
#include "UiFixture.h"
#include "platform/render/Image.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace cs {
namespace {

constexpr int kW = 108, kH = 192;  // a tenth of the reference screen

TEST_F(UiTest, FilledBarAndLabelLandWhereTheLayoutPutsThem) {
    Camera::Main().SetScreenSize(kW, kH);
    auto gl = MakeGlRenderer(true, kW, kH);
    if (!gl->HasGpu()) GTEST_SKIP() << "no GL ES 3 here";

    // A red bar over the bottom 400 units, filled from the left half way.
    UiElementDef d;
    d.name = "Bar";
    d.anchorMin = {0, 0};
    d.anchorMax = {1, 0};
    d.pivot = {0.5f, 0};
    d.sizeDelta = {0, 400};
    auto& bar = CreateUiElement(w.engine(), Root(), d).Add<UiImage>();
    bar.SetColor({1, 0, 0, 1});
    bar.type = ImageType::Filled;
    bar.SetFillAmount(0.5f);
    // White text in the top quarter.
    UiElementDef t = Stretched("Title");
    t.anchorMin = {0, 0.75f};
    auto& label = CreateUiElement(w.engine(), Root(), t).Add<UiText>("HELLO");
    label.fontSize = 200;
    label.SetColor({1, 1, 1, 1});

    gl->AddDrawable(&Ui());
    RenderTargetPtr target = gl->GetTemporary(kW, kH, true);
    gl->RenderFrame(target.get());
    Image img;
    ASSERT_TRUE(gl->ReadPixels(*target, img));
    ASSERT_EQ(img.width, kW);

    auto at = [&](int x, int yFromBottom) { return img.Pixel(x, kH - 1 - yFromBottom); };
    // The bar: 40 pixels high; red on the left half, background on the right.
    EXPECT_GT(at(20, 20)[0], 200);
    EXPECT_LT(at(20, 20)[1], 50);
    EXPECT_LT(at(80, 20)[0], 50);
    EXPECT_LT(at(20, 60)[0], 50);  // above the bar

    // The label: some bright pixels in the top quarter, none in the middle of the screen.
    auto brightIn = [&](int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < kW; ++x)
                if (at(x, y)[1] > 160 && at(x, y)[2] > 160) ++n;
        return n;
    };
    EXPECT_GT(brightIn(144, kH), 20);
    EXPECT_EQ(brightIn(50, 140), 0);
    EXPECT_GT(label.RenderedSize().x, 100);
}

}  // namespace
}  // namespace cs
