/*
 * Works out an element's size and place from its parent's rect, its anchors, pivot and size delta.
 * Sizes are not stored: each query climbs the parents until it meets a root canvas or an object
 * without a RectTransform. The transform's local position is the stored truth, and the anchored
 * position is derived from it. Setters that alter the layout therefore record the anchored
 * positions of the whole subtree, make the change, then write them back. World, screen and canvas
 * queries start from the local rect.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>
#include <vector>

#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace cs {

namespace {
RectTransform* ParentRectTransform(const RectTransform& r) {
    SceneObject* p = r.Object().Parent();
    return p ? p->Get<RectTransform>() : nullptr;
}
}  // namespace

Rect RectTransform::ParentRect() const {
    if (auto* p = ParentRectTransform(*this)) return p->LocalRect();
    return {};
}

Vec2 RectTransform::Size() const {
    // A root canvas has the fixed reference size, whatever its anchors and size delta say; this
    // also ends the climb.
    if (auto* c = Object().Get<Canvas>(); c && c->IsRoot())
        return {Camera::kReferenceWidth, Camera::kReferenceHeight};
    Rect pr = ParentRect();
    // Anchors 0 to 1 in an 880 wide parent with a delta of -40 give 840. With equal anchors the
    // delta is the size itself.
    return {pr.w * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            pr.h * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

// Solves Size for the size delta, so the result holds for the parent's present size; a stretched
// element still follows later parent changes.
void RectTransform::SetSize(Vec2 size) {
    Rect pr = ParentRect();
    SetSizeDelta({size.x - pr.w * (anchorMax_.x - anchorMin_.x),
                  size.y - pr.h * (anchorMax_.y - anchorMin_.y)});
}

Rect RectTransform::LocalRect() const {
    Vec2 s = Size();
    // The pivot is the local origin: a width of 200 with pivot 0.5 runs from -100 to 100.
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// The point in the parent's space that anchored positions are measured from. For a parent running
// from -440 to 440, anchors 0 to 1 and pivot 0.5 give -440 + 880 * 0.5 = 0.
Vec2 RectTransform::AnchorReference() const {
    Rect pr = ParentRect();
    float ax = Lerp(anchorMin_.x, anchorMax_.x, pivot_.x);
    float ay = Lerp(anchorMin_.y, anchorMax_.y, pivot_.y);
    return {pr.x + pr.w * ax, pr.y + pr.h * ay};
}

Vec2 RectTransform::AnchoredPosition() const {
    return GetTransform().LocalPosition().xy() - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
    Vec3 lp = GetTransform().LocalPosition();
    Vec2 ref = AnchorReference();
    // Depth is carried over, since anchoring concerns x and y only.
    GetTransform().SetLocalPosition({ref.x + p.x, ref.y + p.y, lp.z});
}

namespace {
void CollectRects(RectTransform& r, std::vector<std::pair<RectTransform*, Vec2>>& out) {
    // Each element is recorded before its children, the order the restoring loop relies on. A
    // child without a RectTransform ends its branch, matching ParentRectTransform, which looks
    // only one level up.
    out.push_back({&r, r.AnchoredPosition()});
    for (auto* c : r.GetTransform().Children())
        if (auto* cr = c->Object().Get<RectTransform>()) CollectRects(*cr, out);
}
}  // namespace

template <class F>
void RectTransform::KeepingAnchoredPositions(F&& change) {
    // The whole subtree, parents first: a size change here reshapes stretched children,
    // which moves the anchor references of their own children in turn.
    std::vector<std::pair<RectTransform*, Vec2>> kept;
    CollectRects(*this, kept);
    change();
    // A child's reference depends on its parent's size and pivot, not its position, so unaffected
    // elements compare equal and their transforms are left untouched.
    for (auto& [r, ap] : kept)
        if (r->AnchoredPosition() != ap) r->SetAnchoredPosition(ap);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    KeepingAnchoredPositions([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(Vec2 pivot) {
    KeepingAnchoredPositions([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    KeepingAnchoredPositions([&] { sizeDelta_ = delta; });
}

std::array<Vec2, 4> RectTransform::WorldCorners() const {
    Rect r = LocalRect();
    const Affine2& m = GetTransform().WorldMatrix();
    // The corners go round the rect in order, starting at the minimum x and y and moving along y
    // first, so neighbours in the array share a side.
    return {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.h}), m.Apply({r.x + r.w, r.y + r.h}),
            m.Apply({r.x + r.w, r.y})};
}

namespace {
template <class Map>
Rect BoundsOf(const std::array<Vec2, 4>& pts, Map&& map) {
    // Starting from the first mapped point avoids a made-up initial range. For a rotated element
    // the result is the upright box around it, larger than the element.
    Vec2 mn = map(pts[0]), mx = mn;
    for (auto& p : pts) {
        Vec2 q = map(p);
        mn = {std::min(mn.x, q.x), std::min(mn.y, q.y)};
        mx = {std::max(mx.x, q.x), std::max(mx.y, q.y)};
    }
    return Rect{mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
}
}  // namespace

Rect RectTransform::ScreenRect() const {
    const Camera& cam = Camera::Main();
    return BoundsOf(WorldCorners(), [&](Vec2 w) { return cam.WorldToScreen(Vec3(w)).xy(); });
}

Rect RectTransform::CanvasRect() const {
    const Camera& cam = Camera::Main();
    return BoundsOf(WorldCorners(), [&](Vec2 w) { return cam.WorldToCanvas(Vec3(w)); });
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    const Affine2& m = GetTransform().WorldMatrix();
    // A collapsed element (scale 0) covers nothing; its inverse would be meaningless.
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;
    // Testing in local space keeps the hit exact for rotated and scaled elements, where the
    // bounding boxes above would include empty corners.
    return LocalRect().Contains(m.Inverse().Apply(world));
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    return ContainsWorldPoint(Camera::Main().ScreenToWorld({screen.x, screen.y, 0}).xy());
}

}  // namespace cs
