// Scroll views: drags move the content within limits, buttons inside hand drags over,
// and nothing below the view is hit outside its viewport.
#include "UiFixture.h"
#include "platform/ui/UiImage.h"

namespace cs {
namespace {

class ScrollTest : public UiTest {
protected:
    // A 400 x 400 view in the middle of the screen holding a 400 x 1000 list whose top is
    // at the view's top: 600 units of list are hidden below.
    ScrollTest() {
        view = &Element(Root(), "View", {0, 0}, {400, 400});
        view->Add<UiImage>();
        UiElementDef d;
        d.name = "Content";
        d.anchorMin = d.anchorMax = {0.5f, 1};
        d.pivot = {0.5f, 1};
        d.sizeDelta = {400, 1000};
        content = &CreateUiElement(w.engine(), *view, d);
        sv = &view->Add<ScrollView>();
        sv->SetContent(content->Get<RectTransform>());
        sv->inertia = false;
    }
    float ContentTop() { return content->Get<RectTransform>()->CanvasRect().y + 1000; }
    // Drags from the view's centre by dy canvas units, in steps.
    void DragBy(float dy, int steps = 4) {
        Vec2 from{540, 960};
        Press(Screen(from));
        for (int i = 1; i <= steps; ++i) Move(Screen({from.x, from.y + dy * i / steps}));
        Release();
    }

    SceneObject* view = nullptr;
    SceneObject* content = nullptr;
    ScrollView* sv = nullptr;
};

TEST_F(ScrollTest, DragsMoveTheContentAndStopAtTheEnds) {
    EXPECT_NEAR(ContentTop(), 1160, 0.01f);
    EXPECT_NEAR(sv->NormalizedPosition().y, 1, 1e-4f);

    DragBy(250);  // finger up: the list follows
    EXPECT_NEAR(ContentTop(), 1410, 0.01f);

    DragBy(5000);  // far past the end: the bottom of the list sits on the view's bottom
    EXPECT_NEAR(ContentTop(), 1160 + 600, 0.01f);
    EXPECT_NEAR(sv->NormalizedPosition().y, 0, 1e-4f);

    DragBy(-5000);  // and back past the top
    EXPECT_NEAR(ContentTop(), 1160, 0.01f);

    // Horizontal drags do nothing to a vertical list.
    Press(Screen({540, 960}));
    Move(Screen({800, 960}));
    Release();
    EXPECT_NEAR(content->Get<RectTransform>()->CanvasRect().x, 340, 0.01f);

    sv->SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(ContentTop(), 1160 + 300, 0.01f);
}

TEST_F(ScrollTest, ADisabledScrollViewDoesNotMove) {
    sv->SetEnabled(false);
    DragBy(250);
    EXPECT_NEAR(ContentTop(), 1160, 0.01f);
}

TEST_F(ScrollTest, InertiaGlidesOnButNeverPastTheEnd) {
    sv->inertia = true;
    DragBy(200, 2);  // a quick flick
    float atRelease = ContentTop();
    w.Frames(10);
    float later = ContentTop();
    EXPECT_GT(later, atRelease + 1);
    w.Seconds(3);
    EXPECT_LE(ContentTop(), 1160 + 600 + 0.01f);
    EXPECT_EQ(sv->Velocity(), Vec2(0, 0));
}

TEST_F(ScrollTest, AFingerHeldStillBeforeLiftingLeavesTheListWhereItIs) {
    sv->inertia = true;
    Vec2 from{540, 960};
    Press(Screen(from));
    Move(Screen({from.x, from.y + 100}));
    Move(Screen({from.x, from.y + 200}));  // a flick...
    w.Frames(12);                          // ...then held still for 0.2 s
    float held = ContentTop();
    Release();
    w.Frames(10);
    EXPECT_NEAR(ContentTop(), held, 0.01f) << "no glide after a finger that stood still";
    EXPECT_EQ(sv->Velocity(), Vec2(0, 0));
}

TEST_F(ScrollTest, AButtonInsideHandsItsDragToTheList) {
    SceneObject& item = Element(*content, "Item", {0, 400}, {300, 100});
    item.Add<UiImage>();
    auto& button = item.Add<Button>();
    int clicks = 0;
    Subscription s = button.AddClickListener([&] { ++clicks; });

    Vec2 at = CentreOf(item);
    Press(at);
    Move(at + Vec2{0, 100});
    Release();
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(ContentTop(), 1260, 0.5f);

    Tap(CentreOf(item));  // a tap without moving still clicks
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, ContentIsOnlyHitInsideTheViewport) {
    // An item low in the list lies below the view until the list is scrolled.
    SceneObject& low = Element(*content, "Low", {0, -200}, {300, 100});
    low.Add<UiImage>();
    Rect r = low.Get<RectTransform>()->CanvasRect();
    ASSERT_LT(r.y + r.h, 760);  // below the view's bottom edge
    EXPECT_EQ(Ui().HitTest(CentreOf(low)), nullptr);

    DragBy(500);
    EXPECT_EQ(Ui().RaycastGraphic(CentreOf(low)), low.Get<UiImage>());
    // The list item has no button: the press goes to the list itself.
    EXPECT_EQ(Ui().HitTest(CentreOf(low)), view);
}

}  // namespace
}  // namespace cs
