// The renderer without a GPU: draw order, batching, what a disabled renderer does, asset
// errors and PNG files. Everything here runs on the null device.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/render/Assets.h"
#include "platform/render/DrawParams.h"
#include "platform/render/DrawRecord.h"
#include "platform/render/DrawSpace.h"
#include "platform/render/Image.h"
#include "platform/render/MaskInteraction.h"
#include "platform/render/MeshRenderer2D.h"
#include "platform/render/Rect.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

// Puts sprites, meshes, masks and plain quads into a TestWorld, runs frames and reads the outcome
// from the renderer's last frame, its batch count and the world's error list. A scene change has
// to be followed by a frame before the draw list is checked, because LastFrame holds what the
// latest frame drew. Sprites share a tiny opaque white picture whose stated pixel size is chosen
// apart from its real 2x2 texture, so sizes can be tested without large images. The later tests
// load pictures, fonts and PNG files, using a temporary directory where files are needed.
SpritePtr MakeSprite(Renderer& r, Vec2 pixels = {100, 100}) {
    Image img;
    img.width = img.height = 2;
    img.rgba.assign(16, 255);
    auto s = std::make_shared<Sprite>();
    s->texture = r.CreateTexture(img);
    s->pixelSize = pixels;
    return s;
}

// Keeps the records' own order, so the result is the draw order by object name. Masks and records
// without an owner are skipped. The cast relies on owner pointing at the SceneObject, not at the
// component that drew it.
std::vector<std::string> DrawnNames(const Renderer& r) {
    std::vector<std::string> names;
    for (const auto& rec : r.LastFrame())
        if (rec.owner && rec.kind != DrawRecord::Mask)
            names.push_back(static_cast<const SceneObject*>(rec.owner)->Name());
    return names;
}

// One row of the sorting table: what is put in the scene and the names in the order they must be
// drawn.
struct SortCase {
    const char* what;
    struct Obj {
        const char* name;
        int layer, order;
        float z;
    };
    std::vector<Obj> objects;  // in creation order
    std::vector<std::string> expected;
};

class SortingOrder : public ::testing::TestWithParam<SortCase> {};

TEST_P(SortingOrder, DrawsByLayerThenOrderThenDepthThenCreation) {
    TestWorld w;
    Renderer& r = *Renderer::Of(w.engine());
    auto sprite = MakeSprite(r);
    // Objects are made in the row's order, which is what the final tie-break depends on; sorting
    // them here would hide a mistake in it.
    for (const auto& o : GetParam().objects) {
        auto& obj = w.Create(o.name);
        obj.GetTransform().SetPosition({0, 0, o.z});
        auto& sr = obj.Add<SpriteRenderer>(sprite);
        sr.SetSortingLayer(o.layer);
        sr.SetSortingOrder(o.order);
    }
    w.Frames(1);
    EXPECT_EQ(DrawnNames(r), GetParam().expected) << GetParam().what;
}

// In the first row the orders 5, -1 and 2 for a, b and c give b, c, a. In the second, layer 1 is
// drawn after layer 0 although its order is -100 against 100. Tests are named by index because the
// descriptions contain spaces and punctuation, which GoogleTest does not accept in a test name.
INSTANTIATE_TEST_SUITE_P(
    Renderer, SortingOrder,
    ::testing::Values(SortCase{"order in layer beats creation",
                               {{"a", 0, 5, 0}, {"b", 0, -1, 0}, {"c", 0, 2, 0}},
                               {"b", "c", "a"}},
                      SortCase{"layer beats order",
                               {{"top", 1, -100, 0}, {"bottom", 0, 100, 0}},
                               {"bottom", "top"}},
                      SortCase{"same order: the farther (larger z) first",
                               {{"near", 0, 0, -1}, {"far", 0, 0, 3}},
                               {"far", "near"}},
                      SortCase{"all equal: creation order",
                               {{"first", 0, 0, 0}, {"second", 0, 0, 0}, {"third", 0, 0, 0}},
                               {"first", "second", "third"}}),
    [](const auto& info) { return std::to_string(info.index); });

