// The null device: hands out ids and keeps nothing. Logic tests and runs without a display
// use it; the renderer above it still sorts and batches, so LastFrame() stays meaningful.
#include "platform/render/RenderDevice.h"

namespace cs {
namespace {

class NullDevice : public RenderDevice {
public:
    bool IsGpu() const override { return false; }
    uint32_t CreateTexture(int, int, const uint8_t*, bool) override { return next_++; }
    void DestroyTexture(uint32_t) override {}
    uint32_t CreateTarget(int, int, bool, bool, uint32_t& colorTexture) override {
        colorTexture = next_++;
        return next_++;
    }
    void DestroyTarget(uint32_t) override {}
    void DrawFrame(const FrameData&, uint32_t, int, int, PixelRect, Color) override {}
    void Blit(const Texture&, uint32_t, int, int, const Material*) override {}
    bool ReadPixels(uint32_t, int, int, Image&) override { return false; }

private:
    uint32_t next_ = 1;
};

}  // namespace

std::shared_ptr<RenderDevice> MakeNullDevice() {
    return std::make_shared<NullDevice>();
}

}  // namespace cs
