/*
 * Submits a sprite's shape to the renderer as a stencil mask while the behaviour is enabled,
 * reading its public fields afresh at each Draw.
 */
#include "platform/render/SpriteMask.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MaskParams.h"
#include "platform/render/Renderer.h"

namespace cs {

void SpriteMask::OnEnabled() {
    Object().GetEngine().System<Renderer>().AddDrawable(this);
}

void SpriteMask::OnDisabled() {
    Object().GetEngine().System<Renderer>().RemoveDrawable(this);
}

void SpriteMask::Draw(Renderer& renderer) {
    // Without a sprite nothing is submitted, so this mask adds nothing to its group.
    if (!sprite) return;
    MaskParams m;
    m.texture = sprite->texture.get();
    m.transform = GetTransform().WorldMatrix();
    m.local = sprite->Bounds();
    m.uv = sprite->uv;
    m.alphaCutoff = alphaCutoff;
    m.space = space;
    m.maskGroup = maskGroup;
    m.owner = &Object();
    renderer.SubmitMask(m);
}

}  // namespace cs
