// Sprite renderers are asked to draw only after something they draw from changed. Every kind of
// change must reach the next frame: after it, the frame the renderer kept is the frame a fresh
// renderer makes of the same drawings, and it differs from the frame before the change. A frame
// with nothing changed asks no sprite renderer at all.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/render/DrawRecord.h"
#include "platform/render/Image.h"
#include "platform/render/Material.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "testworld/TestWorld.h"

namespace cs {
namespace {

// Applies one change at a time to a small scene and checks both what the next frame shows and how
// many sprite renderers were asked for it. A frame is flattened into a plain value, so the frame
// before the change, the one after it, a later idle one and one made by a fresh renderer can be
// compared with ==. The table supplies the change and the expected count, and the parameterised
// test runs the same sequence for each row. The comparison with the fresh renderer has to come
// last, because it takes the drawables away from the scene's own renderer.
SpritePtr MakeSprite(Renderer& r, Vec2 pixels) {
    Image img;
    img.width = img.height = 2;
    img.rgba.assign(16, 255);
    auto s = std::make_shared<Sprite>();
    s->texture = r.CreateTexture(img);
    s->pixelSize = pixels;
    return s;
}

// Everything of a frame that reaches the screen: each drawing's state in draw order, then every
// corner a device would draw, in draw order.
using Drawing = std::tuple<const void*, const Texture*, const Material*, int, int, float,
                           MaskInteraction, int, float, float, float, float, int>;
using Corner = std::tuple<float, float, float, float, int, int, int, int>;
// Equality is exact, floats included, with no tolerance: a kept drawing must hold the very numbers
// a new one would get. Owners, textures and materials are compared by address.
struct Shown {
    std::vector<Drawing> drawings;
    std::vector<Corner> corners;
    bool operator==(const Shown&) const = default;
};

Shown Show(const Renderer& r) {
    Shown s;
    for (const DrawRecord& d : r.LastFrame())
        s.drawings.emplace_back(d.owner, d.texture, d.material, d.sortingLayer, d.sortingOrder,
                                d.depth, d.mask, d.maskGroup, d.color.r, d.color.g, d.color.b,
                                d.color.a, d.vertexCount);
    const FrameData& data = r.BuiltFrameData();
    // Follows the indices instead of comparing the vertex array itself, so two frames that store
    // the same corners at different places still compare equal. at() throws on an index past the
    // vertices rather than reading beyond them.
    for (uint32_t i : data.indices) {
        const FrameVertex& v = data.vertices.at(i);
        s.corners.emplace_back(v.x, v.y, v.u, v.v, v.r, v.g, v.b, v.a);
    }
    return s;
}

// A parent without a picture over "target" (sprite) over "below" (sprite), and a "bystander"
// sprite beside them. Their sorting orders differ, so the draw order does not depend on when
// they were added.
struct MarkScene {
    // Members are initialised in the order they are declared, and each one here uses earlier ones:
    // the renderer comes from the world, the picture from the renderer, and the children from
    // their parents. Reordering them would use references before they are set.
    TestWorld w;
    Renderer& r = *Renderer::Of(w.engine());
    SpritePtr picture = MakeSprite(r, {100, 100});
    SceneObject& parent = w.Create("parent");
    SceneObject& elsewhere = w.Create("elsewhere");
    SpriteRenderer& target = w.Create("target", &parent).Add<SpriteRenderer>(picture);
    // A child of target, so whatever moves target or parent moves this sprite too; that is why the
    // transform cases expect two renderers to be asked.
    SpriteRenderer& below = w.Create("below", &target.Object()).Add<SpriteRenderer>(picture);
    SpriteRenderer& bystander = w.Create("bystander").Add<SpriteRenderer>(picture);

    MarkScene() {
        elsewhere.GetTransform().SetPosition({2, -1, 0});
        target.GetTransform().SetLocalPosition({0.5f, 0.25f, 0});
        target.SetSortingOrder(1);
        // Starts out masked, so the case that shows it outside the mask is a change from one
        // masked state to the other.
        target.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
        below.GetTransform().SetLocalPosition({0, 1, 0});
        below.SetSortingOrder(2);
        bystander.GetTransform().SetPosition({-1, -1, 0});
    }

