// Scene behaviours that draw: sprite renderers, textured meshes (pieces left by a line cut)
// and sprite masks. Each registers with the engine's renderer while it is enabled and submits
// itself every Render stage from its object's world transform (z is its depth).
//
// A sprite's world size is its design size in pixels divided by its pixels per unit, times
// the object's scale; flipX / flipY mirror the picture about the pivot. Fields are public:
// scenes and tweens set them directly, the next frame shows the change.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/Renderer.h"

namespace cs {

// What every drawing behaviour shares: colour, sorting and mask interaction.
class RendererBehaviour : public Behaviour, public Drawable {
  public:
    Color color{};
    int sortingLayer = 0;
    int sortingOrder = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;
    int maskGroup = 0;     // the masks this renderer is tested against
    MaterialPtr material;  // null: the default sprite shader

    void OnEnabled() override;
    void OnDisabled() override;

  protected:
    DrawParams Params(const Texture* texture) const;
};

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
};

// A textured mesh in local units. The line cut turns a sprite into one of these.
class MeshRenderer2D : public RendererBehaviour {
  public:
    TexturePtr texture;  // null: white
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;  // triangles

    // The sprite's quad: corners (min.x,max.y), (max.x,max.y), (max.x,min.y), (min.x,min.y),
    // uv the matching corners of the sprite's uv rectangle, triangles (0,1,2) and (0,2,3).
    void SetFromSprite(const Sprite& s);
    void Draw(Renderer& renderer) override;
};

// A sprite whose alpha (above alphaCutoff) defines where masked renderers of its group show.
// It draws nothing visible.
class SpriteMask : public Behaviour, public Drawable {
  public:
    SpritePtr sprite;
    float alphaCutoff = 0.2f;
    int maskGroup = 0;
    DrawSpace space = DrawSpace::World;

    SpriteMask() = default;
    explicit SpriteMask(SpritePtr s) : sprite(std::move(s)) {}

    void OnEnabled() override;
    void OnDisabled() override;
    void Draw(Renderer& renderer) override;
};

}  // namespace cs
