/*
 * Turns pointer positions, or the speed left after a release, into shifts of the content's local
 * position. The press hooks feed BeginDrag, Drag and EndDrag; Drag and OnFrame both go through
 * MoveContent, which asks Limits how far the content may still go and cuts the shift to that.
 * velocity_ is the shared state: drags build it, and OnFrame spends it once dragging_ is false.
 * Pointer and rects are measured in the space of the content's parent, so a shift can be added
 * straight to the local position.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace cs {

namespace {
constexpr float kVelocitySmoothing = 10.0f;  // per second: how fast the drag speed follows

// Bounds of a rect transform's rect in the local space of `space`.
Rect BoundsIn(const RectTransform& r, const Transform& space) {
    auto corners = r.WorldCorners();
    // Starts inside out, so the first corner replaces both ends.
    Vec2 mn{1e30f, 1e30f}, mx{-1e30f, -1e30f};
    for (Vec2 c : corners) {
        Vec2 p = space.InverseTransformPoint(c);
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    return {mn.x, mn.y, mx.x - mn.x, mx.y - mn.y};
}
}  // namespace

void ScrollView::SetContent(RectTransform* c) {
    content_ = Handle<RectTransform>(c);
}
RectTransform* ScrollView::Content() const {
    return content_.Get();
}
void ScrollView::SetViewport(RectTransform* v) {
    viewport_ = Handle<RectTransform>(v);
}

RectTransform* ScrollView::Viewport() const {
    if (auto* v = viewport_.Get()) return v;
    return Object().Get<RectTransform>();
}

void ScrollView::Limits(Vec2& min, Vec2& max) const {
    // With content, view or parent missing both limits stay zero, and MoveContent then moves
    // nothing.
    min = max = {};
    RectTransform* content = Content();
    RectTransform* view = Viewport();
    if (!content || !view) return;
    Transform* space = content->GetTransform().Parent();
    if (!space) return;
    Rect c = BoundsIn(*content, *space);
    Rect v = BoundsIn(*view, *space);
    // Longer than the view: no gap at either end. Shorter: held at the top / left.
    if (c.w >= v.w) {
        // A view from 0 to 300 and content from -100 to 500 give min 300 - 500 = -200 and max 0 -
        // (-100) = 100: 200 to the left until the right edges meet, 100 to the right until the
        // left ones do.
        min.x = (v.x + v.w) - (c.x + c.w);
        max.x = v.x - c.x;
    } else {
        min.x = max.x = v.x - c.x;
    }
    if (c.h >= v.h) {
        min.y = (v.y + v.h) - (c.y + c.h);
        max.y = v.y - c.y;
    } else {
        // y runs up, so this lines up the top edges. Equal limits leave one possible shift, which
        // MoveContent applies whatever delta it is given.
        min.y = max.y = (v.y + v.h) - (c.y + c.h);
    }
}

void ScrollView::MoveContent(Vec2 delta) {
    RectTransform* content = Content();
    if (!content) return;
    Vec2 mn, mx;
    Limits(mn, mx);
    Vec2 d{horizontal ? std::clamp(delta.x, mn.x, mx.x) : 0.0f,
           vertical ? std::clamp(delta.y, mn.y, mx.y) : 0.0f};
    // An axis that was cut has reached its limit or is switched off, so its glide ends here.
    if (d.x != delta.x) velocity_.x = 0;
    if (d.y != delta.y) velocity_.y = 0;
    if (d.x == 0 && d.y == 0) return;
    Transform& t = content->GetTransform();
    Vec3 p = t.LocalPosition();
    t.SetLocalPosition({p.x + d.x, p.y + d.y, p.z});
}

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 mn, mx;
    Limits(mn, mx);
    // The content may move by `min` .. `max`: max 0 means the bottom (or left) edge shows.
    auto frac = [](float lo, float hi) { return hi - lo > 1e-4f ? -lo / (hi - lo) : 0.0f; };
    return {frac(mn.x, mx.x), 1 - frac(mn.y, mx.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 n) {
    Vec2 mn, mx;
    Limits(mn, mx);
    Vec2 cur = NormalizedPosition();
    // Raising y must lower the content, hence the reversed difference. With y limits -200 and 100
    // the current y is 1 - 200/300 = 0.33; asking for 1 gives -0.67 * 300 = -200, the shift at
    // which the top edges meet.
    Vec2 d{(Clamp01(n.x) - cur.x) * (mx.x - mn.x), (cur.y - Clamp01(n.y)) * (mx.y - mn.y)};
    bool h = horizontal, v = vertical;
    // MoveContent ignores a switched-off axis, so both are turned on for this one call and
    // restored after it.
    horizontal = vertical = true;
    MoveContent(d);
    horizontal = h;
    vertical = v;
}

Vec2 ScrollView::PointerInContentParent(Vec2 screen) const {
    Vec2 w = Camera::Main().ScreenToWorld({screen.x, screen.y, 0}).xy();
    RectTransform* content = Content();
    Transform* space = content ? content->GetTransform().Parent() : nullptr;
    return space ? space->InverseTransformPoint(w) : w;
}

void ScrollView::BeginDrag(Vec2 screen) {
    if (!IsActiveAndEnabled() || !Content()) return;
    dragging_ = true;
    velocity_ = {};
    lastPointer_ = PointerInContentParent(screen);
}

void ScrollView::Drag(Vec2 screen) {
    if (!dragging_) return;
    if (!IsActiveAndEnabled()) {
        dragging_ = false;
        return;
    }
    Vec2 p = PointerInContentParent(screen);
    Vec2 delta = p - lastPointer_;
    // Stored even if the move is then cut, so the content follows at once when the finger turns
    // back, without first working off the overshoot.
    lastPointer_ = p;
    RectTransform* content = Content();
    if (!content) return;
    Vec3 before = content->GetTransform().LocalPosition();
    MoveContent(delta);
    Vec3 after = content->GetTransform().LocalPosition();
    float dt = Object().GetEngine().DeltaTime();
    if (dt > 0) {
        // Speed comes from how far the content really moved, so pulling against an edge builds up
        // no glide.
        Vec2 v{(after.x - before.x) / dt, (after.y - before.y) / dt};
        // At 60 frames a second k is about 0.17; the cap at 1 keeps a frame longer than 0.1 s from
        // overshooting the measured speed.
        float k = std::min(1.0f, dt * kVelocitySmoothing);
        velocity_ = {Lerp(velocity_.x, v.x, k), Lerp(velocity_.y, v.y, k)};
    }
    // Drags come every frame of a held press; only a moving finger counts as scrolling.
    if (delta.x != 0 || delta.y != 0) lastDragTime_ = Object().GetEngine().Now();
}

void ScrollView::EndDrag() {
    if (!dragging_) return;
    dragging_ = false;
    // A finger that stood still before lifting leaves the list where it is.
    if (!inertia || Object().GetEngine().Now() - lastDragTime_ > 0.1) velocity_ = {};
}

void ScrollView::OnPressBegan() {
    BeginDrag(Object().GetEngine().System<UiSystem>().PointerScreen());
}
void ScrollView::OnPressDragged() {
    Drag(Object().GetEngine().System<UiSystem>().PointerScreen());
}
void ScrollView::OnPressReleased() {
    EndDrag();
}

void ScrollView::OnFrame() {
    if (dragging_ || !inertia) return;
    if (std::fabs(velocity_.x) < kStopSpeed && std::fabs(velocity_.y) < kStopSpeed) {
        velocity_ = {};
        return;
    }
    float dt = Object().GetEngine().DeltaTime();
    // Raising to dt makes the slowdown independent of the frame rate: half a second leaves 0.37 of
    // the speed, and two of them leave 0.135.
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
    MoveContent(velocity_ * dt);
}

void ScrollView::OnDisabled() {
    dragging_ = false;
    velocity_ = {};
}

}  // namespace cs
