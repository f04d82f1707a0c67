// A picture cut from a texture, with the design size, pivot and pixels per unit that give its
// size in the world. Loaded sprites always have a texture (a placeholder when the file is
// missing). A sprite is shared and never changes once made: fill one in, then hand it out as a
// SpritePtr; for another picture make another sprite (a copy, then changed, is fine).
#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Rect.h"
#include "platform/render/Texture.h"

namespace cs {

constexpr float kDefaultPixelsPerUnit = 100.0f;  // sprite pixels per world unit

// A picture cut from a texture: its design size in pixels, pivot and pixels per unit give its
// size in the world. SVG sprites keep their design size whatever size they were rasterised at.
struct Sprite {
    std::string name;        // the file it came from, for messages
    TexturePtr texture;      // never null for loaded sprites (a placeholder when missing)
    Rect uv{0, 0, 1, 1};     // part of the texture, v up (0 = bottom row)
    Vec2 pixelSize{1, 1};    // design size, pixels
    Vec2 pivot{0.5f, 0.5f};  // 0..1 of the size, from the bottom left
    float pixelsPerUnit = kDefaultPixelsPerUnit;
    bool placeholder = false;  // stands in for an asset that failed to load

    Vec2 Size() const { return pixelSize / pixelsPerUnit; }  // world units
    // The sprite's rectangle in its object's local space, pivot at the origin.
    Rect Bounds() const {
        Vec2 s = Size();
        return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
    }
};
using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace cs
