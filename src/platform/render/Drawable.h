// Anything that draws each frame (sprite renderers, interface elements, particle systems):
// registered with Renderer::AddDrawable, asked to submit at the start of every Render stage in
// the order added. Draw may submit anything; it must not add or remove drawables.
#pragma once

namespace cs {

class Renderer;

// Anything that draws each frame (sprite renderers, interface elements, particle systems).
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void Draw(Renderer& renderer) = 0;
};

}  // namespace cs