// Each input pulls against the expected result: the canvas quad is submitted first and has the
// lowest layer, the world sprite has the highest, and the mask is created last. The frame must
// still come out as mask, world, canvas.
TEST(Renderer, CanvasDrawsOverTheWorldAndMasksComeFirst) {
    TestWorld w;
    Renderer& r = *Renderer::Of(w.engine());
    auto sprite = MakeSprite(r);
    DrawParams ui;
    ui.space = DrawSpace::Canvas;
    ui.sortingLayer = -1000;
    r.SubmitQuad(ui, {}, {0, 0, 10, 10});
    auto& world = w.Create("world");
    world.Add<SpriteRenderer>(sprite).SetSortingLayer(1000);
    auto& m = w.Create("mask");
    m.Add<SpriteMask>(sprite);
    w.Frames(1);
    // Stops the test here on a wrong count, so that the three index reads below stay in range.
    ASSERT_EQ(r.LastFrame().size(), 3u);
    EXPECT_EQ(r.LastFrame()[0].kind, DrawRecord::Mask);
    EXPECT_EQ(r.LastFrame()[1].space, DrawSpace::World);
    EXPECT_EQ(r.LastFrame()[2].space, DrawSpace::Canvas);
}

// Takes three of four sprites out by different routes: the component disabled, the object made
// inactive, the object destroyed. d is left untouched to show that the others' removal does not
// disturb it.
TEST(Renderer, DisabledInactiveAndDestroyedRenderersDrawNothing) {
    TestWorld w;
    Renderer& r = *Renderer::Of(w.engine());
    auto sprite = MakeSprite(r);
    auto& a = w.Create("a");
    auto& sa = a.Add<SpriteRenderer>(sprite);
    auto& b = w.Create("b");
    b.Add<SpriteRenderer>(sprite);
    auto& c = w.Create("c");
    c.Add<SpriteRenderer>(sprite);
    auto& d = w.Create("d");
    d.Add<SpriteRenderer>(sprite);
    w.Frames(1);
    EXPECT_EQ(DrawnNames(r), (std::vector<std::string>{"a", "b", "c", "d"}));
    sa.SetEnabled(false);
    b.SetActive(false);
    w.engine().Destroy(&c);
    w.Frames(1);
    EXPECT_EQ(DrawnNames(r), (std::vector<std::string>{"d"}));
    sa.SetEnabled(true);
    w.Frames(1);
    // a was created first but comes back last: with layer, order and depth equal, the tie goes by
    // when a drawable joined the list, and enabling joins it anew.
    EXPECT_EQ(DrawnNames(r), (std::vector<std::string>{"d", "a"}));
}

// Drawables keep their place by slot; the slots must follow the list when holes close up,
// and a drawable switched off and on within one frame is drawn once, at the end.
TEST(Renderer, DrawablesStayInOrderThroughHolesAndRemovalsAfterThem) {
    TestWorld w;
    Renderer& r = *Renderer::Of(w.engine());
    auto sprite = MakeSprite(r);
    std::vector<SpriteRenderer*> renderers;
    for (const char* name : {"a", "b", "c", "d", "e"})
        renderers.push_back(&w.Create(name).Add<SpriteRenderer>(sprite));
    w.Frames(1);
    // b and c are neighbours, so two holes close at once: counting from 0, d moves from place 3 to
    // 1 and e from 4 to 2.
    renderers[1]->SetEnabled(false);
    renderers[2]->SetEnabled(false);
    w.Frames(1);  // the holes close: d and e move forward
    EXPECT_EQ(DrawnNames(r), (std::vector<std::string>{"a", "d", "e"}));

    renderers[3]->SetEnabled(false);  // found at its new place
    // Switching a off gives up its first place and switching it on puts it behind e, hence "e",
    // "a" below.
    renderers[0]->SetEnabled(false);
    renderers[0]->SetEnabled(true);
    renderers[4]->SetEnabled(true);  // already drawn: not added twice
    w.Frames(1);
    EXPECT_EQ(DrawnNames(r), (std::vector<std::string>{"e", "a"}));
    EXPECT_FALSE(r.HasDrawable(renderers[3]));
    EXPECT_TRUE(r.HasDrawable(renderers[0]));
}

