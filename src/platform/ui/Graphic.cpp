#include "platform/ui/Graphic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/SceneObject.h"
#include "platform/render/Assets.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace cs {

namespace {
DrawParams ParamsFor(const UiDrawContext& ctx, const Texture* tex, Color c) {
    DrawParams p;
    p.texture = tex;
    p.color = {c.r * ctx.tint.r, c.g * ctx.tint.g, c.b * ctx.tint.b, c.a * ctx.tint.a * ctx.alpha};
    p.space = DrawSpace::Canvas;
    p.clipped = ctx.clipped;
    p.clipRect = ctx.clip;
    p.owner = ctx.owner;
    return p;
}
}  // namespace

float Graphic::EffectiveAlpha() const {
    return color_.a * GroupAlpha(Object());
}

RectTransform& Graphic::GetRectTransform() {
    if (auto* r = Object().Get<RectTransform>()) return *r;
    return Object().Add<RectTransform>();
}

// ---------------------------------------------------------------- image

void UiImage::SetNativeSize() {
    if (!sprite_) return;
    GetRectTransform().SetSize(sprite_->pixelSize);
}

std::vector<MeshVertex> UiImage::Geometry() {
    std::vector<MeshVertex> out;
    Rect r = GetRectTransform().LocalRect();
    if (preserveAspect && sprite_ && sprite_->pixelSize.y > 0)
        r = FitAspect(r, sprite_->pixelSize.x / sprite_->pixelSize.y);
    Rect uv = sprite_ ? sprite_->uv : Rect{0, 0, 1, 1};
    if (type == ImageType::Simple) {
        RectTriangles(r, uv, out);
    } else {
        FillDef f;
        f.method = fillMethod;
        f.origin = fillOrigin;
        f.clockwise = fillClockwise;
        f.amount = fillAmount_;
        FillTriangles(r, uv, f, out);
    }
    return out;
}

void UiImage::Draw(UiDrawContext& ctx) {
    if (!ctx.renderer) return;
    std::vector<MeshVertex> tris = Geometry();
    if (tris.empty()) return;
    DrawParams p = ParamsFor(ctx, sprite_ ? sprite_->texture.get() : nullptr, color_);
    if (p.color.a <= 0) return;
    std::vector<uint16_t> idx(tris.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<uint16_t>(i);
    ctx.renderer->SubmitMesh(p, ctx.toCanvas, tris, idx);
}

// ---------------------------------------------------------------- text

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
    DrawParams p = ParamsFor(ctx, texture_.get(), color_);
    if (p.color.a <= 0) return;
    // Text pictures come top row first; v runs up, so the quad's uv is not flipped.
    ctx.renderer->SubmitQuad(p, ctx.toCanvas, {x, y, s.x, s.y});
}

}  // namespace cs
