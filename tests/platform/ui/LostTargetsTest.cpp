// What the interface holds on to across frames can be destroyed before it: a button's bound
// behaviour, its edge and graphic, the button itself under a held finger, a list's content in
// the middle of a drag, a whole canvas. None of that may crash, and where the player loses
// something (a click that does nothing) an error names what is gone.
#include "UiFixture.h"
#include "platform/ui/UiImage.h"

namespace cs {
namespace {

class Receiver : public Behaviour {
public:
    int calls = 0;
    void movetonext() { ++calls; }
    const OperationTable* Operations() const override {
        static const OperationTable table =
            OperationTable::Of<Receiver>().Add("movetonext", &Receiver::movetonext);
        return &table;
    }
};

class LostTargets : public UiTest {
protected:
    LostTargets() {
        button = &Element(Root(), "Next", {0, 0}, {300, 120});
        button->Add<UiImage>();
        button->Add<Button>().Bind(*receiver, "movetonext");
    }
    Button& TheButton() { return *button->Get<Button>(); }

    SceneObject* receiverObject = &w.Create("Controller");
    Receiver* receiver = &receiverObject->Add<Receiver>();
    SceneObject* button = nullptr;
};

TEST_F(LostTargets, AClickWhoseTargetIsGoneSaysSoAndTheOtherBindingsStillRun) {
    Receiver& other = w.Create("Other").Add<Receiver>();
    TheButton().Bind(other, "movetonext");
    w.engine().Destroy(receiverObject);
    w.Frames(1);

    Tap(CentreOf(*button));
    EXPECT_EQ(other.calls, 1) << "the binding that is still there runs";
    ASSERT_EQ(w.Errors().size(), 1u);
    EXPECT_NE(w.Errors()[0].find("'Next'"), std::string::npos) << w.Errors()[0];
    EXPECT_NE(w.Errors()[0].find("'movetonext'"), std::string::npos) << w.Errors()[0];
    EXPECT_NE(w.Errors()[0].find("gone"), std::string::npos) << w.Errors()[0];
}

TEST_F(LostTargets, TheEdgeAndGraphicOfAHeldButtonMayGo) {
    SceneObject& edge = Element(*button, "Edge", {0, -57}, {300, 6});
    SceneObject& art = Element(*button, "Art", {0, 0}, {300, 120});
    art.Add<UiImage>().SetSprite(std::make_shared<Sprite>());
    TheButton().SetEdge(&edge);
    TheButton().SetTargetGraphic(art.Get<UiImage>());
    TheButton().pressedSprite = std::make_shared<Sprite>();

    Press(CentreOf(*button));
    ASSERT_TRUE(TheButton().IsPressed());
    w.engine().Destroy(&edge);
    w.engine().Destroy(&art);
    w.Frames(3);  // held: drag hooks every frame, drawing every frame
    EXPECT_EQ(TheButton().TargetGraphic(), button->Get<UiImage>())
        << "the graphic falls back to the button's own image";
    Release();
    EXPECT_FALSE(TheButton().IsPressed());
    EXPECT_EQ(receiver->calls, 1);
}

TEST_F(LostTargets, AButtonDestroyedUnderAHeldFingerEndsThePressQuietly) {
    Press(CentreOf(*button));
    ASSERT_EQ(w.input().PressedObject(), button);
    w.engine().Destroy(button);
    w.Frames(2);
    EXPECT_EQ(w.input().PressedObject(), nullptr);
    Release();
    EXPECT_EQ(receiver->calls, 0) << "no click from a button that is gone";
    EXPECT_TRUE(w.Errors().empty());
}

TEST_F(LostTargets, AListWhoseContentGoesInTheMiddleOfADragStopsScrolling) {
    SceneObject& view = Element(Root(), "View", {0, -600}, {400, 400});
    view.Add<UiImage>();
    SceneObject& content = Element(view, "Content", {0, 0}, {400, 1000});
    auto& list = view.Add<ScrollView>();
    list.SetContent(content.Get<RectTransform>());
    Vec2 at = CentreOf(view);
    Press(at);
    Move(at + Vec2{0, 50});
    ASSERT_TRUE(list.IsDragging());
    w.engine().Destroy(&content);
    w.Frames(1);
    Move(at + Vec2{0, 120});
    w.Frames(10);  // held, then gliding would move the content
    Release();
    w.Frames(10);
    EXPECT_EQ(list.Content(), nullptr);
    EXPECT_EQ(list.Velocity(), Vec2(0, 0));
    EXPECT_FALSE(list.IsDragging());
}

TEST_F(LostTargets, ADestroyedCanvasIsNeitherDrawnNorHit) {
    Vec2 at = CentreOf(*button);
    ASSERT_EQ(Ui().HitTest(at), button);
    w.engine().Destroy(&Root());
    w.Frames(1);
    EXPECT_TRUE(Ui().Canvases().empty());
    EXPECT_EQ(Ui().HitTest(at), nullptr);
    EXPECT_TRUE(Ui().DrawOrder().empty());
    Tap(at);
    EXPECT_EQ(receiver->calls, 0);
}

}  // namespace
}  // namespace cs
