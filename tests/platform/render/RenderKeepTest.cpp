// What the renderer keeps between frames (null device): a drawing that changed is taken again
// and the others are not, the draw order stays right through every kind of change, and what a
// frame hands a device after many frames of changes is exactly what a fresh renderer makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Camera.h"
#include "platform/render/DrawRecord.h"
#include "platform/render/Image.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer2D.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

// Runs a Renderer inside a small test world and checks what it reports about each frame. A test
// changes scene objects, lets Frames run, then reads LastFrame for the draw records and
// LastFrameChanges for what was taken again, dropped, reordered or emitted. Vertices are separate:
// BuiltFrameData writes them when asked, so a test that counts them calls it once beforehand to
// clear the backlog. The broader tests compare a renderer with a long history against an
// independent answer, either a full sort or a second renderer given the final scene. The main
// camera outlives each TestWorld, so a test that moves it has to put it back.
SpritePtr MakeSprite(Renderer& r, Vec2 pixels = {100, 100}) {
    Image img;
    img.width = img.height = 2;
    img.rgba.assign(16, 255);
    auto s = std::make_shared<Sprite>();
    s->texture = r.CreateTexture(img);
    s->pixelSize = pixels;
    return s;
}

// The cast back from void* adjusts nothing, so an owner must have been stored as a SceneObject
// pointer, as SubmissionsOutsideDrawShowInTheNextFrameOnly does. Names are read at the time of the
// call, so the objects must still be alive.
std::vector<std::string> Names(const std::vector<const void*>& owners) {
    std::vector<std::string> names;
    for (const void* o : owners) names.push_back(static_cast<const SceneObject*>(o)->Name());
    return names;
}

// Keeps the record order, which is the draw order, and leaves out mask records so that tests
// compare visible drawings only. It reads the last drawn frame, so changes made since then do not
// show.
std::vector<std::string> DrawnNames(const Renderer& r) {
    std::vector<const void*> owners;
    for (const auto& rec : r.LastFrame())
        if (rec.kind != DrawRecord::Mask) owners.push_back(rec.owner);
    return Names(owners);
}

// Every vertex a device would draw, in draw order, as comparable numbers.
using Corner = std::tuple<float, float, float, float, int, int, int, int>;
// Follows the indices instead of comparing the vertex array itself, so two frames are equal when
// they draw the same corners in the same order, wherever each renderer stored them. The at() call
// throws on an index past the end of the vertices, which makes a stale index fail the test.
std::vector<Corner> Triangles(const FrameData& d) {
    std::vector<Corner> out;
    for (uint32_t i : d.indices) {
        const FrameVertex& v = d.vertices.at(i);
        out.emplace_back(v.x, v.y, v.u, v.v, v.r, v.g, v.b, v.a);
    }
    return out;
}

// One change to the middle sprite and the work it may cost. A change that alters a corner's
// position, uv or colour rewrites the quad's 4 vertices; one that only alters order, mask or
// material rewrites none.
struct ChangeCase {
    const char* what;
    // The renderer is passed along because some changes need it to create a texture or a material.
    std::function<void(SpriteRenderer&, Renderer&)> change;
    bool reorders;  // the draw order is to be found again
    int vertices;   // vertices written for the change
};

class KeptDrawing : public ::testing::TestWithParam<ChangeCase> {};

// Three still sprites; one changes: only it is taken again, and only what it changed.
TEST_P(KeptDrawing, OnlyTheChangedSpriteIsTakenAgain) {
    TestWorld w;
    Renderer& r = *Renderer::Of(w.engine());
    SpriteRenderer* b = nullptr;
    // All three sprites share position and default sorting, so creation order alone separates
    // them, and a change of layer, order or depth on b has to trigger a new sort.
    for (const char* name : {"a", "b", "c"}) {
        auto& sr = w.Create(name).Add<SpriteRenderer>(MakeSprite(r));
        sr.GetTransform().SetPosition({0, 0, 0});
        if (std::string(name) == "b") b = &sr;
    }
    w.Frames(2);
    // Without this call the vertices of all three sprites would still be waiting, and the count
    // after the change would include them as well as b's.
    r.BuiltFrameData();  // everything written once
    GetParam().change(*b, r);
    w.Frames(1);
    const auto& changes = r.LastFrameChanges();
    EXPECT_EQ(Names(changes.changed), std::vector<std::string>{"b"}) << GetParam().what;
    EXPECT_EQ(changes.reordered, GetParam().reorders) << GetParam().what;
    EXPECT_EQ(changes.dropped, 0) << GetParam().what;
    EXPECT_EQ(changes.emitted, 0) << "the null device writes no vertex unless asked";
    // The count is read again after this call because emitted rises only when the vertices are
    // really written: it was 0 just above and is now 4 or 0, depending on the case.
    r.BuiltFrameData();
    EXPECT_EQ(r.LastFrameChanges().emitted, GetParam().vertices) << GetParam().what;
}

