// The line cut: a sprite card 2 x 1 units with a box collider of the same size is split by
// lines of every kind. Whatever the line, the two sides add up to the card, no point leaves
// the card or its texture, and a cut that cannot be made leaves the card exactly as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/cutting/CutGeometry.h"
#include "platform/cutting/LineCut.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/render/MeshRenderer2D.h"
#include "platform/render/SpriteRenderer.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

constexpr float kCardArea = 2.0f;  // the card is 2 x 1 local units
constexpr float kTolerance = 1e-4f;

SpritePtr CardSprite() {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "card.svg";
    sprite->pixelSize = {200, 100};  // 2 x 1 units at 100 pixels a unit, pivot in the middle
    return sprite;
}

// Puts collider points into mesh vertices, with empty texture coordinates, so that colliders and
// meshes are measured by the same OutlineArea.
float PolygonArea(const std::vector<Vec2>& points) {
    std::vector<MeshVertex> outline;
    for (Vec2 p : points) outline.push_back({p, {}});
    return OutlineArea(outline);
}

// In local units, so the object's scale and the collider's offset do not enter into it. Box
// colliders are not counted, and an object without polygons gives 0.
float ColliderArea(const SceneObject& object) {
    float area = 0;
    for (auto* polygon : object.GetAll<PolygonCollider>()) area += PolygonArea(polygon->Points());
    return area;
}

// Treats the vertices as an outline in order, not as loose triangles. An object still drawn by its
// sprite has no mesh and gives 0.
float MeshArea(const SceneObject& object) {
    auto* mesh = object.Get<MeshRenderer2D>();
    return mesh ? OutlineArea(mesh->vertices) : 0;
}

// Every vertex stays on the card, and its texture coordinate is where the card's texture
// puts that point (u from left to right, v from bottom to top).
void ExpectTexturedLikeTheCard(const SceneObject& object) {
    // The ASSERT checks below leave only this helper; the calling test goes on with its next line.
    auto* mesh = object.Get<MeshRenderer2D>();
    ASSERT_NE(mesh, nullptr) << object.Name();
    ASSERT_GE(mesh->vertices.size(), 3u) << object.Name();
    // A fan over n outline points has n - 2 triangles of three indices each: four corners need 6.
    ASSERT_EQ(mesh->indices.size(), (mesh->vertices.size() - 2) * 3) << object.Name();
    for (const MeshVertex& v : mesh->vertices) {
        ASSERT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y)) << object.Name();
        EXPECT_GE(v.uv.x, -kTolerance);
        EXPECT_LE(v.uv.x, 1 + kTolerance);
        EXPECT_GE(v.uv.y, -kTolerance);
        EXPECT_LE(v.uv.y, 1 + kTolerance);
        // x runs from -1 to 1 over the card, so x = 0.5 must have u = 0.75.
        EXPECT_NEAR(v.uv.x, (v.position.x + 1) / 2, kTolerance) << object.Name();
        // y runs from -0.5 to 0.5, so y = 0.2 must have v = 0.7.
        EXPECT_NEAR(v.uv.y, v.position.y + 0.5f, kTolerance) << object.Name();
    }
}

class LineCutTest : public ::testing::Test {
protected:
    TestWorld w;
    // Both pointers refer to things owned by w. After a successful cut, sprite is valid only until
    // the end of that frame, when the replaced renderer is destroyed.
    SceneObject* card = nullptr;
    SpriteRenderer* sprite = nullptr;

    void SetUp() override {
        card = &w.Create("Card");
        sprite = &card->Add<SpriteRenderer>(CardSprite());
        // Order, layer and colour get particular values, with three different colour channels, so
        // that a value dropped or swapped on the way to the mesh shows.
        sprite->SetSortingOrder(7);
        sprite->SetSortingLayer(2);
        sprite->SetColor({1, 0.5f, 0.25f, 1});
        card->Add<BoxCollider>().SetSize({2, 1});
    }
};

struct LineCase {
    const char* name;
    Vec2 start, end;  // local units of the card (it sits at the origin unmoved)
    // When false, the expected outcome is NotCut and firstArea is not looked at.
    bool cuts;
    // This is the side the original object keeps.
    float firstArea;  // below the line
};

