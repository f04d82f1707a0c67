// What the renderer needs of a graphics device: textures, targets, and drawing a frame that
// the renderer has already sorted and batched. Two devices: GL ES 3 (GlDevice.cpp) and null
// (NullDevice.cpp, keeps sizes only). Only the renderer and its tests talk to a device.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Image.h"
#include "platform/render/MaskInteraction.h"

namespace cs {

class Texture;
class Material;

// Positions already in the target's clip space (-1..1 across the camera view); colour is
// premultiplied.
struct FrameVertex {
    float x, y;
    float u, v;
    uint8_t r, g, b, a;
};

struct FrameBatch {
    bool isMask = false;
    const Texture* texture = nullptr;  // null: white
    const Material* material = nullptr;
    MaskInteraction mask = MaskInteraction::None;
    int maskGroup = 0;
    float alphaCutoff = 0;  // masks
    bool clipped = false;
    int clip[4] = {0, 0, 0, 0};  // x, y, w, h in target pixels (bottom-left origin)
    uint32_t firstIndex = 0, indexCount = 0;
};

// The renderer keeps this from frame to frame: every drawing keeps its place in `vertices`
// while it lives, `indices` put them in draw order. The change marks say what differs from the
// frame last handed to the device, so a device that keeps buffers sends only that.
struct FrameData {
    std::vector<FrameVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<FrameBatch> batches;  // masks first

    std::vector<std::pair<uint32_t, uint32_t>> changedVertices;  // (first, count), ascending
    bool allVerticesChanged = true;
    bool indicesChanged = true;
};

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    virtual bool IsGpu() const = 0;

    // Premultiplied RGBA8, bottom row first (so v = 0 is the bottom of the picture).
    virtual uint32_t CreateTexture(int w, int h, const uint8_t* rgba, bool smooth) = 0;
    virtual void DestroyTexture(uint32_t id) = 0;
    // Returns the target id; colorTexture receives the id of its colour texture.
    virtual uint32_t CreateTarget(int w, int h, bool bilinear, bool stencil,
                                  uint32_t& colorTexture) = 0;
    virtual void DestroyTarget(uint32_t id) = 0;

    // Target 0 is the window. Clears the whole target to black, the view to `clear`, draws.
    virtual void DrawFrame(const FrameData& frame, uint32_t target, int targetW, int targetH,
                           PixelRect view, Color clear) = 0;
    virtual void Blit(const Texture& source, uint32_t target, int targetW, int targetH,
                      const Material* material) = 0;
    // Top row first, straight alpha.
    virtual bool ReadPixels(uint32_t target, int w, int h, Image& out) = 0;

    virtual void Finish() {}
    virtual void Present() {}
    // The window's drawable size in pixels (0,0 without a window).
    virtual void WindowSize(int& w, int& h) const { w = h = 0; }
    // The SDL_Window*, or null.
    virtual void* NativeWindow() const { return nullptr; }
};

std::shared_ptr<RenderDevice> MakeNullDevice();
// Null when no GL ES 3 context can be made (the reason is logged).
std::shared_ptr<RenderDevice> MakeGlDevice(bool headless, int width, int height);

}  // namespace cs