// Cases are named by index because gtest allows only letters, digits and underscores in parameter
// names, and the descriptions contain spaces. The description appears in the failure messages
// instead.
INSTANTIATE_TEST_SUITE_P(
    Renderer, KeptDrawing,
    ::testing::Values(
        ChangeCase{"moved",
                   [](SpriteRenderer& s, Renderer&) {
                       s.GetTransform().SetPosition({1, 0, 0});
                   },
                   false, 4},
        ChangeCase{"turned",
                   [](SpriteRenderer& s, Renderer&) { s.GetTransform().SetLocalRotation(30); },
                   false, 4},
        ChangeCase{"recoloured",
                   [](SpriteRenderer& s, Renderer&) {
                       s.SetColor({1, 0, 0, 1});
                   },
                   false, 4},
        ChangeCase{"another picture",
                   [](SpriteRenderer& s, Renderer& r) {
                       s.SetSprite(MakeSprite(r, {50, 50}));
                   },
                   false, 4},
        ChangeCase{"a copy of its sprite with other uvs",
                   [](SpriteRenderer& s, Renderer&) {
                       // The copy shares the texture and size of the old sprite, so only the uv
                       // rectangle differs. A check that looked at the texture alone would miss
                       // this change.
                       auto copy = std::make_shared<Sprite>(*s.GetSprite());
                       copy->uv = {0, 0, 0.5f, 0.5f};
                       s.SetSprite(copy);
                   },
                   false, 4},
        ChangeCase{"flipped", [](SpriteRenderer& s, Renderer&) { s.SetFlipX(true); }, false, 4},
        ChangeCase{"re-ordered", [](SpriteRenderer& s, Renderer&) { s.SetSortingOrder(5); }, true,
                   0},
        ChangeCase{"another layer", [](SpriteRenderer& s, Renderer&) { s.SetSortingLayer(-1); },
                   true, 0},
        ChangeCase{"farther",
                   [](SpriteRenderer& s, Renderer&) {
                       // Depth decides the place in the order but is not part of the written
                       // vertices, hence a reorder with 0 vertices. The sideways move in the first
                       // case is the reverse: 4 vertices and no reorder.
                       s.GetTransform().SetPosition({0, 0, 2});
                   },
                   true, 0},
        ChangeCase{"masked",
                   [](SpriteRenderer& s, Renderer&) {
                       s.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
                   },
                   false, 0},
        ChangeCase{"another material",
                   [](SpriteRenderer& s, Renderer& r) {
                       // The material belongs to how a batch is drawn, not to its corners, so the
                       // sprite is taken again without rewriting a vertex.
                       s.SetMaterial(r.CreateMaterial("Sprites/Default"));
                   },
                   false, 0}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(Renderer, StillFramesChangeNothingAndHiddenOrRemovedDrawingsGo) {
    TestWorld w;
    Renderer& r = *Renderer::Of(w.engine());
    auto sprite = MakeSprite(r);
    auto& a = w.Create("a").Add<SpriteRenderer>(sprite);
    w.Create("b").Add<SpriteRenderer>(sprite);
    auto& c = w.Create("c").Add<SpriteRenderer>(sprite);
    w.Frames(1);
    EXPECT_EQ(Names(r.LastFrameChanges().changed), (std::vector<std::string>{"a", "b", "c"}));
    for (int i = 0; i < 3; ++i) {
        w.Frames(1);
        EXPECT_TRUE(r.LastFrameChanges().changed.empty());
        EXPECT_FALSE(r.LastFrameChanges().reordered);
        EXPECT_EQ(r.LastFrameChanges().dropped, 0);
    }

    // Two ways to vanish are tried side by side because they differ on return: a disabled renderer
    // loses its place among equals, while one with zero alpha keeps it.
    a.SetEnabled(false);
    c.SetAlpha(0);  // hidden: it submits nothing
    EXPECT_EQ(DrawnNames(r), (std::vector<std::string>{"a", "b", "c"}))
        << "the last frame is the one drawn, until the next";
    w.Frames(1);
    EXPECT_EQ(r.LastFrameChanges().dropped, 2);
    EXPECT_TRUE(r.LastFrameChanges().reordered);
    EXPECT_EQ(DrawnNames(r), std::vector<std::string>{"b"});

    // Back again: drawn although nothing about them changed while they were away.
    a.SetEnabled(true);
    c.SetAlpha(1);
    w.Frames(1);
    // The changed list follows the draw order, so c comes before a even though a was created
    // first. b stayed visible and is absent.
    EXPECT_EQ(Names(r.LastFrameChanges().changed), (std::vector<std::string>{"c", "a"}));
    EXPECT_EQ(DrawnNames(r), (std::vector<std::string>{"b", "c", "a"}))
        << "the hidden one kept its place, the re-enabled one comes last among equals";
}

// The parent has no renderer of its own, so it is never listed; the move must reach the renderers
// through two levels of children, and "other", outside the family, must stay untouched.
TEST(Renderer, AParentsMoveTakesItsChildrenAgain) {
    TestWorld w;
    Renderer& r = *Renderer::Of(w.engine());
    auto sprite = MakeSprite(r);
    auto& parent = w.Create("parent");
    auto& child = w.Create("child", &parent);
    child.Add<SpriteRenderer>(sprite);
    w.Create("grandchild", &child).Add<SpriteRenderer>(sprite);
    w.Create("other").Add<SpriteRenderer>(sprite);
    w.Frames(2);
    parent.GetTransform().SetLocalScale({2, 2, 1});
    w.Frames(1);
    EXPECT_EQ(Names(r.LastFrameChanges().changed),
              (std::vector<std::string>{"child", "grandchild"}));
    parent.GetTransform().SetPosition({0, 0, 3});  // depth only: a new place in the order
    w.Frames(1);
    EXPECT_EQ(Names(r.LastFrameChanges().changed),
              (std::vector<std::string>{"child", "grandchild"}));
    // The flag says that the order was worked out again, not that it came out different: creation
    // order already gave child, grandchild, other, and being farther away puts the first two in
    // front again.
    EXPECT_TRUE(r.LastFrameChanges().reordered);
    EXPECT_EQ(DrawnNames(r), (std::vector<std::string>{"child", "grandchild", "other"}));
}

TEST(Renderer, SubmissionsOutsideDrawShowInTheNextFrameOnly) {
    TestWorld w;
    Renderer& r = *Renderer::Of(w.engine());
    auto& s = w.Create("sprite").Add<SpriteRenderer>(MakeSprite(r));
    // Puts the sprite below the direct quad, which keeps its default sorting, so the expected
    // order does not depend on which of them was submitted first.
    s.SetSortingOrder(-5);
    DrawParams p;
    p.owner = &w.Create("direct");
    // Submitted between frames, the quad waits for the next frame and is drawn in that one alone.
    // Nothing submits it again, so the frame after counts it as dropped.
    r.SubmitQuad(p, {}, {0, 0, 1, 1});
    EXPECT_TRUE(r.LastFrame().empty()) << "not drawn yet";
    w.Frames(1);
    EXPECT_EQ(DrawnNames(r), (std::vector<std::string>{"sprite", "direct"}));
    w.Frames(1);
    EXPECT_EQ(DrawnNames(r), std::vector<std::string>{"sprite"});
    EXPECT_EQ(r.LastFrameChanges().dropped, 1);
}

// Forty sprites, thirty frames of changes to sorting, depth, new sprites and removals: each
// frame's order is the full sort of (layer, order, farther first, creation).
TEST(Renderer, TheDrawOrderStaysRightThroughChanges) {
    TestWorld w;
    Renderer& r = *Renderer::Of(w.engine());
    auto sprite = MakeSprite(r);
    struct Entry {
        std::string name;
        SpriteRenderer* sr;
        // Creation number, the last part of the sort key. It is unique, so the expected order has
        // no ties.
        int created;
    };
    std::vector<Entry> live;
    int made = 0;
    auto add = [&](int layer, int order) {
        std::string name = "s" + std::to_string(made);
        auto& sr = w.Create(name).Add<SpriteRenderer>(sprite);
        sr.SetSortingLayer(layer);
        sr.SetSortingOrder(order);
        live.push_back({name, &sr, made++});
    };
    // Forty sprites over 3 layers and 4 orders fill 12 combinations with 3 or 4 sprites each, so
    // depth and creation order have ties to settle from the first frame.
    for (int i = 0; i < 40; ++i) add(i % 3, i % 4);
    unsigned seed = 12345;
    // A fixed seed makes a failing frame repeatable. The result comes from the upper bits because
    // the low bits of such a generator repeat after short cycles. n must not be 0; live keeps 40
    // entries, since each removal is followed by an add.
    auto next = [&](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    for (int frame = 0; frame < 30; ++frame) {
        for (int k = 0; k < 4; ++k) {
            Entry& e = live[next(static_cast<unsigned>(live.size()))];
            switch (next(5)) {
                case 0:
                    e.sr->SetSortingOrder(static_cast<int>(next(4)));
                    break;
                case 1:
                    e.sr->SetSortingLayer(static_cast<int>(next(3)));
                    break;
                case 2:
                    e.sr->GetTransform().SetPosition({0, 0, static_cast<float>(next(3))});
                    break;
                case 3:
                    // Half alpha, not zero: a sprite with zero alpha submits nothing and would be
                    // missing from the drawn names while still in the expected list.
                    e.sr->SetColor({1, 1, 1, 0.5f});
                    break;  // no new place
                case 4: {
                    // The entry is searched for by its pointer because erase needs an iterator.
                    // After the erase, e no longer refers to the destroyed sprite's entry, so
                    // nothing in this case may use it again.
                    auto it = std::find_if(live.begin(), live.end(),
                                           [&](const Entry& x) { return x.sr == e.sr; });
                    w.engine().Destroy(&it->sr->Object());
                    live.erase(it);
                    add(static_cast<int>(next(3)), static_cast<int>(next(4)));
                    break;
                }
            }
        }
        w.Frames(1);
        std::vector<Entry> expected = live;
        // The expected order is computed from the sprites' own getters, independent of the
        // renderer. Negating z puts the farther sprite first: z = 2 gives -2, which sorts before
        // 0.
        std::sort(expected.begin(), expected.end(), [](const Entry& a, const Entry& b) {
            auto key = [](const Entry& e) {
                return std::make_tuple(e.sr->SortingLayer(), e.sr->SortingOrder(),
                                       -e.sr->GetTransform().Position().z, e.created);
            };
            return key(a) < key(b);
        });
        std::vector<std::string> names;
        for (const Entry& e : expected) names.push_back(e.name);
        ASSERT_EQ(DrawnNames(r), names) << "frame " << frame;
    }
}

// The picture a scene ends with after frames of moves, recolours, removals, new drawings, a
// mesh that changes its size, a mask and a camera move is the one a fresh renderer makes.
struct Look {
    const char* name;
    Vec3 at;
    Color color;
    // Also selects the mask setting in BuildScene: above 0 the sprite shows only inside the mask,
    // otherwise it ignores it.
    int order;
};

void BuildScene(TestWorld& w, const std::vector<Look>& looks, const SpritePtr& sprite) {
    for (const Look& l : looks) {
        auto& o = w.Create(l.name);
        o.GetTransform().SetPosition(l.at);
        auto& sr = o.Add<SpriteRenderer>(sprite);
        sr.SetColor(l.color);
        sr.SetSortingOrder(l.order);
        sr.SetMaskInteraction(l.order > 0 ? MaskInteraction::VisibleInsideMask
                                          : MaskInteraction::None);
    }
}

// Builds a polygon on the unit circle as a fan around corner 0, giving corners - 2 triangles. Five
// corners give (0,1,2), (0,2,3), (0,3,4), so 9 indices; fewer than three give none. The vectors
// are refilled directly with no setter called, so the renderer has to notice the new contents by
// itself.
void SetMesh(MeshRenderer2D& m, int corners) {
    m.vertices.clear();
    m.indices.clear();
    for (int i = 0; i < corners; ++i) {
        float t = 6.2831853f * static_cast<float>(i) / static_cast<float>(corners);
        m.vertices.push_back({{std::cos(t), std::sin(t)}, {0.5f, 0.5f}});
    }
    for (int i = 1; i + 1 < corners; ++i) {
        m.indices.push_back(0);
        m.indices.push_back(static_cast<uint16_t>(i));
        m.indices.push_back(static_cast<uint16_t>(i + 1));
    }
}

TEST(Renderer, AfterManyFramesTheFrameDataEqualsAFreshRenderers) {
    const std::vector<Look> start = {{"a", {-1, 0, 0}, {1, 1, 1, 1}, 0},
                                     {"b", {0, 1, 0}, {1, 0, 0, 1}, 1},
                                     {"c", {1, 0, 0}, {0, 1, 0, 1}, 0},
                                     {"d", {0, -1, 0}, {0, 0, 1, 1}, 2}};
    // The state the edits below must arrive at: a moved, b recoloured and raised to order 3, c
    // gone, d farther away, e new. The four orders are all different, so it does not matter that e
    // is created last in one world and before the mesh in the other.
    const std::vector<Look> end = {{"a", {-1, 2, 0}, {1, 1, 1, 1}, 0},
                                   {"b", {0, 1, 0}, {1, 1, 0, 0.5f}, 3},
                                   {"d", {0, -1, 1}, {0, 0, 1, 1}, 2},
                                   {"e", {2, 2, 0}, {1, 0, 1, 1}, 1}};

    const Vec3 cameraAt = Camera::Main().Position();
    // Copies, because the first world and its renderer are gone by the time the comparison runs.
    FrameData kept;
    std::vector<DrawRecord> keptRecords;
    {
        TestWorld w;
        Renderer& r = *Renderer::Of(w.engine());
        auto sprite = MakeSprite(r);
        BuildScene(w, start, sprite);
        w.Create("mask").Add<SpriteMask>(MakeSprite(r, {300, 300}));
        auto& mesh = w.Create("mesh").Add<MeshRenderer2D>();
        SetMesh(mesh, 4);
        auto find = [&](const char* n) { return w.engine().Find(n)->Get<SpriteRenderer>(); };
        w.Frames(1);
        r.BuiltFrameData();
        find("a")->GetTransform().SetPosition({-1, 2, 0});
        // Growing from 4 to 7 corners, and later shrinking to 5, changes how many vertices and
        // indices the mesh needs, so its old space cannot simply be overwritten in place.
        SetMesh(mesh, 7);
        w.Frames(1);
        r.BuiltFrameData();
        find("b")->SetColor({1, 1, 0, 0.5f});
        find("b")->SetSortingOrder(3);
        w.engine().Destroy(w.engine().Find("c"));
        // No vertices are requested after this frame, so the recolour and the removal are still
        // pending when the camera moves and e appears. The next BuiltFrameData must catch up on
        // two frames of changes at once.
        w.Frames(1);
        // Written positions are relative to the camera, so this move affects every drawing,
        // including those that did not change themselves.
        Camera::Main().SetPosition({0.5f, 0.25f, -10});
        BuildScene(w, {end[3]}, sprite);
        find("d")->GetTransform().SetPosition({0, -1, 1});
        w.Frames(1);
        r.BuiltFrameData();
        SetMesh(mesh, 5);
        w.Frames(1);
        r.BuiltFrameData();
        w.Frames(5);
        kept = r.BuiltFrameData();
        keptRecords = r.LastFrame();
        EXPECT_EQ(r.LastFrameChanges().emitted, 0) << "nothing changed in the last frames";
    }
    TestWorld w;
    Renderer& r = *Renderer::Of(w.engine());
    // The same camera place as in the first world; otherwise all corners would differ although the
    // scenes match.
    Camera::Main().SetPosition({0.5f, 0.25f, -10});
    auto sprite = MakeSprite(r);
    BuildScene(w, end, sprite);
    w.Create("mask").Add<SpriteMask>(MakeSprite(r, {300, 300}));
    SetMesh(w.Create("mesh").Add<MeshRenderer2D>(), 5);
    w.Frames(1);
    const FrameData& fresh = r.BuiltFrameData();

    // Corners are compared through the indices because the kept renderer may store its vertices in
    // another layout after all the removals and size changes.
    EXPECT_EQ(Triangles(kept), Triangles(fresh));
    ASSERT_EQ(kept.batches.size(), fresh.batches.size());
    for (size_t i = 0; i < kept.batches.size(); ++i) {
        EXPECT_EQ(kept.batches[i].firstIndex, fresh.batches[i].firstIndex) << i;
        EXPECT_EQ(kept.batches[i].indexCount, fresh.batches[i].indexCount) << i;
        EXPECT_EQ(kept.batches[i].mask, fresh.batches[i].mask) << i;
        EXPECT_EQ(kept.batches[i].isMask, fresh.batches[i].isMask) << i;
    }
    ASSERT_EQ(keptRecords.size(), r.LastFrame().size());
    // Owners are left out of the comparison, since the two worlds hold different objects at
    // different addresses.
    for (size_t i = 0; i < keptRecords.size(); ++i) {
        EXPECT_EQ(keptRecords[i].kind, r.LastFrame()[i].kind) << i;
        EXPECT_EQ(keptRecords[i].vertexCount, r.LastFrame()[i].vertexCount) << i;
        EXPECT_EQ(keptRecords[i].color, r.LastFrame()[i].color) << i;
    }
    Camera::Main().SetPosition(cameraAt);
}

// Thousands of drawings taken away leave no vertex behind: every index of the frame points
// at a vertex of a drawing still there.
TEST(Renderer, RemovedDrawingsLeaveNoVerticesBehind) {
    TestWorld w;
    Renderer& r = *Renderer::Of(w.engine());
    auto sprite = MakeSprite(r);
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 6000; ++i) {
        auto& o = w.Create("s" + std::to_string(i));
        // Sixty distinct x positions from 0 to 5.9 let a corner be traced back to its sprite's
        // column. Depth and sorting are equal, so the draw order is creation order.
        o.GetTransform().SetPosition({static_cast<float>(i % 60) * 0.1f, 0, 0});
        o.Add<SpriteRenderer>(sprite).SetColor({1, 1, 1, 1});
        objects.push_back(&o);
    }
    w.Frames(1);
    r.BuiltFrameData();
    for (int i = 0; i < 6000; ++i)
        if (i % 10 != 0) w.engine().Destroy(objects[i]);
    w.Frames(1);
    const FrameData& d = r.BuiltFrameData();
    // Every tenth sprite stays: 600 of 6000 remain and 5400 are dropped. Each remaining quad is
    // two triangles, so 6 indices.
    EXPECT_EQ(r.LastFrameChanges().dropped, 5400);
    EXPECT_EQ(d.indices.size(), 600u * 6);
    // The kept drawings' corners, drawn in order: sprite i sits at x = (i % 60) * 0.1.
    std::vector<Corner> corners = Triangles(d);
    ASSERT_EQ(corners.size(), 600u * 6);
    for (size_t k = 0; k < 600; ++k) {
        // The k-th drawing left is sprite 10k. For k = 7 that is sprite 70, with 70 % 60 = 10 and
        // x = 1.0.
        float x = static_cast<float>((k * 10) % 60) * 0.1f;
        const float halfW = Camera::Main().HalfWidth();
        // The left edge lies half a unit from the centre, as 100 pixels make one unit. It is then
        // taken relative to the camera and divided by half the view width, the form in which
        // vertices are written; for k = 7 that is (0.5 - camera x) / halfW.
        float left = (x - 0.5f - Camera::Main().Position().x) / halfW;
        EXPECT_FLOAT_EQ(std::get<0>(corners[k * 6]), left) << k;
    }
}

}  // namespace
}  // namespace cs
