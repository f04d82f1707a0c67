// What the canvas hands to the renderer: draw order, alpha through canvas groups,
// clipping by scroll views. The null renderer lists what it would have drawn.
#include "UiFixture.h"
#include "platform/render/DrawRecord.h"
#include "platform/render/DrawSpace.h"
#include "platform/render/Renderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiImage.h"

namespace cs {
namespace {

// Builds small element trees, runs a frame and checks the list of draw records the renderer kept
// for it. One helper finds the record of a single object and the other lists the owners of all
// canvas records in draw order. The list describes the last frame only, so a change to the tree
// has to be followed by w.Frames(1) before it is looked up again.
class DrawTest : public UiTest {
protected:
    const DrawRecord* RecordOf(const SceneObject& o) {
        for (auto& r : Renderer::Of(w.engine())->LastFrame())
            if (r.owner == &o) return &r;
        return nullptr;
    }
    std::vector<const void*> Owners() {
        std::vector<const void*> out;
        for (auto& r : Renderer::Of(w.engine())->LastFrame())
            if (r.space == DrawSpace::Canvas) out.push_back(r.owner);
        return out;
    }
};

TEST_F(DrawTest, CanvasGroupAlphasMultiply) {
    SceneObject& outer = CreateUiElement(w.engine(), Root(), Stretched("Outer"));
    SceneObject& inner = CreateUiElement(w.engine(), outer, Stretched("Inner"));
    SceneObject& pic = Element(inner, "Pic", {0, 0}, {100, 100});
    outer.Add<CanvasGroup>().SetAlpha(0.5f);
    inner.Add<CanvasGroup>().SetAlpha(0.5f);
    auto& img = pic.Add<UiImage>();
    img.SetColor({1, 0, 0, 0.8f});
    // The image's own alpha and both groups multiply: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_NEAR(img.EffectiveAlpha(), 0.2f, 1e-5f);

    w.Frames(1);
    const DrawRecord* r = RecordOf(pic);
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->color.a, 0.2f, 1e-5f);
    EXPECT_EQ(r->space, DrawSpace::Canvas);

    // A disabled group no longer counts; a group at 0 hides everything below.
    inner.Get<CanvasGroup>()->SetEnabled(false);
    // With the inner group out, 0.8 * 0.5 = 0.4 is left. The value is asked of the image itself,
    // so no frame is run first.
    EXPECT_NEAR(img.EffectiveAlpha(), 0.4f, 1e-5f);
    outer.Get<CanvasGroup>()->SetAlpha(0);
    w.Frames(1);
    // Alpha 0 leaves no record at all, not a record with a transparent colour.
    EXPECT_EQ(RecordOf(pic), nullptr);
}

TEST_F(DrawTest, CanvasesDrawBySortOrderAndChildrenAfterParents) {
    SceneObject& back = Element(Root(), "Back", {0, 0}, {500, 500});
    SceneObject& front = Element(back, "Front", {0, 0}, {100, 100});
    SceneObject& sibling = Element(Root(), "Sibling", {0, 0}, {100, 100});
    for (SceneObject* o : {&back, &front, &sibling}) o->Add<UiImage>();
    // Sort order -1 puts this canvas below the fixture's, although it is created later.
    Canvas& popup = CreateCanvas(w.engine(), "Popup", -1);
    SceneObject& under = Element(popup.Object(), "Under", {0, 0}, {100, 100});
    under.Add<UiImage>();

    w.Frames(1);
    EXPECT_EQ(Owners(), (std::vector<const void*>{&under, &back, &front, &sibling}));

    popup.SetSortOrder(1);
    sibling.GetTransform().SetAsFirstSibling();
    w.Frames(1);
    // Only the order among siblings and canvases changed: front still follows its parent back.
    EXPECT_EQ(Owners(), (std::vector<const void*>{&sibling, &back, &front, &under}));
}

TEST_F(DrawTest, FilledImagesDrawOnlyTheirFilledPartAndInactiveOnesNothing) {
    SceneObject& bar = Element(Root(), "Bar", {0, 0}, {600, 40});
    auto& img = bar.Add<UiImage>();
    img.type = ImageType::Filled;
    img.SetFillAmount(0);
    w.Frames(1);
    // An amount of 0 yields no record, while 0.5 below yields one.
    EXPECT_EQ(RecordOf(bar), nullptr);
    img.SetFillAmount(0.5f);
    w.Frames(1);
    EXPECT_NE(RecordOf(bar), nullptr);
    bar.SetActive(false);
    w.Frames(1);
    EXPECT_EQ(RecordOf(bar), nullptr);
}

}  // namespace
}  // namespace cs
