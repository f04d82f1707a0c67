// The tool that flies home: the drag permission of the level controller, the way home in a
// panel and in the world, the scale while held, and what removing the behaviour does.
#include <gtest/gtest.h>

#include "gestures/DragGen.h"
#include "gestures/LevelGate.h"
#include "gestures/MoveShelf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "testworld/TestWorld.h"

namespace cs::gestures_test {
namespace {

// Stands in for the level controller: only its gate is used here.
class FakeLevel : public Behaviour, public LevelGate {
public:
    bool move = true;
    bool collided = false;
    bool MovePermitted() const override { return move; }
    // Only ever opens the gate; a test closes it by writing to move. That lets the removal test
    // see whether DragGen called this.
    void PermitMove() override { move = true; }
    bool AccessoryCollided() const override { return collided; }
};

class DragGenTest : public ::testing::Test {
protected:
    TestWorld w;
    FakeLevel* level = nullptr;
    SceneObject* panel = nullptr;
    SceneObject* tool = nullptr;
    SceneObject* indicator = nullptr;
    DragGen* gen = nullptr;
    SpriteRenderer* sprite = nullptr;

    DragGenTest() {
        SceneObject& holder = w.Create("LevelController");
        level = &holder.Add<FakeLevel>();
        // The object is passed twice because it is both the behaviour and the gate. The tests then
        // steer DragGen through the fields of level.
        LevelGate::Open(*level, *level);

        panel = &w.Create("Panel");
        // The panel is off the origin so that local and world positions differ: the tool's local
        // (0.5, 0.5) is (1.5, -1.5) in the world, which is where the tests press.
        panel->GetTransform().SetPosition({1, -2, 0});
        tool = &w.Create("Tool", panel);
        tool->GetTransform().SetLocalPosition({0.5f, 0.5f, 0});
        tool->GetTransform().SetLocalScale({0.4f, 0.4f, 1});
        tool->Add<BoxCollider>().SetSize({2, 2});
        sprite = &tool->Add<SpriteRenderer>();
        indicator = &w.Create("Indicator");
        gen = &tool->Add<DragGen>();
        gen->Indicator = indicator;
        gen->ScaleTo = {0.8f, 0.8f, 1};
        w.Frames(1);
    }

