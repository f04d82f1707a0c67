// The interface text label: a string rendered with a named font at a size in reference pixels,
// aligned in its RectTransform rect; the picture is made again only when the text, font, size
// or wrap width changes. A label is no raycast target unless a caller makes it one, so that
// it does not swallow the taps meant for what lies under it.
#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace cs {

class Renderer;
struct UiDrawContext;

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

class UiText : public Graphic {
public:
    UiText() { raycastTarget = false; }
    explicit UiText(std::string text) : UiText() { text_ = std::move(text); }

    const std::string& Text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }
    void SetText(int value) { text_ = std::to_string(value); }

    // A font by name as the asset store knows it ("Comfortaa-Bold", "Quicksand-Regular").
    std::string font = "Comfortaa-Bold";
    int fontSize = 44;  // reference pixels
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    bool wrap = false;  // wrap at the rect's width

    // The last rendered picture, for tests: its size in canvas units (0,0 before drawing).
    Vec2 RenderedSize() const { return renderedSize_; }
    void Draw(UiDrawContext& ctx) override;

private:
    std::string text_;
    // What the texture was made from; a change of any of these renders it again.
    std::string madeText_, madeFont_;
    int madeSize_ = 0, madeWrap_ = 0;
    const Renderer* madeBy_ = nullptr;  // textures belong to one device
    TexturePtr texture_;
    Vec2 renderedSize_{};
};

}  // namespace cs
