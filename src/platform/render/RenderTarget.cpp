/*
 * Frees the framebuffer on its device, unless that device is already gone.
 */
#include "platform/render/RenderTarget.h"

#include "platform/render/RenderDevice.h"

namespace cs {

RenderTarget::~RenderTarget() {
    if (auto d = device_.lock()) d->DestroyTarget(id_);
}

}  // namespace cs
