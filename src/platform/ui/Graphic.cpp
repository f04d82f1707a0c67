/*
 * Combines a graphic's own colour with the context it is drawn in, and finds the rect it occupies.
 * Tint multiplies channel by channel, while the context's separate alpha scales opacity alone.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/SceneObject.h"
#include "platform/render/DrawSpace.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace cs {

DrawParams Graphic::CanvasParams(const UiDrawContext& ctx, const Texture* texture) const {
    const Color& c = color_;
    DrawParams p;
    p.texture = texture;
    p.color = {c.r * ctx.tint.r, c.g * ctx.tint.g, c.b * ctx.tint.b, c.a * ctx.tint.a * ctx.alpha};
    p.space = DrawSpace::Canvas;
    p.clipped = ctx.clipped;
    p.clipRect = ctx.clip;
    p.owner = ctx.owner;
    return p;
}

float Graphic::EffectiveAlpha() const {
    return color_.a * GroupAlpha(Object());
}

RectTransform& Graphic::GetRectTransform() {
    // An object without a RectTransform gains one here, so this getter can change the object.
    if (auto* r = Object().Get<RectTransform>()) return *r;
    return Object().Add<RectTransform>();
}

}  // namespace cs