    // What a renderer that never saw the scene draws of it: the drawings still there are moved
    // over to one (and stay there).
    Shown FreshlyDrawn() {
        auto fresh = MakeNullRenderer();
        for (const char* name : {"target", "below", "bystander"}) {
            // A destroyed object is not found, and a disabled or inactive one is no longer a
            // drawable of r; both are left out here just as they must be missing from the kept
            // frame.
            SceneObject* o = w.engine().Find(name);
            SpriteRenderer* s = o ? o->Get<SpriteRenderer>() : nullptr;
            if (s && r.HasDrawable(s)) fresh->AddDrawable(s);
        }
        fresh->BuildFrame(nullptr);
        return Show(*fresh);
    }
};

// A count of 1 means target alone, 2 means target and below, and 0 is for removals, where the
// remaining drawings are kept without asking their renderers.
struct MarkCase {
    const char* what;
    std::function<void(MarkScene&)> change;
    int asked;  // sprite renderers asked to draw in the frame after the change
};

class MarkedChange : public ::testing::TestWithParam<MarkCase> {};

TEST_P(MarkedChange, ReachesTheNextFrameAndOnlyItsDrawingsAreAsked) {
    const MarkCase& c = GetParam();
    MarkScene s;
    // Lets the newly built scene settle, so that the idle frame after the snapshot has nothing
    // left to ask.
    s.w.Frames(2);
    const Shown before = Show(s.r);
    s.w.Frames(1);
    EXPECT_EQ(s.r.LastFrameChanges().asked, 0) << "a frame with nothing changed asks no one";

    // A change may run frames of its own to set up its case; the count below covers just the frame
    // that follows it.
    c.change(s);
    s.w.Frames(1);
    EXPECT_EQ(s.r.LastFrameChanges().asked, c.asked) << c.what;
    const Shown after = Show(s.r);
    // Guards the table itself: a change that altered nothing visible would pass the remaining
    // comparisons without proving anything.
    EXPECT_NE(after, before) << c.what << ": the change does not show";

    s.w.Frames(1);
    EXPECT_EQ(s.r.LastFrameChanges().asked, 0) << c.what << ": asked again with no change";
    // The idle frame is put together from kept drawings and must equal the one just drawn.
    EXPECT_EQ(Show(s.r), after) << c.what;
    EXPECT_EQ(after, s.FreshlyDrawn()) << c.what << ": the kept frame is not the scene";
}

// Uses a stock sprite shader, so the new material need not look different; the snapshot still
// differs because it holds the material's address.
MaterialPtr OtherMaterial(MarkScene& s) {
    static MaterialPtr kept;  // alive until the frame is drawn
    kept = s.r.CreateMaterial("Sprites/Default");
    return kept;
}

INSTANTIATE_TEST_SUITE_P(
    Renderer, MarkedChange,
    ::testing::Values(
        MarkCase{"recoloured",
                 [](MarkScene& s) {
                     s.target.SetColor({1, 0, 0, 1});
                 },
                 1},
        MarkCase{"faded", [](MarkScene& s) { s.target.SetAlpha(0.5f); }, 1},
        MarkCase{"hidden by its alpha", [](MarkScene& s) { s.target.SetAlpha(0); }, 1},
        MarkCase{"another picture",
                 [](MarkScene& s) {
                     s.target.SetSprite(MakeSprite(s.r, {50, 80}));
                 },
                 1},
        MarkCase{"a copy of its picture with other uvs",
                 [](MarkScene& s) {
                     // The copy keeps the same texture and pixel size, so the difference can show
                     // only in the corners' texture coordinates.
                     auto copy = std::make_shared<Sprite>(*s.target.GetSprite());
                     copy->uv = {0, 0, 0.5f, 0.5f};
                     s.target.SetSprite(copy);
                 },
                 1},
        MarkCase{"no picture", [](MarkScene& s) { s.target.SetSprite(nullptr); }, 1},
        MarkCase{"flipped across", [](MarkScene& s) { s.target.SetFlipX(true); }, 1},
        MarkCase{"flipped over", [](MarkScene& s) { s.target.SetFlipY(true); }, 1},
        MarkCase{"re-ordered", [](MarkScene& s) { s.target.SetSortingOrder(-1); }, 1},
        MarkCase{"another layer", [](MarkScene& s) { s.target.SetSortingLayer(3); }, 1},
        MarkCase{
            "shown outside the mask",
            [](MarkScene& s) { s.target.SetMaskInteraction(MaskInteraction::VisibleOutsideMask); },
            1},
        MarkCase{"another mask group", [](MarkScene& s) { s.target.SetMaskGroup(2); }, 1},
        MarkCase{"another material", [](MarkScene& s) { s.target.SetMaterial(OtherMaterial(s)); },
                 1},
        MarkCase{"moved",
                 [](MarkScene& s) {
                     s.target.GetTransform().SetLocalPosition({1, 1, 0});
                 },
                 2},
        MarkCase{"its parent moved",
                 [](MarkScene& s) {
                     // parent has no renderer of its own; the change has to travel down to target
                     // and on to below.
                     s.parent.GetTransform().SetPosition({0, -2, 0});
                 },
                 2},
        MarkCase{"its parent turned",
                 [](MarkScene& s) { s.parent.GetTransform().SetLocalRotation(40); }, 2},
        MarkCase{"its parent scaled",
                 [](MarkScene& s) {
                     s.parent.GetTransform().SetLocalScale({2, 0.5f, 1});
                 },
                 2},
        MarkCase{"its parent farther",
                 [](MarkScene& s) {
                     // Moves along z alone, which the snapshot catches through each drawing's
                     // depth.
                     s.parent.GetTransform().SetPosition({0, 0, 4});
                 },
                 2},
        MarkCase{"given another parent where it stays",
                 [](MarkScene& s) {
                     // Scaling elsewhere and running a frame while it has no children gets that
                     // change out of the way, so it does not mix with the re-parenting.
                     s.elsewhere.GetTransform().SetLocalScale({3, 3, 1});
                     s.w.Frames(1);
                     s.target.GetTransform().SetParent(&s.elsewhere.GetTransform(), true);
                     // Keeping its world place leaves target looking the same after the
                     // re-parenting; turning the new parent makes the new link visible.
                     s.elsewhere.GetTransform().SetLocalRotation(90);
                 },
                 2},
        MarkCase{"given another parent, keeping its local place",
                 [](MarkScene& s) {
                     // The local (0.5, 0.25) now counts from elsewhere at (2, -1), so target lands
                     // at (2.5, -0.75), and below follows it.
                     s.target.GetTransform().SetParent(&s.elsewhere.GetTransform(), false);
                 },
                 2},
        MarkCase{"disabled", [](MarkScene& s) { s.target.SetEnabled(false); }, 0},
        MarkCase{"its object made inactive",
                 [](MarkScene& s) { s.target.Object().SetActive(false); }, 0},
        MarkCase{"its object destroyed",
                 [](MarkScene& s) { s.w.engine().Destroy(&s.target.Object()); }, 0},
        MarkCase{"the bystander destroyed",
                 [](MarkScene& s) { s.w.engine().Destroy(&s.bystander.Object()); }, 0},
        MarkCase{"enabled again after a frame away",
                 [](MarkScene& s) {
                     s.target.SetEnabled(false);
                     s.w.Frames(1);
                     // Moved while switched off: the new place must not be lost when target comes
                     // back. below stayed in the picture meanwhile and is asked as well, since its
                     // parent moved.
                     s.target.GetTransform().SetLocalPosition({-1, 0, 0});
                     s.target.SetEnabled(true);
                 },
                 2},
        MarkCase{"recoloured and back, then moved",
                 [](MarkScene& s) {
                     s.target.SetColor({0, 0, 1, 1});
                     // The colour ends where it began, yet target still counts as asked: a mark is
                     // not taken back when the old value returns. The visible difference comes
                     // from moving below, the second one asked.
                     s.target.SetColor({1, 1, 1, 1});
                     s.below.GetTransform().SetLocalPosition({0, -1, 0});
                 },
                 2}),
    [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace cs
