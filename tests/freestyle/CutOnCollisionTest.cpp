// CutOnCollision: the cutter's touch splits the paper lying across the line; the cut-off piece
// falls away with the paper's velocity. Everything is listed before the first cut, so a piece
// is never cut again by the touch that made it, and a cut that fails stops that touch's work.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "freestyle/CutOnCollision.h"
#include "platform/cutting/LineCut.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/render/MeshRenderer2D.h"
#include "platform/render/SpriteRenderer.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

// The touch cuts only what lies on this layer: the fixture puts it in the line's layerMask, and
// one test moves a paper to the next layer to keep it whole.
constexpr int kPaperLayer = 3;

// Each test adds its papers, runs a frame so that they exist in the world, and then calls
// TouchTheLine. The only cut made is the one along start to end, set off by the cutter meeting the
// line's trigger.
class CutOnCollisionTest : public ::testing::Test {
protected:
    TestWorld w;
    CutOnCollision* cut = nullptr;
    SceneObject* cutter = nullptr;

    void SetUp() override {
        SceneObject& line = w.Create("CutLine");
        // The trigger stands at x = 4 while the cut runs along x = 0, because start and end are
        // world points and not offsets from this object.
        line.GetTransform().SetPosition({4, 0, 0});
        line.Add<BoxCollider>().SetTrigger(true);
        cut = &line.Add<CutOnCollision>();
        cut->start = {0, -5};  // straight up through x = 0, where the papers lie
        cut->end = {0, 5};
        cut->layerMask = LayerBit(kPaperLayer);

        cutter = &w.Create("Cutter");
        cutter->SetTag("Cut");
        cutter->GetTransform().SetPosition({8, 0, 0});
        cutter->Add<BoxCollider>().SetTrigger(true);
        // Run with the cutter still at x = 8, apart from the trigger, so that the later move to x
        // = 4 counts as a new contact.
        w.Frames(2);
    }

    // Builds a paper 2 wide and 1 high; the 200 by 100 pixel sprite matches the collider at 100
    // pixels per unit. Without a body the velocity is ignored.
    SceneObject& Paper(const std::string& name, Vec3 at, Vec2 velocity, bool withBody = true) {
        SceneObject& paper = w.Create(name);
        paper.SetLayer(kPaperLayer);
        paper.GetTransform().SetPosition(at);
        auto sprite = std::make_shared<Sprite>();
        sprite->pixelSize = {200, 100};
        paper.Add<SpriteRenderer>(sprite);
        paper.Add<BoxCollider>().SetSize({2, 1});
        if (withBody) {
            auto& body = paper.Add<Body>();
            // With gravity off the paper stays on the line until it is cut, and a piece with a
            // gravity scale of 1 cannot have copied it from the paper.
            body.SetGravityScale(0);
            body.SetVelocity(velocity);
        }
        return paper;
    }

    // The cutter slides onto the trigger; the contact starts in the step after the move.
    void TouchTheLine() {
        cutter->GetTransform().SetPosition({4, 0, 0});
        w.Frames(1);
    }

    // Knows a piece by the suffix in its name and skips objects already destroyed. The order is
    // that of the engine's own walk, so a test with several pieces looks them up by name.
    std::vector<SceneObject*> Pieces() {
        std::vector<SceneObject*> pieces;
        w.engine().ForEachObject([&](SceneObject& o) {
            if (!o.IsDestroyed() && o.Name().find(kPieceSuffix) != std::string::npos)
                pieces.push_back(&o);
        });
        return pieces;
    }
};

TEST_F(CutOnCollisionTest, TheCuttersTouchSplitsThePaperAndThePieceFallsWithItsVelocity) {
    // The paper drifts during the frames before the touch, but reaching 1 unit to each side of its
    // centre it still lies across x = 0.
    SceneObject& paper = Paper("Paper", {0, 0, 0}, {1.5f, 0});
    w.Frames(1);
    TouchTheLine();

    auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 1u);
    SceneObject& piece = *pieces[0];
    // The paper keeps its object and swaps its sprite for a mesh, so in the other tests a
    // SpriteRenderer still present means the paper was not cut.
    EXPECT_NE(paper.Get<MeshRenderer2D>(), nullptr);
    EXPECT_EQ(paper.Get<SpriteRenderer>(), nullptr);
    Body* body = piece.Get<Body>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Type(), BodyType::Dynamic);
    EXPECT_FLOAT_EQ(body->GravityScale(), 1);
    EXPECT_NEAR(body->Velocity().x, paper.Get<Body>()->Velocity().x, 1e-4f);

    float startY = piece.GetTransform().Position().y;
    float startX = piece.GetTransform().Position().x;
    w.Seconds(0.5);
    EXPECT_LT(piece.GetTransform().Position().y, startY - 0.5f);  // falls under gravity
    // Half a second at 1.5 units per second carries the piece 0.75 to the side.
    EXPECT_NEAR(piece.GetTransform().Position().x - startX, 1.5f * 0.5f, 0.1f);  // carried along
    EXPECT_LT(body->Velocity().y, -1);
    EXPECT_TRUE(w.Errors().empty());

    // Any other tag touching the line cuts nothing.
    SceneObject& again = Paper("Again", {0, 0, 0}, {});
    cutter->SetTag("Untagged");
    // Moving away for two frames ends the old contact; without that, setting the cutter to x = 4
    // again would start no new one and the check below would prove nothing.
    cutter->GetTransform().SetPosition({8, 0, 0});
    w.Frames(2);
    TouchTheLine();
    EXPECT_NE(again.Get<SpriteRenderer>(), nullptr);
    // The one piece counted here is still the one from the first touch.
    EXPECT_EQ(Pieces().size(), 1u);
}