TEST(Renderer, BatchesBreakOnlyWhereTextureOrMaskStateChanges) {
    TestWorld w;
    Renderer& r = *Renderer::Of(w.engine());
    auto s1 = MakeSprite(r), s2 = MakeSprite(r);
    // Gives the sprites rising sorting orders, so the draw order, and with it the batch count,
    // does not rest on a tie-break.
    auto add = [&](const char* n, SpritePtr s, int order, MaskInteraction m) {
        auto& sr = w.Create(n).Add<SpriteRenderer>(s);
        sr.SetSortingOrder(order);
        sr.SetMaskInteraction(m);
    };
    add("a", s1, 0, MaskInteraction::None);
    add("b", s1, 1, MaskInteraction::None);               // same texture: joins a
    add("c", s2, 2, MaskInteraction::None);               // new texture
    add("d", s2, 3, MaskInteraction::VisibleInsideMask);  // new mask state
    add("e", s2, 4, MaskInteraction::VisibleInsideMask);  // joins d
    w.Frames(1);
    // The batches are a+b, c and d+e.
    EXPECT_EQ(r.LastFrameBatches(), 3);
}

// Bounds are {x, y, width, height} in world units; 200x100 pixels come out as 2x1, that is 100
// pixels to a unit. With the pivot in the corner, flipping across moves the span from 0..2 to
// -2..0 instead of leaving it in place.
TEST(Renderer, FlipMirrorsTheSpriteAboutItsPivot) {
    TestWorld w;
    Renderer& r = *Renderer::Of(w.engine());
    auto s = std::make_shared<Sprite>(*MakeSprite(r, {200, 100}));
    s->pivot = {0, 0};
    auto& sr = w.Create("s").Add<SpriteRenderer>(s);
    EXPECT_EQ(sr.LocalBounds(), (Rect{0, 0, 2, 1}));
    sr.SetFlipX(true);
    EXPECT_EQ(sr.LocalBounds(), (Rect{-2, 0, 2, 1}));
    sr.SetFlipY(true);
    sr.GetTransform().SetLocalScale({2, 2, 1});
    sr.GetTransform().SetPosition({1, 1, 0});
    // Both flips give the local rect {-2, -1, 2, 1}; scaling by 2 makes it {-4, -2, 4, 2}, and the
    // move by (1, 1) brings it to {-3, -1, 4, 2}.
    EXPECT_EQ(sr.WorldBounds(), (Rect{-3, -1, 4, 2}));
}

TEST(Renderer, MeshWithAnIndexPastItsVerticesIsRefusedWithAnError) {
    TestWorld w;
    Renderer& r = *Renderer::Of(w.engine());
    auto& mr = w.Create("piece").Add<MeshRenderer2D>();
    mr.SetFromSprite(*MakeSprite(r));
    // 0 and 1 are good indices and 7 lies past the vertices taken from the sprite. One bad index
    // must drop the whole mesh, so the frame stays empty, and the error must name that index.
    mr.indices = {0, 1, 7};
    w.Frames(1);
    EXPECT_TRUE(r.LastFrame().empty());
    ASSERT_FALSE(w.Errors().empty());
    EXPECT_NE(w.Errors().back().find("index 7"), std::string::npos);
}

