// Anything that draws (sprite renderers, interface elements, particle systems): registered with
// Renderer::AddDrawable (on one renderer at a time) and asked to submit at the start of a Render
// stage. Draw may submit anything; it must not add or remove drawables.
//
// A drawable is asked every frame, unless it called DrawOnlyWhenChanged: then it is asked in the
// first frame after it is added and afterwards only in frames after a MarkChanged, so one that
// stands still costs a frame nothing. Such a drawable must call MarkChanged whenever anything it
// draws from changes (its fields, its transform).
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

// Anything that draws (sprite renderers, interface elements, particle systems).
class Drawable {
public:
    Drawable() = default;
    // A copy is a new drawable: what the renderer keeps for the original is not the copy's.
    Drawable(const Drawable& other) : onlyWhenChanged_(other.onlyWhenChanged_) {}
    Drawable& operator=(const Drawable&) { return *this; }
    virtual ~Drawable() = default;
    virtual void Draw(Renderer& renderer) = 0;

protected:
    // From the constructor: be asked to draw only after MarkChanged (and once after each add).
    void DrawOnlyWhenChanged() { onlyWhenChanged_ = true; }
    // Asks for a Draw in the next frame. Free when already asked or not added to a renderer.
    void MarkChanged() {
        if (renderer_ && queueSlot_ == kNoSlot) Queue();
    }

private:
    friend class Renderer;
    void Queue();  // onto the renderer's list of drawables to ask next

    // Where the renderer keeps this drawable, so adding and removing cost the same however
    // many drawables there are. Only the renderer reads or writes these.
    static constexpr size_t kNoSlot = static_cast<size_t>(-1);
    Renderer* renderer_ = nullptr;  // the renderer it is added to
    size_t rendererSlot_ = kNoSlot;
    size_t queueSlot_ = kNoSlot;   // its place on the renderer's list to ask next, if on it
    uint32_t rendererNumber_ = 0;  // when it was added: ties in draw order go to the earlier
    bool rendererDrawn_ = false;   // drawn since it was added, so KeepLast has something to keep
    bool onlyWhenChanged_ = false;
    std::vector<uint32_t> rendererItems_;  // what it submitted last, in submission order
};

}  // namespace cs
