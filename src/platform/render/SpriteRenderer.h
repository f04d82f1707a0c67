// The behaviour that draws a sprite at its object's world transform. Its world size is the
// sprite's design size in pixels divided by its pixels per unit, times the object's scale;
// flipX / flipY mirror the picture about the pivot. Without a sprite it draws nothing.
#pragma once

#include <utility>

#include "platform/core/Math.h"
#include "platform/render/DrawParams.h"
#include "platform/render/Rect.h"
#include "platform/render/RendererBehaviour.h"
#include "platform/render/Sprite.h"

namespace cs {

class Renderer;

class SpriteRenderer : public RendererBehaviour {
public:
    SpritePtr sprite;
    bool flipX = false;
    bool flipY = false;

    SpriteRenderer() = default;
    explicit SpriteRenderer(SpritePtr s) : sprite(std::move(s)) {}

    // The sprite's rectangle in local units after flipping (empty without a sprite).
    Rect LocalBounds() const;
    // World-space axis-aligned box around the drawn sprite.
    Rect WorldBounds() const;
    void Draw(Renderer& renderer) override;

private:
    // What the last Draw submitted: when nothing of it changed, the renderer keeps it as it is.
    struct Drawn {
        DrawParams params;
        Affine2 world;
        Rect local, uv;
        bool valid = false;
    };
    Drawn drawn_;
};

}  // namespace cs
