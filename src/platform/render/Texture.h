// A GPU texture (or, on the null device, its size only), shared through TexturePtr and freed
// on its device with its last user; one that outlives its device frees nothing. Get textures
// from the renderer (Renderer::CreateTexture, WhiteTexture) or the asset loader; never copy one.
#pragma once

#include <cstdint>
#include <memory>

namespace cs {

class RenderDevice;

// A GPU texture (or, on the null device, its size only). Shared; freed with its last user.
class Texture {
public:
    Texture(std::weak_ptr<RenderDevice> device, uint32_t id, int w, int h)
        : device_(std::move(device)), id_(id), w_(w), h_(h) {}
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    uint32_t Id() const { return id_; }
    int Width() const { return w_; }
    int Height() const { return h_; }

private:
    std::weak_ptr<RenderDevice> device_;
    uint32_t id_;
    int w_, h_;
};
using TexturePtr = std::shared_ptr<Texture>;

}  // namespace cs
