// A scroll view: drags move its content inside its viewport (its own rect unless another
// is set), vertically and/or horizontally, clamped so the content never leaves a gap at
// an edge; with inertia the content glides on after the release and slows down.
// Everything below the scroll view is drawn and hit only inside the viewport.
// A disabled scroll view ignores drags but still clips.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace cs {

class RectTransform;

class ScrollView : public Behaviour {
public:
    static constexpr float kStopSpeed = 1.0f;  // canvas units per second

    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second

    void SetContent(RectTransform* content);
    RectTransform* Content() const;
    void SetViewport(RectTransform* viewport);
    RectTransform* Viewport() const;  // own rect when none set

    // 0..1 along each scrolling axis: x 0 = left edge shown, y 1 = top edge shown.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    Vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    // Drag hooks; buttons inside hand their drags over through these as well.
    void BeginDrag(Vec2 screen);
    void Drag(Vec2 screen);
    void EndDrag();

    void OnPressBegan() override;
    void OnPressDragged() override;
    void OnPressReleased() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    Vec2 PointerInContentParent(Vec2 screen) const;
    // How far the content may move from where it is: [min, max] per axis.
    void Limits(Vec2& min, Vec2& max) const;
    void MoveContent(Vec2 delta);  // content-parent units, clamped

    Handle<RectTransform> content_;
    Handle<RectTransform> viewport_;
    bool dragging_ = false;
    Vec2 lastPointer_{};
    Vec2 velocity_{};
    double lastDragTime_ = 0;
};

}  // namespace cs
