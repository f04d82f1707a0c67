// The behaviour that draws a sprite at its object's world transform. Its world size is the
// sprite's design size in pixels divided by its pixels per unit, times the object's scale;
// flipX / flipY mirror the picture about the pivot. Without a sprite it draws nothing.
//
// It is drawn only in frames after something it draws from changed: a setter here or in
// RendererBehaviour, its transform or one above it, being enabled. A sprite never changes once
// made, so a renderer that keeps its sprite keeps its picture.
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
    SpriteRenderer() { DrawOnlyWhenChanged(); }
    explicit SpriteRenderer(SpritePtr s) : sprite_(std::move(s)) { DrawOnlyWhenChanged(); }

    const SpritePtr& GetSprite() const { return sprite_; }  // null: draws nothing
    void SetSprite(SpritePtr s);
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool on);
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool on);

    // The sprite's rectangle in local units after flipping (empty without a sprite).
    Rect LocalBounds() const;
    // World-space axis-aligned box around the drawn sprite.
    Rect WorldBounds() const;
    void Draw(Renderer& renderer) override;

private:
    // What the last Draw was made of: when none of it changed (a value set again, a transform
    // put back where it was), the renderer keeps what it submitted.
    struct Inputs {
        const Sprite* sprite = nullptr;
        const Material* material = nullptr;
        Color color;
        int sortingLayer = 0, sortingOrder = 0, maskGroup = 0;
        MaskInteraction mask = MaskInteraction::None;
        bool flipX = false, flipY = false;
        Affine2 world;
        float depth = 0;
    };
    Inputs CurrentInputs() const;
    bool SameAsDrawn() const;
    SpritePtr sprite_;
    bool flipX_ = false;
    bool flipY_ = false;
    Inputs drawn_;
    bool drawnValid_ = false;
};

}  // namespace cs
