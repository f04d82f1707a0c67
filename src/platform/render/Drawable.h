// Anything that draws each frame (sprite renderers, interface elements, particle systems):
// registered with Renderer::AddDrawable, asked to submit at the start of every Render stage in
// the order added. Draw may submit anything; it must not add or remove drawables.
#pragma once

#include <cstddef>

namespace cs {

class Renderer;

// Anything that draws each frame (sprite renderers, interface elements, particle systems).
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void Draw(Renderer& renderer) = 0;

private:
    friend class Renderer;
    // Where the renderer keeps this drawable, so adding and removing cost the same however
    // many drawables there are. Only the renderer reads or writes it.
    static constexpr size_t kNoSlot = static_cast<size_t>(-1);
    size_t rendererSlot_ = kNoSlot;
};

}  // namespace cs
