// Buttons through the real input: a click needs a release over the same button, an
// interactable button and no canvas group in the way; the interface takes presses
// before the world.
#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"

namespace cs {
namespace {

// A game behaviour with operations a button can be bound to.
class Target : public Behaviour {
public:
    std::vector<int> levels;
    int plain = 0;
    void LevelFun2(int n) { levels.push_back(n); }
    void movetonext() { ++plain; }
    const OperationTable* Operations() const override {
        static const OperationTable table = OperationTable::Of<Target>()
                                                .Add("LevelFun2", &Target::LevelFun2)
                                                .Add("movetonext", &Target::movetonext);
        return &table;
    }
};

// Counts the press hooks its object receives.
class PressProbe : public Behaviour {
public:
    int began = 0, released = 0;
    void OnPressBegan() override { ++began; }
    void OnPressReleased() override { ++released; }
};

class ButtonTest : public UiTest {
protected:
    ButtonTest() {
        a = &MakeButton("A", {-200, 0});
        b = &MakeButton("B", {200, 0});
        a->Get<Button>()->Bind(*target, "movetonext");
    }
    SceneObject& MakeButton(const std::string& name, Vec2 pos) {
        SceneObject& o = Element(Root(), name, pos, {300, 120});
        o.Add<UiImage>();
        o.Add<Button>();
        return o;
    }
    Button& A() { return *a->Get<Button>(); }

