// Rect layout: anchors, pivot and offsets in canvas units, mapped onto letterboxed
// screens; and the Transform local position as the element's position.
#include "UiFixture.h"
#include "platform/ui/UiImage.h"

namespace cs {
namespace {

void ExpectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
    EXPECT_NEAR(got.w, want.w, 0.01f);
    EXPECT_NEAR(got.h, want.h, 0.01f);
}

class LayoutTest : public UiTest {
protected:
    // A 200 x 100 panel in the top right corner, 20 in from the right, 30 down from the
    // top, with a child stretched over it with a 10 unit margin.
    LayoutTest() {
        UiElementDef d;
        d.name = "Panel";
        d.anchorMin = d.anchorMax = {1, 1};
        d.pivot = {1, 1};
        d.anchoredPosition = {-20, -30};
        d.sizeDelta = {200, 100};
        panel = &CreateUiElement(w.engine(), Root(), d);
        UiElementDef s = Stretched("Fill");
        s.sizeDelta = {-20, -20};
        fill = &CreateUiElement(w.engine(), *panel, s);
    }
    RectTransform& P() { return *panel->Get<RectTransform>(); }
    RectTransform& F() { return *fill->Get<RectTransform>(); }

    SceneObject* panel = nullptr;
    SceneObject* fill = nullptr;
};

TEST_F(LayoutTest, AnchoredRectsLandOnTheScreenAtEveryWindowSize) {
    struct Case {
        float screenW, screenH;
        Rect panel, fill;  // screen pixels
    };
    const Case cases[] = {
        // The reference screen: screen pixels are canvas units.
        {1080, 1920, {860, 1790, 200, 100}, {870, 1800, 180, 80}},
        // Twice as wide: bars of 540 on both sides, same scale.
        {2160, 1920, {1400, 1790, 200, 100}, {1410, 1800, 180, 80}},
        // Half the width, same height: half scale, bars of 480 above and below.
        {540, 1920, {430, 480 + 895, 100, 50}, {435, 480 + 900, 90, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenW << "x" << c.screenH);
        Camera::Main().SetScreenSize(c.screenW, c.screenH);
        w.Frames(1);  // the canvas follows the camera
        ExpectRect(P().ScreenRect(), c.panel);
        ExpectRect(F().ScreenRect(), c.fill);
        // Canvas units never change with the window.
        ExpectRect(P().CanvasRect(), {860, 1790, 200, 100});
        EXPECT_TRUE(P().ContainsScreenPoint({c.panel.x + 1, c.panel.y + 1}));
        EXPECT_FALSE(P().ContainsScreenPoint({c.panel.x - 1, c.panel.y + 1}));
    }
}

TEST_F(LayoutTest, LocalPositionIsThePivotInTheParentsSpace) {
    // The canvas's origin is the screen centre; the panel's pivot sits at its top right.
    Vec3 lp = panel->GetTransform().LocalPosition();
    EXPECT_NEAR(lp.x, 540 - 20, 0.01f);
    EXPECT_NEAR(lp.y, 960 - 30, 0.01f);

    // Game code moves the panel by its local position: the rect follows, and the
    // anchored position reports the move.
    panel->GetTransform().SetLocalPosition({0, 0, 0});
    ExpectRect(P().CanvasRect(), {340, 860, 200, 100});
    EXPECT_NEAR(P().AnchoredPosition().x, -540, 0.01f);
    EXPECT_NEAR(P().AnchoredPosition().y, -960, 0.01f);

    P().SetAnchoredPosition({-20, -30});
    ExpectRect(P().CanvasRect(), {860, 1790, 200, 100});
}

TEST_F(LayoutTest, ResizingAParentKeepsAnchoredPositions) {
    // A corner element pinned 5 units inside the panel's bottom left.
    UiElementDef d;
    d.name = "Corner";
    d.anchorMin = d.anchorMax = {0, 0};
    d.pivot = {0, 0};
    d.anchoredPosition = {5, 5};
    d.sizeDelta = {10, 10};
    SceneObject& corner = CreateUiElement(w.engine(), *panel, d);

    P().SetSizeDelta({400, 100});  // grows to the left (the pivot is on the right)
    ExpectRect(P().CanvasRect(), {660, 1790, 400, 100});
    ExpectRect(F().CanvasRect(), {670, 1800, 380, 80});
    ExpectRect(corner.Get<RectTransform>()->CanvasRect(), {665, 1795, 10, 10});
    EXPECT_NEAR(corner.Get<RectTransform>()->AnchoredPosition().x, 5, 0.01f);

    // Moving the pivot keeps the anchored position: the rect moves around the pivot.
    P().SetPivot({0.5f, 0.5f});
    ExpectRect(P().CanvasRect(), {860, 1840, 400, 100});
    ExpectRect(corner.Get<RectTransform>()->CanvasRect(), {865, 1845, 10, 10});
}

TEST_F(LayoutTest, ScaleAndRotationComeFromTheTransform) {
    SceneObject& b = Element(Root(), "Dial", {0, 0}, {200, 100});
    auto& r = *b.Get<RectTransform>();
    b.GetTransform().SetLocalRotation(90);
    // Turned a quarter: 100 wide, 200 tall about the centre.
    ExpectRect(r.CanvasRect(), {490, 860, 100, 200});
    EXPECT_TRUE(r.ContainsScreenPoint(Screen({540, 1050})));
    EXPECT_FALSE(r.ContainsScreenPoint(Screen({630, 960})));
    b.GetTransform().SetLocalScale({0, 0, 1});
    EXPECT_FALSE(r.ContainsScreenPoint(Screen({540, 960})));  // collapsed: covers nothing
}

TEST_F(LayoutTest, NativeSizeTakesTheSpritesDesignSize) {
    SceneObject& o = Element(Root(), "Pic", {0, 0}, {10, 10});
    auto sprite = std::make_shared<Sprite>();
    sprite->pixelSize = {320, 180};
    auto& img = o.Add<UiImage>(sprite);
    img.SetNativeSize();
    EXPECT_EQ(o.Get<RectTransform>()->Size(), Vec2(320, 180));
}

}  // namespace
}  // namespace cs
