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

}  // namespace cs
