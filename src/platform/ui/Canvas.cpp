/*
 * Keeps a root screen canvas aligned with the main camera and tells the UI system which canvases
 * are live. Enabling registers the canvas and disabling unregisters it, while a changed sort order
 * makes the system sort again. World canvases and canvases below another one are left where they
 * are.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace cs {

bool Canvas::IsRoot() const {
    for (SceneObject* p = Object().Parent(); p; p = p->Parent())
        if (p->Get<Canvas>()) return false;
    return true;
}

void Canvas::SetSortOrder(int order) {
    if (order == sortOrder_) return;
    sortOrder_ = order;
    Object().GetEngine().System<UiSystem>().SortCanvases();
}

// For a screen canvas this is the camera's view height over the reference height: a half height of
// 5 gives 10 / 1920, about 0.0052. A world canvas uses its own x scale.
float Canvas::WorldPerCanvasUnit() const {
    if (mode_ == Mode::Screen) {
        const Camera& cam = Camera::Main();
        return 2 * cam.HalfHeight() / Camera::kReferenceHeight;
    }
    return GetTransform().LossyScale().x;
}

void Canvas::SyncToCamera() {
    if (mode_ != Mode::Screen || !IsRoot()) return;
    Transform& t = GetTransform();
    const Camera& cam = Camera::Main();
    Vec3 centre = cam.CanvasToWorld({Camera::kReferenceWidth / 2, Camera::kReferenceHeight / 2});
    float s = WorldPerCanvasUnit();
    // Only x and y follow the camera; the canvas keeps its own z.
    Vec3 pos = t.Position();
    // Writing the same values would still dirty every element below.
    if (pos.x != centre.x || pos.y != centre.y) t.SetPosition({centre.x, centre.y, pos.z});
    Vec3 ls = t.LocalScale();
    if (ls.x != s || ls.y != s) t.SetLocalScale({s, s, ls.z});
    if (t.LocalRotation() != 0) t.SetLocalRotation(0);
}

void Canvas::OnCreated() {
    if (!Object().Get<RectTransform>()) Object().Add<RectTransform>();
    SyncToCamera();
}

void Canvas::OnEnabled() {
    SyncToCamera();
    Object().GetEngine().System<UiSystem>().Register(this);
}

void Canvas::OnDisabled() {
    Object().GetEngine().System<UiSystem>().Unregister(this);
}

// The walk goes on to the top instead of stopping at the first canvas, so the last one found is
// the root-most. Null when there is none.
Canvas* CanvasOf(const SceneObject& o) {
    Canvas* found = nullptr;
    for (const SceneObject* p = &o; p; p = p->Parent())
        if (auto* c = p->Get<Canvas>()) found = c;
    return found;
}

}  // namespace cs
