#include "platform/render/RendererBehaviour.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"

namespace cs {

void RendererBehaviour::OnEnabled() {
    if (auto* r = Renderer::Of(Object().GetEngine())) r->AddDrawable(this);
}

void RendererBehaviour::OnDisabled() {
    if (auto* r = Renderer::Of(Object().GetEngine())) r->RemoveDrawable(this);
}

DrawParams RendererBehaviour::Params(const Texture* texture) const {
    DrawParams p;
    p.texture = texture;
    p.material = material.get();
    p.color = color;
    p.sortingLayer = sortingLayer;
    p.sortingOrder = sortingOrder;
    p.depth = GetTransform().Position().z;
    p.mask = maskInteraction;
    p.maskGroup = maskGroup;
    p.owner = &Object();
    return p;
}

}  // namespace cs
