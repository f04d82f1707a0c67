// One mask shape written into the stencil (Renderer::SubmitMask): the texels of its texture
// with alpha above the cutoff belong to the mask of its group. The texture it points at must
// stay alive until the frame is drawn. Masks are written before any drawing of the frame.
#pragma once

#include "platform/core/Math.h"
#include "platform/render/DrawSpace.h"
#include "platform/render/Rect.h"

namespace cs {

class Texture;

// A shape written into the stencil: texels with alpha above the cutoff belong to the mask.
struct MaskParams {
    const Texture* texture = nullptr;  // null: the whole rectangle
    Affine2 transform{};
    Rect local{-0.5f, -0.5f, 1, 1};
    Rect uv{0, 0, 1, 1};
    float alphaCutoff = 0.2f;
    DrawSpace space = DrawSpace::World;
    int maskGroup = 0;
    const void* owner = nullptr;
};

}  // namespace cs
