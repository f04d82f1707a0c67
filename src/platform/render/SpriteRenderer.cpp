#include "platform/render/SpriteRenderer.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"

namespace cs {

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    Rect b = sprite->Bounds();
    if (flipX) b.x = -(b.x + b.w);
    if (flipY) b.y = -(b.y + b.h);
    return b;
}

Rect SpriteRenderer::WorldBounds() const {
    if (!sprite) return {};
    Rect b = LocalBounds();
    const Affine2& m = GetTransform().WorldMatrix();
    Vec2 c[4] = {m.Apply({b.x, b.y}), m.Apply({b.x + b.w, b.y}), m.Apply({b.x + b.w, b.y + b.h}),
                 m.Apply({b.x, b.y + b.h})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {

bool SameMatrix(const Affine2& x, const Affine2& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

}  // namespace

void SpriteRenderer::Draw(Renderer& renderer) {
    if (!sprite || color.a <= 0) {
        drawn_.valid = false;
        return;
    }
    Rect uv = sprite->uv;
    // Flipping mirrors the picture about the pivot: mirror the rectangle and swap the uvs.
    if (flipX) {
        uv.x += uv.w;
        uv.w = -uv.w;
    }
    if (flipY) {
        uv.y += uv.h;
        uv.h = -uv.h;
    }
    Rect local = sprite->Bounds();
    if (flipX) local.x = -(local.x + local.w);
    if (flipY) local.y = -(local.y + local.h);
    const DrawParams params = Params(sprite->texture.get());
    const Affine2& world = GetTransform().WorldMatrix();
    // Most sprites of a scene stand still: those cost the renderer nothing.
    if (drawn_.valid && drawn_.local == local && drawn_.uv == uv && drawn_.params == params &&
        SameMatrix(drawn_.world, world) && renderer.KeepLast())
        return;
    renderer.SubmitQuad(params, world, local, uv);
    drawn_ = {params, world, local, uv, true};
}

}  // namespace cs
