#include "platform/ui/UiText.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Assets.h"
#include "platform/render/Rect.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace cs {

void UiText::Draw(UiDrawContext& ctx) {
    if (!ctx.renderer || text_.empty()) return;
    // Rasterise at the pixel size the screen shows, so text stays sharp at any window size.
    int px = std::max(1, static_cast<int>(std::lround(fontSize * ctx.rasterScale)));
    Rect r = GetRectTransform().LocalRect();
    int wrapPx = wrap ? std::max(1, static_cast<int>(r.w * ctx.rasterScale)) : 0;
    if (!texture_ || madeBy_ != ctx.renderer || madeText_ != text_ || madeFont_ != font ||
        madeSize_ != px || madeWrap_ != wrapPx) {
        TextImage img = ctx.renderer->GetAssets().RenderText(font, px, text_, wrapPx);
        texture_ = img.texture;
        float perUnit = static_cast<float>(px) / std::max(1, fontSize);
        renderedSize_ = {img.width / perUnit, img.height / perUnit};
        madeText_ = text_;
        madeFont_ = font;
        madeSize_ = px;
        madeWrap_ = wrapPx;
        madeBy_ = ctx.renderer;
    }
    if (!texture_ || renderedSize_.x <= 0) return;
    Vec2 s = renderedSize_;
    float x = align == TextAlign::Left    ? r.x
              : align == TextAlign::Right ? r.x + r.w - s.x
                                          : r.x + (r.w - s.x) / 2;
    float y = valign == TextVAlign::Bottom ? r.y
              : valign == TextVAlign::Top  ? r.y + r.h - s.y
                                           : r.y + (r.h - s.y) / 2;
    DrawParams p = CanvasParams(ctx, texture_.get());
    if (p.color.a <= 0) return;
    // Text pictures come top row first; v runs up, so the quad's uv is not flipped.
    ctx.renderer->SubmitQuad(p, ctx.toCanvas, {x, y, s.x, s.y});
}

}  // namespace cs