// The two points only fix an endless line. Level at y = 0.2, the part below is 2 x 0.7 = 1.4; the
// slanted line y = x - 0.5 leaves the triangle (0, -0.5), (1, -0.5), (1, 0.5), which is 0.5. A
// line that merely touches a corner or an edge leaves the whole card on one side, so nothing is
// cut.
const LineCase kLines[] = {
    // Vertical: the slope is 10 / 0.01, so "below" is the right half.
    {"vertical", {0, -5}, {0, 5}, true, 1.0f},
    {"horizontal", {-5, 0.2f}, {5, 0.2f}, true, 1.4f},
    {"slanted", {0, -0.5f}, {1, 0.5f}, true, 0.5f},
    {"corner to corner", {-1, -0.5f}, {1, 0.5f}, true, 1.0f},
    {"short segment still cuts the whole card", {-0.1f, 0}, {0.1f, 0}, true, 1.0f},
    {"misses the card", {-5, 3}, {5, 3}, false, 0},
    {"through one corner only", {0, 1.5f}, {1.5f, 0}, false, 0},
    {"along the top edge", {-3, 0.5f}, {3, 0.5f}, false, 0},
    {"along the bottom edge", {-3, -0.5f}, {3, -0.5f}, false, 0},
    {"one point twice is the level line through it", {0.3f, 0}, {0.3f, 0}, true, 1.0f},
};

TEST(LineCutTableTest, LinesOfEveryKindSplitTheCardIntoSidesThatAddUp) {
    for (const LineCase& c : kLines) {
        SCOPED_TRACE(c.name);
        // A new world for each row, so that object counts and logged errors do not carry over.
        TestWorld fresh;
        SceneObject& object = fresh.Create("Card");
        object.Add<SpriteRenderer>(CardSprite());
        object.Add<BoxCollider>().SetSize({2, 1});
        // Taken after the card is complete, so a piece made and then left behind by a refused cut
        // would raise the count.
        size_t before = fresh.engine().ObjectCount();

        LineCutResult result = LineCut(object, c.start, c.end);

        if (!c.cuts) {
            EXPECT_EQ(result.outcome, CutOutcome::NotCut);
            EXPECT_EQ(result.second, nullptr);
            EXPECT_EQ(fresh.engine().ObjectCount(), before);
            EXPECT_NE(object.Get<SpriteRenderer>(), nullptr);
            continue;
        }
        ASSERT_EQ(result.outcome, CutOutcome::Cut);
        // The first side is the original object itself, so references to the card held elsewhere
        // stay good.
        ASSERT_EQ(result.first, &object);
        ASSERT_NE(result.second, nullptr);
        // The sum alone would also pass with the two sides swapped; this pins down which one the
        // card keeps.
        EXPECT_NEAR(MeshArea(object), c.firstArea, kTolerance);
        EXPECT_NEAR(MeshArea(object) + MeshArea(*result.second), kCardArea, kTolerance);
        // The collider has the card's size and no offset here, so its share must equal the
        // picture's.
        EXPECT_NEAR(ColliderArea(object), c.firstArea, kTolerance);
        EXPECT_NEAR(ColliderArea(object) + ColliderArea(*result.second), kCardArea, kTolerance);
        ExpectTexturedLikeTheCard(object);
        ExpectTexturedLikeTheCard(*result.second);
        EXPECT_TRUE(fresh.Errors().empty());
    }
}

