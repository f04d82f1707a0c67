// Anything that draws each frame (sprite renderers, interface elements, particle systems):
// registered with Renderer::AddDrawable, asked to submit at the start of every Render stage in
// the order added. Draw may submit anything; it must not add or remove drawables.
//
// The renderer keeps what a drawable submitted: a drawable that knows nothing about it changed
// since its last Draw may call Renderer::KeepLast() instead of submitting again, and the frame
// costs it nothing more. A drawable that submits again the same things costs a comparison.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace cs {

class Renderer;

// Anything that draws each frame (sprite renderers, interface elements, particle systems).
class Drawable {
public:
    Drawable() = default;
    // A copy is a new drawable: what the renderer keeps for the original is not the copy's.
    Drawable(const Drawable&) {}
    Drawable& operator=(const Drawable&) { return *this; }
    virtual ~Drawable() = default;
    virtual void Draw(Renderer& renderer) = 0;

private:
    friend class Renderer;
    // Where the renderer keeps this drawable, so adding and removing cost the same however
    // many drawables there are. Only the renderer reads or writes these.
    static constexpr size_t kNoSlot = static_cast<size_t>(-1);
    size_t rendererSlot_ = kNoSlot;
    uint32_t rendererNumber_ = 0;  // when it was added: ties in draw order go to the earlier
    bool rendererDrawn_ = false;   // drawn since it was added, so KeepLast has something to keep
    std::vector<uint32_t> rendererItems_;  // what it submitted last, in submission order
};

}  // namespace cs
