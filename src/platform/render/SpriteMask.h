// The behaviour whose sprite's alpha (above alphaCutoff) defines where the masked renderers of
// its mask group show. It draws nothing visible and is registered with the renderer while it
// is enabled; a mask without a sprite masks nothing.
#pragma once

#include <utility>

#include "platform/core/Behaviour.h"
#include "platform/render/DrawSpace.h"
#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"

namespace cs {

class Renderer;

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
