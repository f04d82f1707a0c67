#include "platform/render/RendererBehaviour.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"

namespace cs {

void RendererBehaviour::OnEnabled() {
    Object().GetEngine().System<Renderer>().AddDrawable(this);
}

void RendererBehaviour::OnDisabled() {
    Object().GetEngine().System<Renderer>().RemoveDrawable(this);
}

}  // namespace cs
