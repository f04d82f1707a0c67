/*
 * Gives the texture's id back to its device if that still exists.
 */
#include "platform/render/Texture.h"

#include "platform/render/RenderDevice.h"

namespace cs {

Texture::~Texture() {
    if (auto d = device_.lock()) d->DestroyTexture(id_);
}

}  // namespace cs