    Target* target = &w.Create("Controller").Add<Target>();
    SceneObject* a = nullptr;
    SceneObject* b = nullptr;
};

TEST_F(ButtonTest, ClicksOnlyWhenReleasedOverTheSameButton) {
    int listened = 0;
    Subscription sub = A().AddClickListener([&] { ++listened; });

    Tap(CentreOf(*a));
    EXPECT_EQ(target->plain, 1);
    EXPECT_EQ(listened, 1);

    // Pressed on A, released over B: neither clicks.
    int bClicks = 0;
    Subscription subB = b->Get<Button>()->AddClickListener([&] { ++bClicks; });
    Press(CentreOf(*a));
    Move(CentreOf(*b));
    Release();
    EXPECT_EQ(target->plain, 1);
    EXPECT_EQ(bClicks, 0);

    // Leaving and coming back before the release still clicks.
    Press(CentreOf(*a));
    Move(Screen({540, 1800}));
    Move(CentreOf(*a) + Vec2{40, 10});
    Release();
    EXPECT_EQ(target->plain, 2);

    // A cancelled touch never clicks.
    Press(CentreOf(*a));
    w.input().CancelFinger(0);
    w.Frames(1);
    EXPECT_EQ(target->plain, 2);

    // A released subscription hears nothing more.
    EXPECT_EQ(listened, 2);
    sub.Reset();
    Tap(CentreOf(*a));
    EXPECT_EQ(target->plain, 3);
    EXPECT_EQ(listened, 2);
}

TEST_F(ButtonTest, NoClickWhenNotInteractableOrUnderAClosedGroup) {
    A().SetInteractable(false);
    Tap(CentreOf(*a));
    EXPECT_EQ(target->plain, 0);
    EXPECT_FALSE(A().IsPressed());
    A().SetInteractable(true);

    // A canvas group above that is not interactable.
    SceneObject& panel = CreateUiElement(w.engine(), Root(), Stretched("Panel"));
    a->GetTransform().SetParent(&panel.GetTransform(), false);
    a->Get<RectTransform>()->SetAnchoredPosition({-200, 0});
    auto& group = panel.Add<CanvasGroup>();
    group.interactable = false;
    Tap(CentreOf(*a));
    EXPECT_EQ(target->plain, 0);

    // Disabling the group lifts the gate.
    group.SetEnabled(false);
    Tap(CentreOf(*a));
    EXPECT_EQ(target->plain, 1);
}

TEST_F(ButtonTest, BoundOperationIsCalledWithItsArgument) {
    Button& bb = *b->Get<Button>();
    bb.Bind(*target, "LevelFun2", OpArg{3});
    EXPECT_EQ(bb.BoundOperation(), "LevelFun2");
    EXPECT_EQ(static_cast<const OperationBound&>(A()).BoundOperation(), "movetonext");
    Tap(CentreOf(*b));
    EXPECT_EQ(target->levels, std::vector<int>{3});

    // A name the target does not have is an error in the log, not a crash.
    bb.ClearBindings();
    bb.Bind(*target, "NoSuchThing");
    Tap(CentreOf(*b));
    ASSERT_FALSE(w.Errors().empty());
    EXPECT_NE(w.Errors().back().find("NoSuchThing"), std::string::npos);
}

TEST_F(ButtonTest, TheScenarioDriverFindsAndTapsAButtonByItsOperation) {
    ASSERT_EQ(w.Select("op:movetonext"), a);
    EXPECT_TRUE(w.Tap("op:movetonext"));
    EXPECT_EQ(target->plain, 1);
}

TEST_F(ButtonTest, InterfaceTakesThePressBeforeTheWorld) {
    SceneObject& world = w.Create("WorldThing");
    auto& probe = world.Add<PressProbe>();
    w.input().AddHitTester(0, [&](Vec2) { return &world; });

    Tap(CentreOf(*a));
    EXPECT_EQ(target->plain, 1);
    EXPECT_EQ(probe.began, 0);

    // Away from every element the world gets it.
    Tap(Screen({540, 1700}));
    EXPECT_EQ(probe.began, 1);

    // A group that lets rays through hands the press to the world, even over a button.
    auto& group = a->Add<CanvasGroup>();
    group.blocksRaycasts = false;
    Tap(CentreOf(*a));
    EXPECT_EQ(probe.began, 2);
    EXPECT_EQ(target->plain, 1);

    // A label that is not a raycast target does not block the world either.
    SceneObject& label = Element(Root(), "Label", {0, -500}, {400, 100});
    label.Add<UiText>("Hello");
    Tap(CentreOf(label));
    EXPECT_EQ(probe.began, 3);
}

TEST_F(ButtonTest, TheTopmostElementWins) {
    // B moved over A: the later sibling is drawn on top and takes the press.
    b->Get<RectTransform>()->SetAnchoredPosition({-200, 0});
    int bClicks = 0;
    Subscription s = b->Get<Button>()->AddClickListener([&] { ++bClicks; });
    Tap(CentreOf(*a));
    EXPECT_EQ(bClicks, 1);
    EXPECT_EQ(target->plain, 0);

    b->GetTransform().SetAsFirstSibling();
    Tap(CentreOf(*a));
    EXPECT_EQ(target->plain, 1);

    // A canvas with a higher sort order lies over this one whatever the creation order.
    Canvas& over = CreateCanvas(w.engine(), "Popup", 5);
    SceneObject& shield = CreateUiElement(w.engine(), over.Object(), Stretched("Shield"));
    shield.Add<UiImage>().SetColor({0, 0, 0, 0.5f});
    canvas->SetSortOrder(10);
    Tap(CentreOf(*a));
    EXPECT_EQ(target->plain, 2);
    canvas->SetSortOrder(0);
    Tap(CentreOf(*a));
    EXPECT_EQ(target->plain, 2);
    EXPECT_EQ(Ui().HitTest(CentreOf(*a)), &shield);
}

TEST_F(ButtonTest, PressedLookHidesTheEdgeAndSwapsTheSprite) {
    SceneObject& edge = Element(*a, "Edge", {0, -57}, {300, 6});
    auto up = std::make_shared<Sprite>();
    auto down = std::make_shared<Sprite>();
    a->Get<UiImage>()->SetSprite(up);
    A().pressedSprite = down;
    A().SetEdge(&edge);

    Press(CentreOf(*a));
    EXPECT_TRUE(A().IsPressed());
    EXPECT_FALSE(edge.ActiveSelf());
    EXPECT_EQ(a->Get<UiImage>()->GetSprite(), down);
    EXPECT_EQ(a->GetTransform().LocalScale(), Vec3(1, 1, 1));  // the look is drawn, not set
    Release();
    EXPECT_FALSE(A().IsPressed());
    EXPECT_TRUE(edge.ActiveSelf());
    EXPECT_EQ(a->Get<UiImage>()->GetSprite(), up);
}

}  // namespace
}  // namespace cs
