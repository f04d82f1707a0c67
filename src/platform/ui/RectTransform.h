// The rectangle of an interface element, laid out in its parent's rectangle by anchors,
// pivot, anchored position and size delta, in canvas units (reference pixels).
//
// How it relates to the Transform: the object's Transform local position IS the pivot's
// place in the parent's local space (whose origin is the parent's pivot). The anchored
// position is derived from it: anchoredPosition = localPosition.xy - anchorReference,
// where anchorReference is the point between the anchors (weighted by the pivot) in the
// parent's rect. So game code may set or tween local positions of interface elements
// freely; SetAnchoredPosition simply writes the local position. Changing anchors, pivot
// or size (of this element or of its parent) keeps anchored positions, moving the local
// positions of the affected elements as needed. Rotation and scale stay the Transform's.
//
// An element whose parent has no RectTransform is laid out in an empty rect at the
// parent's origin (its anchored position is its local position). A Canvas's own rect is
// the reference screen, 1080 x 1920.
#pragma once

#include <array>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/render/Rect.h"

namespace cs {

class RectTransform final : public Behaviour {
public:
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchorMin(Vec2 min) { SetAnchors(min, anchorMax_); }
    void SetAnchorMax(Vec2 max) { SetAnchors(anchorMin_, max); }
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 delta);

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);

    // Width and height of the rect, canvas units.
    Vec2 Size() const;
    // Sets the size delta so that Size() becomes `size` under the current anchors.
    void SetSize(Vec2 size);
    // The rect in this element's own local space (the pivot is at the origin).
    Rect LocalRect() const;

    // Corners in world space: bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> WorldCorners() const;
    // Bounds of the world corners in screen pixels / canvas units (main camera).
    Rect ScreenRect() const;
    Rect CanvasRect() const;
    // Whether a screen point falls on the rect (rotation and scale respected).
    bool ContainsScreenPoint(Vec2 screen) const;
    bool ContainsWorldPoint(Vec2 world) const;

    // The rect the anchors refer to, in the parent's local space.
    Rect ParentRect() const;

private:
    Vec2 AnchorReference() const;
    // Runs `change` keeping the anchored positions of this element and its children.
    template <class F>
    void KeepingAnchoredPositions(F&& change);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
};

}  // namespace cs
