// The base of every interface graphic (UiImage, UiText): colour, the raycast flag and the
// RectTransform rect it draws in (see RectTransform.h). Values are read by the UI system when
// it draws, so setting them needs no refresh call; only the UI system calls Draw.
//
// Its drawn alpha is its colour's alpha times the canvas groups above it. raycastTarget
// decides whether a press on it is caught by the interface (images: yes by default; text: no,
// so that a label over a button or over the world does not swallow the touch).
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/render/DrawParams.h"

namespace cs {

class RectTransform;
class Texture;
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
    // How a part of this graphic showing `texture` (null: plain) is drawn in `ctx`: its colour
    // tinted and faded by the context, on the canvas, clipped as the context says.
    DrawParams CanvasParams(const UiDrawContext& ctx, const Texture* texture) const;

    Color color_{};
};

}  // namespace cs
