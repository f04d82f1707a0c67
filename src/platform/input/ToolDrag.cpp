/*
 * Keeps a dragged tool at a fixed offset from the finger: Press stores the offset and Drag adds it
 * to each new pointer point. The overloads without a pointer take it from the current engine's
 * Input.
 */
#include "platform/input/ToolDrag.h"

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"

namespace cs {
namespace {
Input& CurrentInput() {
    return Engine::Current().System<Input>();
}
Vec2 CurrentPointer() {
    return CurrentInput().PointerPosition();
}
}  // namespace

void ToolDrag::Press(Transform& tool, Vec2 pointer) {
    Vec3 finger = Camera::Main().ScreenToWorld({pointer.x, pointer.y - kPressLowering, depth});
    offset_ = tool.Position() - finger;
}

void ToolDrag::Drag(Transform& tool, Vec2 pointer) const {
    Vec3 p = Camera::Main().ScreenToWorld({pointer.x, pointer.y, depth}) + offset_;
    // Set after the addition, because the offset can carry a z of its own.
    p.z = 0;
    tool.SetPosition(p);
}

void ToolDrag::Press(Transform& tool) {
    Press(tool, CurrentPointer());
}
void ToolDrag::Drag(Transform& tool) const {
    Drag(tool, CurrentPointer());
}

void ToolDrag::Release() const {
    CurrentInput().SetPointerVisible(true);
}

}  // namespace cs