TEST(Renderer, UnknownShaderIsAnErrorNamingIt) {
    TestWorld w;
    Renderer& r = *Renderer::Of(w.engine());
    EXPECT_NE(r.FindShader("Custom/AlphaDilate"), nullptr);
    EXPECT_EQ(r.FindShader("Custom/Nope"), nullptr);
    // back() on an empty list is undefined, so the list is checked first.
    ASSERT_FALSE(w.Errors().empty());
    EXPECT_NE(w.Errors().back().find("Custom/Nope"), std::string::npos);
    EXPECT_NE(r.CreateMaterial("Custom/Nope"), nullptr);  // falls back to the default shader
}

TEST(Renderer, TemporaryTargetsAreReusedBySize) {
    TestWorld w;
    Renderer& r = *Renderer::Of(w.engine());
    auto a = r.GetTemporary(32, 16);
    // Kept for comparing addresses, since the owning pointer is moved away on the next line.
    const RenderTarget* raw = a.get();
    r.ReleaseTemporary(std::move(a));
    RenderTargetPtr again = r.GetTemporary(32, 16);
    EXPECT_EQ(again.get(), raw);
    r.ReleaseTemporary(again);
    // The same number of pixels with the sides swapped: a pool matching by area alone would hand
    // the released target back here.
    RenderTargetPtr other = r.GetTemporary(16, 32);
    EXPECT_NE(other.get(), raw);
    EXPECT_EQ(other->Width(), 16);
}

// ---------------------------------------------------------------- assets