TEST_F(LineCutTest, TheCardKeepsSideOneAndThePieceCopiesItsPlaceAndLook) {
    SceneObject& shelf = w.Create("Shelf");
    // A moved and turned parent makes the card's world placement differ from its local one, so a
    // piece that copied local values would land in the wrong place.
    shelf.GetTransform().SetPosition({3, 1, 0});
    shelf.GetTransform().SetRotation(30);
    // False keeps the card's local values, so it moves along with the shelf.
    card->GetTransform().SetParent(&shelf.GetTransform(), false);
    card->GetTransform().SetLocalPosition({0.5f, -0.25f, 2});
    card->GetTransform().SetLocalScale({1.5f, 0.5f, 1});
    card->GetTransform().SetLocalRotation(15);
    card->SetTag("Paper");
    card->SetLayer(4);
    auto* box = card->Get<BoxCollider>();
    box->SetTrigger(true);
    box->SetOffset({0.25f, 0});
    auto material = std::make_shared<Material>(nullptr);
    sprite->SetMaterial(material);

    // LineCut takes world points, so the card's own line x = 0 is first carried through its
    // position, scale and rotation and those of the shelf.
    Vec2 top = card->GetTransform().TransformPoint({0, 5});
    Vec2 bottom = card->GetTransform().TransformPoint({0, -5});
    LineCutResult result = LineCut(*card, bottom, top);
    ASSERT_EQ(result.outcome, CutOutcome::Cut);
    SceneObject& piece = *result.second;

    EXPECT_EQ(piece.Name(), std::string("Card") + kPieceSuffix);
    EXPECT_EQ(piece.Tag(), "Paper");
    EXPECT_EQ(piece.Layer(), 4);
    // The piece is not put under the shelf, which is why its position and rotation are compared in
    // world terms.
    EXPECT_EQ(piece.Parent(), nullptr);
    Vec3 cardAt = card->GetTransform().Position();
    Vec3 pieceAt = piece.GetTransform().Position();
    EXPECT_NEAR(pieceAt.x, cardAt.x, kTolerance);
    EXPECT_NEAR(pieceAt.y, cardAt.y, kTolerance);
    EXPECT_NEAR(pieceAt.z, cardAt.z, kTolerance);
    EXPECT_NEAR(piece.GetTransform().Rotation(), card->GetTransform().Rotation(), kTolerance);
    // Local scales can be compared directly because the shelf is unscaled and the piece has no
    // parent.
    EXPECT_EQ(piece.GetTransform().LocalScale(), card->GetTransform().LocalScale());

    for (SceneObject* side : {card, &piece}) {
        SCOPED_TRACE(side->Name());
        auto* mesh = side->Get<MeshRenderer2D>();
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->SortingOrder(), 7);
        EXPECT_EQ(mesh->SortingLayer(), 2);
        EXPECT_EQ(mesh->GetColor(), (Color{1, 0.5f, 0.25f, 1}));
        // Compares shared pointers: both sides must use the very same material, not an equal copy.
        EXPECT_EQ(mesh->GetMaterial(), material);
        // No frame has passed since the cut, so Get must already skip components that are waiting
        // to be destroyed.
        EXPECT_EQ(side->Get<SpriteRenderer>(), nullptr);
        EXPECT_EQ(side->Get<BoxCollider>(), nullptr);
        auto polygons = side->GetAll<PolygonCollider>();
        // One box turns into exactly one polygon on each side, and the polygon takes over its
        // trigger flag and offset.
        ASSERT_EQ(polygons.size(), 1u);
        EXPECT_TRUE(polygons[0]->IsTrigger());
        EXPECT_EQ(polygons[0]->Offset(), (Vec2{0.25f, 0}));
        EXPECT_TRUE(polygons[0]->Enabled());
    }
    // The collider sits a quarter unit right, so its halves are not the picture's halves
    // (the card keeps the right, below the steep line).
    EXPECT_NEAR(ColliderArea(*card), 1.25f, kTolerance);
    // With its offset the box spans x from -0.75 to 1.25 at height 1, so the line x = 0 leaves
    // 1.25 to the right and 0.75 to the left.
    EXPECT_NEAR(ColliderArea(piece), 0.75f, kTolerance);

    w.Frames(1);  // the sprite renderer and the box collider are gone at the end of the frame
    EXPECT_TRUE(w.Errors().empty());
}

TEST_F(LineCutTest, AMeshLeftByACutIsCutAgain) {
    LineCutResult first = LineCut(*card, {-5, 0}, {5, 0});
    ASSERT_EQ(first.outcome, CutOutcome::Cut);
    // Lets the old sprite renderer and box collider go, so the second cut has only the mesh and
    // polygon of the first to work on.
    w.Frames(1);
    // The card keeps its bottom half; a slanted line cuts a corner off that half.
    LineCutResult second = LineCut(*card, {0, -0.5f}, {1, 0.5f});
    ASSERT_EQ(second.outcome, CutOutcome::Cut);
    // Below y = x - 0.5 lies a triangle of 0.5, but its tip above y = 0 went with the first cut:
    // 0.5 - 0.125 = 0.375. The other side gets the rest of the half, 1 - 0.375 = 0.625.
    EXPECT_NEAR(MeshArea(*card), 0.375f, kTolerance);
    EXPECT_NEAR(MeshArea(*second.second), 0.625f, kTolerance);
    EXPECT_NEAR(ColliderArea(*card), 0.375f, kTolerance);
    EXPECT_NEAR(ColliderArea(*second.second), 0.625f, kTolerance);
    ExpectTexturedLikeTheCard(*card);
    ExpectTexturedLikeTheCard(*second.second);
    // The same line again finds nothing left above it.
    EXPECT_EQ(LineCut(*card, {0, -0.5f}, {1, 0.5f}).outcome, CutOutcome::NotCut);
}

