// What the renderer drew for one submission, kept in draw order (masks first) in
// Renderer::LastFrame() for tests and the null device. A record is a copy for reading: its
// texture and material pointers are only names, they may be gone by the time it is read.
#pragma once

#include "platform/core/Math.h"
#include "platform/render/DrawSpace.h"
#include "platform/render/MaskInteraction.h"

namespace cs {

class Texture;
class Material;

// What was drawn, in draw order (masks first), kept for tests and the null device.
struct DrawRecord {
    enum Kind { Quad, Mesh, Mask } kind = Quad;
    const void* owner = nullptr;
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    DrawSpace space = DrawSpace::World;
    int sortingLayer = 0, sortingOrder = 0;
    float depth = 0;
    MaskInteraction mask = MaskInteraction::None;
    int maskGroup = 0;
    Color color{};
    int vertexCount = 0;
};

}  // namespace cs