class TempDir {
public:
    // The process id and the test's name keep tests that run at the same time out of each other's
    // files. GoogleTest has a current test only while one is running, so a TempDir must be made
    // inside a test body.
    TempDir() {
        path_ = std::filesystem::temp_directory_path() /
                ("cs_render_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    // Returns the path in either case but writes a file only when there is content; with none, the
    // path names a file that does not exist, which the missing-file cases use. The stream is a
    // temporary, so the file is closed before the path is returned.
    std::string File(const std::string& name, const std::string& content = {}) const {
        std::string p = (path_ / name).string();
        if (!content.empty()) std::ofstream(p, std::ios::binary) << content;
        return p;
    }

private:
    std::filesystem::path path_;
};

TEST(Assets, MissingOrUnreadableSpriteIsAnErrorNamingTheFileAndAPlaceholder) {
    TestWorld w;
    TempDir dir;
    auto& assets = Renderer::Of(w.engine())->GetAssets();
    // Three ways to fail: no file at all, bytes that are not a PNG, and an SVG with neither width
    // and height nor a viewBox to take a size from.
    const std::string cases[] = {dir.File("missing.svg"), dir.File("broken.png", "not a png"),
                                 dir.File("nosize.svg", "<svg><rect/></svg>")};
    for (const auto& path : cases) {
        // Counted anew for each path, so every failed load must add exactly one error of its own.
        size_t before = w.Errors().size();
        SpritePtr s = assets.LoadSprite(path);
        ASSERT_NE(s, nullptr) << path;
        EXPECT_TRUE(s->placeholder) << path;
        EXPECT_NE(s->texture, nullptr) << path;
        ASSERT_EQ(w.Errors().size(), before + 1) << path;
        EXPECT_NE(w.Errors().back().find(path), std::string::npos) << w.Errors().back();
    }
}

TEST(Assets, SvgKeepsItsDesignSizeAndIsLoadedOnce) {
    TestWorld w;
    TempDir dir;
    auto& assets = Renderer::Of(w.engine())->GetAssets();
    std::string path =
        dir.File("case.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 500">)"
                             R"(<rect width="300" height="500" fill="#FF5C8A"/></svg>)");
    SpriteOptions o;
    // 300x500 design pixels at 100 to the unit give the 3x5 size checked below.
    o.pixelsPerUnit = 100;
    SpritePtr a = assets.LoadSprite(path, o);
    EXPECT_FALSE(a->placeholder);
    EXPECT_EQ(a->pixelSize, (Vec2{300, 500}));
    EXPECT_EQ(a->Size(), (Vec2{3, 5}));
    // Compares pointers: a second load with the same path and options must return the same sprite,
    // not an equal one.
    EXPECT_EQ(assets.LoadSprite(path, o), a);
    EXPECT_TRUE(w.Errors().empty());
}

TEST(Assets, SvgDesignSizeReadsWidthHeightOrViewBox) {
    Vec2 s;
    // Width and height win over the viewBox, which says 1x1 here, and a "px" suffix is accepted.
    // The opening tag alone is enough to read from.
    ASSERT_TRUE(Assets::SvgDesignSize(R"(<svg width="120px" height="80" viewBox="0 0 1 1">)", s));
    EXPECT_EQ(s, (Vec2{120, 80}));
    // A percentage gives no design size and height is absent, so the viewBox decides; its numbers
    // may be parted by commas.
    ASSERT_TRUE(Assets::SvgDesignSize(R"(<svg width="100%" viewBox="0,0,64,32">)", s));
    EXPECT_EQ(s, (Vec2{64, 32}));
    EXPECT_FALSE(Assets::SvgDesignSize("<svg>", s));
}

TEST(Assets, FontsAreFoundByNameAndTextHasASize) {
    TestWorld w;
    auto& assets = Renderer::Of(w.engine())->GetAssets();
    EXPECT_NE(Assets::FindFont("Comfortaa-Bold").find("Comfortaa-Bold.ttf"), std::string::npos);
    // A bare family name resolves to its Regular face.
    EXPECT_NE(Assets::FindFont("Quicksand").find("Quicksand-Regular.ttf"), std::string::npos);
    EXPECT_EQ(assets.Font("Comfortaa-Bold", 32), assets.Font("Comfortaa-Bold", 32));
    Vec2 small = assets.MeasureText("Quicksand", 20, "Case Studio");
    Vec2 big = assets.MeasureText("Quicksand", 40, "Case Studio");
    EXPECT_GT(small.x, 0);
    // Twice the point size should be about twice as wide; the looser factor leaves room for
    // hinting and rounding of the glyphs.
    EXPECT_GT(big.x, small.x * 1.5f);
    TextImage t = assets.RenderText("Quicksand", 20, "Case Studio");
    EXPECT_EQ(t.width, static_cast<int>(small.x));
    // Checked before the unknown font is asked for, so the error found below can only come from
    // that request.
    EXPECT_TRUE(w.Errors().empty());
    EXPECT_EQ(assets.Font("NoSuchFontAnywhere", 12), nullptr);
    ASSERT_FALSE(w.Errors().empty());
    EXPECT_NE(w.Errors().back().find("NoSuchFontAnywhere"), std::string::npos);
}

TEST(Png, WrittenPixelsReadBackTheSame) {
    TestWorld w;
    TempDir dir;
    Image img;
    img.width = 3;
    img.height = 2;
    // Two rows of three pixels, four bytes each, 24 in all. The half-transparent 10, 20, 30, 40
    // would come back changed if colours were multiplied by alpha on the way.
    img.rgba = {255, 0,  0,  255, 0, 255, 0, 255, 0,   0,   255, 255,  //
                10,  20, 30, 40,  0, 0,   0, 0,   255, 255, 255, 255};
    std::string path = dir.File("pixels.png");
    ASSERT_TRUE(SavePng(img, path));
    Image back;
    ASSERT_TRUE(LoadPng(path, back));
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.rgba, img.rgba);
    EXPECT_FALSE(SavePng(Image{}, dir.File("empty.png")));
    EXPECT_FALSE(LoadPng(dir.File("absent.png"), back));
    // LoadPng is given no world, yet its error must reach the list of the TestWorld that is alive.
    EXPECT_NE(w.Errors().back().find("absent.png"), std::string::npos);
}

}  // namespace
}  // namespace cs
