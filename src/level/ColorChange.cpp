/*
 * Colours a cut path through the sprites of its points. A point gathers the row's earlier children
 * once, at its start; when the cutter touches it, it opens the point in next and then paints
 * itself and the gathered ones. Whitening works down the object tree instead, from the path object
 * through its active children.
 */
#include "level/ColorChange.h"

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"

namespace cs {
namespace {
void Paint(SceneObject& point, Color color, const char* owner) {
    if (auto* sprite = point.Get<SpriteRenderer>())
        sprite->SetColor(color);
    else
        Log::Error(
            Str("ColorChange on '", owner, "': point '", point.Name(), "' has no SpriteRenderer"));
}

// The path object itself may be on its way out (being deactivated), so each object's own
// active flag decides, not the hierarchy's.
void PaintWhite(SceneObject& object) {
    // An inactive object ends its branch: its children are not visited either.
    if (!object.ActiveSelf()) return;
    for (auto* sprite : object.GetAll<SpriteRenderer>())
        if (sprite->Enabled()) sprite->SetColor(Color{1, 1, 1, 1});
    for (Transform* child : object.GetTransform().Children()) PaintWhite(child->Object());
}
}  // namespace

void ColorChange::OnStarted() {
    SceneObject* row = Parent.Get();
    if (!row) return;
    Transform& rowTransform = row->GetTransform();
    // At sibling index 3 this gathers children 0, 1 and 2. The index counts under the point's own
    // parent, so the ChildCount test guards against a Parent with fewer children.
    int own = GetTransform().SiblingIndex();
    for (int i = 0; i < own && i < rowTransform.ChildCount(); ++i)
        priv.emplace_back(&rowTransform.Child(i)->Object());
}

void ColorChange::OnTriggerStart(Collider& other) {
    if (!other.Object().CompareTag(kCutterTag)) return;
    if (SceneObject* following = next.Get()) {
        if (auto* change = following->Get<ColorChange>()) change->SetEnabled(true);
        if (auto* box = following->Get<BoxCollider>()) box->SetEnabled(true);
    }
    Paint(Object(), kReached, Object().Name().c_str());
    for (const Handle<SceneObject>& earlier : priv)
        if (SceneObject* point = earlier.Get()) Paint(*point, kReached, Object().Name().c_str());
}

void PathColor::OnDisabled() {
    PaintWhite(Object());
}

void Changethecolor::OnTriggerStart(Collider& other) {
    if (other.Object().Name() == kRemovedName) Object().GetEngine().Destroy(&other.Object());
}

}  // namespace cs
