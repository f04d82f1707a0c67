// The behaviour that draws a sprite at its object's world transform. Its world size is the
// sprite's design size in pixels divided by its pixels per unit, times the object's scale;
// flipX / flipY mirror the picture about the pivot. Without a sprite it draws nothing.
#pragma once

#include <utility>

#include "platform/core/Math.h"
#include "platform/render/MaskInteraction.h"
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
    // What the last Draw was made of: when none of it changed, the renderer keeps what it
    // submitted. Read straight from the fields (and the shared sprite, which may be changed in
    // place), so a sprite that stands still costs a comparison.
    struct Inputs {
        const Sprite* sprite = nullptr;
        const Texture* texture = nullptr;
        const Material* material = nullptr;
        Rect uv;
        Vec2 pixelSize, pivot;
        float pixelsPerUnit = 0;
        Color color;
        int sortingLayer = 0, sortingOrder = 0, maskGroup = 0;
        MaskInteraction mask = MaskInteraction::None;
        bool flipX = false, flipY = false;
        Affine2 world;
        float depth = 0;
    };
    Inputs CurrentInputs() const;
    bool SameAsDrawn() const;
    Inputs drawn_;
    bool drawnValid_ = false;
};

}  // namespace cs
