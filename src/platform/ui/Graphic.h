// Interface graphics: the base that carries colour and the raycast flag, the image
// (sprite or plain colour, simple or filled) and the text label.
//
// A graphic draws its object's RectTransform rect (see RectTransform.h). Its drawn alpha
// is its colour's alpha times the canvas groups above it. raycastTarget decides whether
// a press on it is caught by the interface (images: yes by default; text: no, so that a
// label over a button or over the world does not swallow the touch).
// Values are read by the UI system when it draws; setting them needs no refresh call.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/MeshVertex.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/FillGeometry.h"

namespace cs {

class RectTransform;
class Renderer;
struct UiDrawContext;

class Graphic : public Behaviour {
  public:
    bool raycastTarget = true;

    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    // Colour alpha times the canvas groups above.
    float EffectiveAlpha() const;

    // The RectTransform of this object (added when missing).
    RectTransform& GetRectTransform();

    // Called by the UI system in draw order.
    virtual void Draw(UiDrawContext& ctx) = 0;

  protected:
    Color color_{};
};

enum class ImageType { Simple, Filled };

class UiImage : public Graphic {
  public:
    UiImage() = default;
    explicit UiImage(SpritePtr sprite) : sprite_(std::move(sprite)) {}

    // Null draws a plain rectangle of the colour.
    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr s) { sprite_ = std::move(s); }
    // The rect takes the sprite's design size in pixels (canvas units).
    void SetNativeSize();

    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // see FillGeometry.h
    bool fillClockwise = true;
    bool preserveAspect = false;

    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) { fillAmount_ = Clamp01(v); }

    // The triangles this image draws, in its local space (empty when nothing shows).
    std::vector<MeshVertex> Geometry();
    void Draw(UiDrawContext& ctx) override;

  private:
    SpritePtr sprite_;
    float fillAmount_ = 1;
};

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
