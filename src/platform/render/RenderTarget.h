// An off-screen picture: a device framebuffer with its colour texture (premultiplied alpha)
// and, when asked, a stencil. Shared through RenderTargetPtr and freed on its device with its
// last user. Get targets from Renderer::GetTemporary; never copy one.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/render/Texture.h"

namespace cs {

class RenderDevice;

// An off-screen picture with its colour texture (premultiplied alpha).
class RenderTarget {
public:
    RenderTarget(std::weak_ptr<RenderDevice> device, uint32_t id, TexturePtr color, bool stencil,
                 bool bilinear)
        : device_(std::move(device)),
          id_(id),
          color_(std::move(color)),
          stencil_(stencil),
          bilinear_(bilinear) {}
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    uint32_t Id() const { return id_; }
    int Width() const { return color_->Width(); }
    int Height() const { return color_->Height(); }
    bool HasStencil() const { return stencil_; }
    bool Bilinear() const { return bilinear_; }
    const TexturePtr& Color() const { return color_; }

private:
    std::weak_ptr<RenderDevice> device_;
    uint32_t id_;
    TexturePtr color_;
    bool stencil_, bilinear_;
};
using RenderTargetPtr = std::shared_ptr<RenderTarget>;

}  // namespace cs