TEST_F(CutOnCollisionTest, EveryPaperOnTheLineIsCutOnceAndAPaperHitTwiceGivesOnePiece) {
    Paper("Low", {0, -2, 0}, {});
    SceneObject& twoColliders = Paper("Twice", {0, 2, 0}, {});
    // The line now meets this paper through two colliders, which must still count as one paper.
    twoColliders.Add<BoxCollider>().SetSize({1, 0.5f});
    SceneObject& elsewhere = Paper("Aside", {0, 0, 0}, {});
    // It lies right across the cut, so its layer is the only thing that spares it.
    elsewhere.SetLayer(kPaperLayer + 1);
    w.Frames(1);
    TouchTheLine();

    auto pieces = Pieces();
    // One piece each from "Low" and "Twice"; cutting once per collider would give three.
    ASSERT_EQ(pieces.size(), 2u);
    std::vector<std::string> names;
    for (SceneObject* p : pieces) names.push_back(p->Name());
    EXPECT_NE(std::find(names.begin(), names.end(), std::string("Low") + kPieceSuffix),
              names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), std::string("Twice") + kPieceSuffix),
              names.end());
    EXPECT_NE(elsewhere.Get<SpriteRenderer>(), nullptr);  // another layer
    EXPECT_TRUE(w.Errors().empty());
}

TEST_F(CutOnCollisionTest, AFailedCutIsLoggedAndStopsTheRestOfThatTouch) {
    SceneObject& bad = Paper("Bent", {0, -2, 0}, {});  // the line meets it first
    // A U whose gap has its floor at local y = -0.2 and lies between x = -0.5 and 0.5, so a line
    // passing above that floor leaves the shape and enters it again.
    bad.Add<PolygonCollider>().SetPoints({{-1, -0.5f},
                                          {1, -0.5f},
                                          {1, 0.5f},
                                          {0.5f, 0.5f},
                                          {0.5f, -0.2f},
                                          {-0.5f, -0.2f},
                                          {-0.5f, 0.5f},
                                          {-1, 0.5f}});
    // A gently rising line: through the U's arms and gap (four crossings), then on through
    // a plain paper further along.
    cut->start = {-1.5f, -2.15f};
    // The line rises 0.65 over 6.5, a slope of 0.1. At x = -1, -0.5, 0.5 and 1 it is at local y =
    // -0.1, -0.05, 0.05 and 0.1 of 'Bent', above the gap's floor, hence four crossings.
    cut->end = {5, -1.5f};
    // Spans x from 2 to 4, where the line runs from y = -1.8 to -1.6, well inside it. It could be
    // cut plainly, so its staying whole shows that the touch stopped.
    SceneObject& good = Paper("Flat", {3, -1.75f, 0}, {});
    w.Frames(1);
    TouchTheLine();

    EXPECT_TRUE(Pieces().empty());
    EXPECT_NE(bad.Get<SpriteRenderer>(), nullptr);
    EXPECT_NE(good.Get<SpriteRenderer>(), nullptr);
    ASSERT_EQ(w.Errors().size(), 1u);
    EXPECT_NE(w.Errors()[0].find("'Bent'"), std::string::npos) << w.Errors()[0];
}

TEST_F(CutOnCollisionTest, APaperWithoutABodyStillLetsItsPieceFallFromRest) {
    Paper("Loose", {0, 0, 0}, {}, false);
    std::vector<std::string> warnings;
    int id = Log::AddListener([&](LogLevel level, const std::string& m) {
        if (level == LogLevel::Warning) warnings.push_back(m);
    });
    w.Frames(1);
    TouchTheLine();
    // The listener writes to a local list, so it has to go before the test returns.
    Log::RemoveListener(id);

    auto pieces = Pieces();
    ASSERT_EQ(pieces.size(), 1u);
    // The piece gets a body of its own although the paper has none to take a velocity from, and
    // that lack is a warning, not an error.
    Body* body = pieces[0]->Get<Body>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Velocity(), (Vec2{0, 0}));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("'Loose'"), std::string::npos) << warnings[0];
    EXPECT_TRUE(w.Errors().empty());
}

}  // namespace
}  // namespace cs