TEST_F(LineCutTest, ANonConvexColliderFailsTheCutAndLeavesTheCardWhole) {
    // A U: a level line through its arms crosses the outline four times.
    auto& u = card->Add<PolygonCollider>();
    // The arms rise from y = -0.2, so a line at y = 0.2 meets x = -1, -0.5, 0.5 and 1. The part
    // above it would be two separate blocks, which one outline cannot describe.
    std::vector<Vec2> outline{{-1, -0.5f},   {1, -0.5f},     {1, 0.5f},     {0.5f, 0.5f},
                              {0.5f, -0.2f}, {-0.5f, -0.2f}, {-0.5f, 0.5f}, {-1, 0.5f}};
    u.SetPoints(outline);
    size_t before = w.engine().ObjectCount();

    LineCutResult result = LineCut(*card, {-5, 0.2f}, {5, 0.2f});

    // Failed, unlike NotCut, comes with a logged error; a line that simply misses logs nothing.
    EXPECT_EQ(result.outcome, CutOutcome::Failed);
    EXPECT_EQ(result.second, nullptr);
    // The sprite and the box could both be cut by this line, so these checks show that a single
    // unsuitable collider holds back the whole cut and no half-changed card is left.
    EXPECT_EQ(card->Get<SpriteRenderer>(), sprite);
    EXPECT_TRUE(sprite->Enabled());
    EXPECT_EQ(card->Get<MeshRenderer2D>(), nullptr);
    ASSERT_EQ(card->GetAll<PolygonCollider>().size(), 1u);
    EXPECT_EQ(card->GetAll<PolygonCollider>()[0]->Points().size(), outline.size());
    EXPECT_TRUE(card->Get<BoxCollider>()->Enabled());
    EXPECT_EQ(w.engine().ObjectCount(), before);
    ASSERT_EQ(w.Errors().size(), 1u);
    EXPECT_NE(w.Errors()[0].find("'Card'"), std::string::npos) << w.Errors()[0];
    EXPECT_NE(w.Errors()[0].find("not convex"), std::string::npos) << w.Errors()[0];
}

TEST(LineCutTableTest, ObjectsThatCannotBeCutAreLoggedAndLeftAlone) {
    struct Fault {
        const char* name;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*spoil)(SceneObject& card, SpriteRenderer& sprite);
        const char* logged;
    };
    const Fault faults[] = {
        {"no sprite in the renderer", [](SceneObject&, SpriteRenderer& s) { s.SetSprite(nullptr); },
         "neither a sprite nor a mesh"},
        {"scaled to nothing",
         [](SceneObject& c, SpriteRenderer&) {
             // With no width, all local x values fall on one world x, so a world line cannot be
             // carried back into the card's own units.
             c.GetTransform().SetLocalScale({0, 1, 1});
         },
         "scaled to nothing"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        TestWorld fresh;
        SceneObject& object = fresh.Create("Card");
        auto& renderer = object.Add<SpriteRenderer>(CardSprite());
        object.Add<BoxCollider>().SetSize({2, 1});
        // Applied to a finished card, so the fault is the only thing that sets it apart from one
        // that can be cut.
        f.spoil(object, renderer);
        size_t before = fresh.engine().ObjectCount();

        // The same line cuts an unspoilt card into halves, so the failure comes from the object
        // and not from the line.
        EXPECT_EQ(LineCut(object, {0, -5}, {0, 5}).outcome, CutOutcome::Failed);
        EXPECT_EQ(object.Get<MeshRenderer2D>(), nullptr);
        EXPECT_TRUE(object.Get<BoxCollider>()->Enabled());
        EXPECT_EQ(fresh.engine().ObjectCount(), before);
        ASSERT_EQ(fresh.Errors().size(), 1u);
        EXPECT_NE(fresh.Errors()[0].find("'Card'"), std::string::npos) << fresh.Errors()[0];
        EXPECT_NE(fresh.Errors()[0].find(f.logged), std::string::npos) << fresh.Errors()[0];
    }

    // An object with nothing to draw at all.
    TestWorld w;
    SceneObject& bare = w.Create("Bare");
    // A collider alone does not make an object cuttable; there has to be a picture to split.
    bare.Add<BoxCollider>();
    EXPECT_EQ(LineCut(bare, {0, -5}, {0, 5}).outcome, CutOutcome::Failed);
    EXPECT_EQ(bare.Get<MeshRenderer2D>(), nullptr);
}

