// How one submitted quad or mesh is drawn: texture, material, colour, space, sorting, mask
// and clip. The renderer copies the struct, but the texture and material it points at must
// stay alive until the frame is drawn (the Render stage of the same frame).
#pragma once

#include "platform/core/Math.h"
#include "platform/render/DrawSpace.h"
#include "platform/render/MaskInteraction.h"
#include "platform/render/Rect.h"

namespace cs {

class Texture;
class Material;

// How one quad or mesh is drawn.
struct DrawParams {
    const Texture* texture = nullptr;    // null: plain white
    const Material* material = nullptr;  // null: "Sprites/Default"
    Color color{};                       // multiplies the texture (straight alpha)
    DrawSpace space = DrawSpace::World;
    int sortingLayer = 0;  // lower draws first
    int sortingOrder = 0;  // order in layer, lower draws first
    float depth = 0;       // world z; larger (farther from the camera) draws first
    MaskInteraction mask = MaskInteraction::None;
    int maskGroup = 0;
    bool clipped = false;  // draw only inside clipRect (axis aligned, in the space's units)
    Rect clipRect{};
    const void* owner = nullptr;  // the scene object, for LastFrame() and messages

    constexpr bool operator==(const DrawParams&) const = default;
};

}  // namespace cs
