/*
 * Holds the drawing state that sprites and meshes share and reports when it changes. Setters
 * return early on an equal value, so MarkChanged runs only for a real change. While enabled, the
 * behaviour is on the renderer's list and watches its transform, whose changes mark it too.
 */
#include "platform/render/RendererBehaviour.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"

namespace cs {

void RendererBehaviour::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    MarkChanged();
}

void RendererBehaviour::SetSortingLayer(int layer) {
    if (layer == sortingLayer_) return;
    sortingLayer_ = layer;
    MarkChanged();
}

void RendererBehaviour::SetSortingOrder(int order) {
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    MarkChanged();
}

void RendererBehaviour::SetMaskInteraction(MaskInteraction m) {
    if (m == maskInteraction_) return;
    maskInteraction_ = m;
    MarkChanged();
}

void RendererBehaviour::SetMaskGroup(int group) {
    if (group == maskGroup_) return;
    maskGroup_ = group;
    MarkChanged();
}

// Compares pointers, so passing the same material again marks nothing.
void RendererBehaviour::SetMaterial(MaterialPtr m) {
    if (m == material_) return;
    material_ = std::move(m);
    MarkChanged();
}

void RendererBehaviour::OnEnabled() {
    Object().GetEngine().System<Renderer>().AddDrawable(this);
    GetTransform().AddWatcher(*this);
}

void RendererBehaviour::OnDisabled() {
    // Stops watching first, the reverse of OnEnabled.
    GetTransform().RemoveWatcher(*this);
    Object().GetEngine().System<Renderer>().RemoveDrawable(this);
}

}  // namespace cs