    Vec3 Local() const { return tool->GetTransform().LocalPosition(); }
    Vec3 World() const { return tool->GetTransform().Position(); }
};

TEST_F(DragGenTest, InAPanelTheToolGrowsWhileHeldAndSlidesHomeShrinkingOnRelease) {
    gen->inpanal = true;
    // The press hits the middle of the tool, so there is no sideways offset between finger and
    // tool to add to the positions expected below.
    w.PressAt({1.5f, -1.5f, 0});
    EXPECT_FALSE(indicator->ActiveSelf());
    w.Seconds(0.6);
    EXPECT_NEAR(tool->GetTransform().LocalScale().x, 0.8f, 1e-5f);
    w.MoveTo({0, 2, 0}, 5);
    EXPECT_NEAR(World().x, 0, 1e-4f);
    // The held tool rides three pixels above the finger, hence the small addition to y = 2.
    EXPECT_NEAR(World().y, 2 + 3 / kScreenPixelsPerUnit, 1e-4f);
    w.Release();
    w.Seconds(0.6);
    EXPECT_NEAR(Local().x, 0.5f, 1e-5f);
    EXPECT_NEAR(Local().y, 0.5f, 1e-5f);
    EXPECT_NEAR(tool->GetTransform().LocalScale().x, 0.4f, 1e-5f);
}

TEST_F(DragGenTest, AGluedAccessoryKeepsTheHeldScale) {
    gen->inpanal = true;
    // The collision leaves the growth to 0.8 and the way home as they are; only the shrinking back
    // to 0.4 is left out.
    level->collided = true;
    w.PressAt({1.5f, -1.5f, 0});
    w.Seconds(0.6);
    w.MoveTo({0, 0, 0}, 2);
    w.Release();
    w.Seconds(0.6);
    EXPECT_NEAR(Local().x, 0.5f, 1e-5f);
    EXPECT_NEAR(tool->GetTransform().LocalScale().x, 0.8f, 1e-5f);
}

TEST_F(DragGenTest, OutsideAPanelTheStartIsUsedAsAWorldPosition) {
    // inpanal keeps its default here. The remembered start is the local (0.5, 0.5); taken as a
    // world position under a panel at (1, -2), it puts the tool at local (-0.5, 2.5).
    w.PressAt({1.5f, -1.5f, 0});
    w.MoveTo({0, 0, 0}, 2);
    w.Release();
    w.Seconds(0.6);
    EXPECT_NEAR(World().x, 0.5f, 1e-5f);  // not (1.5, -1.5), where it started
    EXPECT_NEAR(World().y, 0.5f, 1e-5f);
    EXPECT_NEAR(tool->GetTransform().LocalScale().x, 0.4f, 1e-5f);  // never grown
}

TEST_F(DragGenTest, WithoutPermissionToMoveTheToolNeitherFollowsNorReturns) {
    int ups = 0;
    auto u = gen->AddActionUpEvent([&] { ++ups; });
    level->move = false;
    w.PressAt({1.5f, -1.5f, 0});
    EXPECT_FALSE(indicator->ActiveSelf());  // the press is not gated
    w.MoveTo({0, 0, 0}, 2);
    EXPECT_EQ(World(), Vec3(1.5f, -1.5f, 0));

    // The permission is looked at during the drag and not just at the press: opened halfway, it
    // lets the tool follow the same finger at once.
    level->move = true;
    w.MoveTo({0, 1, 0}, 2);
    // Closed again before the release, so the tool stays where it was dropped and the up event
    // does not fire.
    level->move = false;
    w.Release();
    w.Seconds(0.6);
    EXPECT_NEAR(World().y, 1 + 3 / kScreenPixelsPerUnit, 1e-4f);
    EXPECT_EQ(ups, 0);

    // Set to true first, so that the refusal below can come only from the missing level and not
    // from the flag.
    level->move = true;
    w.engine().Destroy(&level->Object());  // the level is gone: no permission
    w.Frames(1);
    w.PressAt(World());
    w.MoveTo({-1, 1, 0}, 2);
    EXPECT_NEAR(World().x, 0, 1e-4f);
}

TEST_F(DragGenTest, RemovingTheBehaviourSendsTheToolHomeAndPermitsMovingAgain) {
    gen->inpanal = true;
    w.PressAt({1.5f, -1.5f, 0});
    w.MoveTo({0, 0, 0}, 2);
    w.Release();
    // Sets up by hand what the removal has to undo: no permission, a hidden pointer, the held
    // scale and a place away from home.
    level->move = false;
    w.input().SetPointerVisible(false);
    tool->GetTransform().SetLocalScale({0.8f, 0.8f, 1});
    tool->GetTransform().SetLocalPosition({-2, 1, 0});

    // Destroys the behaviour alone. The tool and its sprite stay, so the slide home has to go on
    // without the DragGen that started it.
    w.engine().Destroy(gen);
    w.Frames(1);
    EXPECT_TRUE(level->move);
    EXPECT_TRUE(w.input().PointerVisible());
    w.Seconds(0.6);
    EXPECT_NEAR(Local().x, 0.5f, 1e-5f);
    EXPECT_NEAR(Local().y, 0.5f, 1e-5f);
    EXPECT_NEAR(tool->GetTransform().LocalScale().x, 0.4f, 1e-5f);
    EXPECT_NEAR(sprite->GetColor().a, DragGen::kRemovedAlpha, 1e-5f);
}

// ---------------------------------------------------------------- MoveShelf

TEST(MoveShelfTest, PagesSlideAndSwapWhichButtonWorks) {
    TestWorld w;
    SceneObject& content = w.Create("Content");
    auto& next = w.Create("Next").Add<Button>();
    auto& priv = w.Create("Priv").Add<Button>();
    priv.SetInteractable(false);
    auto& shelf = w.Create("Shelf").Add<MoveShelf>();
    shelf.target = &content;
    shelf.Next = &next;
    shelf.Priv = &priv;

    shelf.NextPanal();
    w.Seconds(0.1);
    EXPECT_TRUE(next.Interactable());  // only when the slide ends
    // Next still works during the slide, so a second call is possible; it must end on the second
    // page and not one page further.
    shelf.NextPanal();
    w.Seconds(0.5);
    EXPECT_FLOAT_EQ(content.GetTransform().LocalPosition().x, MoveShelf::kSecondPageX);
    EXPECT_FALSE(next.Interactable());
    EXPECT_TRUE(priv.Interactable());

    // Goes through the lookup by name, so this also checks that PrivPanal can be called that way.
    ASSERT_TRUE(shelf.CallOperation("PrivPanal"));
    w.Seconds(0.4);
    EXPECT_FLOAT_EQ(content.GetTransform().LocalPosition().x, 0);
    EXPECT_TRUE(next.Interactable());
    EXPECT_FALSE(priv.Interactable());
}

}  // namespace
}  // namespace cs::gestures_test
