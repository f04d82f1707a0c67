// Gesture helpers shared by the dragged tools and the swipe-driven handles.
//
// ToolDrag: the drag model of the tools. At the press the tool keeps its offset from the
// finger's world point taken 3 pixels below the finger; while dragged it sits at the
// finger's world point plus that offset, on z = 0. The lowering at the press and its
// absence afterwards lift the tool by 3 pixels' worth at the first drag.
//
// SwipeStep: a reference sample and the latest sample of a finger in screen pixels. A
// step needs the dominant axis difference strictly above the threshold (ties between
// the axes are no step); after a step the reference moves to the latest sample.
#pragma once

#include "platform/core/Math.h"

namespace cs {

class Transform;

class ToolDrag {
public:
    static constexpr float kPressLowering = 3.0f;  // pixels below the finger at the press

    // The depth of the screen point converted (the tool's screenPoint.z).
    float depth = 0;

    // With the pointer at `pointer` (screen pixels).
    void Press(Transform& tool, Vec2 pointer);
    void Drag(Transform& tool, Vec2 pointer) const;
    // With the pointer of the current engine's Input.
    void Press(Transform& tool);
    void Drag(Transform& tool) const;
    // Makes the system pointer visible again.
    void Release() const;

    Vec3 Offset() const { return offset_; }
    void SetOffset(Vec3 o) { offset_ = o; }

private:
    Vec3 offset_;
};

enum class SwipeDirection { None, Up, Down, Left, Right };

class SwipeStep {
public:
    static constexpr float kDefaultThreshold = 20.0f;  // pixels along the dominant axis

    float threshold = kDefaultThreshold;

    // Both samples at `p` (a finger went down).
    void Begin(Vec2 p) { reference_ = latest_ = p; }
    void Sample(Vec2 p) { latest_ = p; }
    // The step test between the reference and the latest sample; on a step the
    // reference moves to the latest sample, otherwise it stays.
    SwipeDirection Check();

    Vec2 Reference() const { return reference_; }
    Vec2 Latest() const { return latest_; }
    void SetReference(Vec2 p) { reference_ = p; }

private:
    Vec2 reference_;
    Vec2 latest_;
};

}  // namespace cs
