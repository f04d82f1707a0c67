/*
 * Builds an image's triangles from its rect and sprite and submits them as one mesh. Draw calls
 * Geometry afresh each time and keeps no result, so a changed sprite, type or fill shows at the
 * next draw.
 */
#include "platform/ui/UiImage.h"

#include <cstdint>

#include "platform/render/Rect.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace cs {

void UiImage::SetNativeSize() {
    if (!sprite_) return;
    GetRectTransform().SetSize(sprite_->pixelSize);
}

std::vector<MeshVertex> UiImage::Geometry() {
    std::vector<MeshVertex> out;
    Rect r = GetRectTransform().LocalRect();
    // The height test guards the division below; without a sprite there is no aspect to keep and
    // the whole rect is used.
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
    DrawParams p = CanvasParams(ctx, sprite_ ? sprite_->texture.get() : nullptr);
    if (p.color.a <= 0) return;
    // The list already holds each triangle's corners in order, so the indices just count up from
    // 0.
    std::vector<uint16_t> idx(tris.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<uint16_t>(i);
    ctx.renderer->SubmitMesh(p, ctx.toCanvas, tris, idx);
}

}  // namespace cs