TEST(LineCutTableTest, DegenerateMeshesGiveNoCutAndNoBadNumbers) {
    struct Degenerate {
        const char* name;
        // Three or more vertices without any area count as a shape the line does not split,
        // NotCut; fewer than three are no shape at all, Failed.
        std::vector<MeshVertex> vertices;
        Vec2 start, end;
        CutOutcome outcome;
    };
    const Degenerate cases[] = {
        {"three points on one line",
         {{{-1, 0}, {0, 0}}, {{0, 0}, {0.5f, 0}}, {{1, 0}, {1, 0}}},
         {0, -5},
         {0, 5},
         CutOutcome::NotCut},
        {"one point three times",
         {{{0, 0}, {}}, {{0, 0}, {}}, {{0, 0}, {}}},
         {0, -5},
         {0, 5},
         CutOutcome::NotCut},
        {"two points", {{{0, 0}, {}}, {{1, 1}, {}}}, {0, -5}, {0, 5}, CutOutcome::Failed},
    };
    for (const Degenerate& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld fresh;
        SceneObject& object = fresh.Create("Scrap");
        auto& mesh = object.Add<MeshRenderer2D>();
        mesh.vertices = c.vertices;
        mesh.indices = FanTriangles(c.vertices.size());
        size_t before = fresh.engine().ObjectCount();

        EXPECT_EQ(LineCut(object, c.start, c.end).outcome, c.outcome);
        EXPECT_EQ(fresh.engine().ObjectCount(), before);
        // Since no case ends in a cut, the reference to the mesh is still good and its vertices
        // must all be there.
        ASSERT_EQ(mesh.vertices.size(), c.vertices.size());
        for (const MeshVertex& v : mesh.vertices)
            EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
        // NotCut is an ordinary result and stays silent; only Failed writes to the log, and just
        // once.
        EXPECT_EQ(fresh.Errors().size(), c.outcome == CutOutcome::Failed ? 1u : 0u);
    }
}

TEST(CutLineTest, TheLineIsTakenAsTheGameGivesIt) {
    struct LineOf {
        Vec2 p1, p2;
        // Slope and height at x = 0, as in y = a * x + b: (1, 3) to (3, 7) gives a = 4 / 2 = 2 and
        // b = 3 - 2 = 1.
        float a, b;
    };
    // In the vertical row the slope is 2 / 0.01 = 200, and b = 3 - 200 = -197 takes the line
    // through the midpoint (1, 3), not through either end. One point given twice has slope 0,
    // hence b = 5.
    const LineOf lines[] = {
        {{0, 0}, {2, 2}, 1, 0},           {{1, 3}, {3, 7}, 2, 1},
        {{1, 2}, {1, 4}, 200, -197},  // vertical: Δx taken as 0.01
        {{-4, 1.5f}, {9, 1.5f}, 0, 1.5f}, {{2, 5}, {2, 5}, 0, 5},
    };
    for (const LineOf& l : lines) {
        CutLine line = CutLine::Through(l.p1, l.p2);
        EXPECT_NEAR(line.a, l.a, 1e-3f) << l.p1.x << "," << l.p1.y;
        EXPECT_NEAR(line.b, l.b, 1e-3f) << l.p1.x << "," << l.p1.y;
    }
    // A point on the line is not below it.
    CutLine level = CutLine::Through({0, 1}, {1, 1});
    // The comparison is strict, so a point exactly on the line counts with the upper side; 0.001
    // lower is already below.
    EXPECT_FALSE(level.Below({5, 1}));
    EXPECT_TRUE(level.Below({5, 0.999f}));
}

}  // namespace
}  // namespace cs
