// The drag model of the dragged tools. At the press the tool keeps its offset from the
// finger's world point taken 3 pixels below the finger; while dragged it sits at the finger's
// world point plus that offset, on z = 0. Press before Drag: a drag without a press keeps the
// offset of the last press (none at first).
//
// The lowering at the press and its absence afterwards lift the tool by 3 pixels' worth at
// the first drag.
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

}  // namespace cs
