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

bool SpriteRenderer::SameAsDrawn() const {
    // Checked every frame for every sprite: what moves most often first, nothing copied.
    const Inputs& d = drawn_;
    const Transform& t = GetTransform();
    const Affine2& m = t.WorldMatrix();
    if (m.tx != d.world.tx || m.ty != d.world.ty || m.a != d.world.a || m.b != d.world.b ||
        m.c != d.world.c || m.d != d.world.d)
        return false;
    const Sprite& s = *sprite;
    return sprite.get() == d.sprite && color == d.color && s.texture.get() == d.texture &&
           s.uv == d.uv && s.pixelSize == d.pixelSize && s.pivot == d.pivot &&
           s.pixelsPerUnit == d.pixelsPerUnit && sortingOrder == d.sortingOrder &&
           sortingLayer == d.sortingLayer && maskInteraction == d.mask &&
           maskGroup == d.maskGroup && material.get() == d.material && flipX == d.flipX &&
           flipY == d.flipY && t.Position().z == d.depth;
}

SpriteRenderer::Inputs SpriteRenderer::CurrentInputs() const {
    Inputs in;
    in.sprite = sprite.get();
    in.texture = sprite->texture.get();
    in.material = material.get();
    in.uv = sprite->uv;
    in.pixelSize = sprite->pixelSize;
    in.pivot = sprite->pivot;
    in.pixelsPerUnit = sprite->pixelsPerUnit;
    in.color = color;
    in.sortingLayer = sortingLayer;
    in.sortingOrder = sortingOrder;
    in.maskGroup = maskGroup;
    in.mask = maskInteraction;
    in.flipX = flipX;
    in.flipY = flipY;
    const Transform& t = GetTransform();
    in.world = t.WorldMatrix();
    in.depth = t.Position().z;
    return in;
}

void SpriteRenderer::Draw(Renderer& renderer) {
    if (!sprite || color.a <= 0) {
        drawnValid_ = false;
        return;
    }
    // Most sprites of a scene stand still: those cost the renderer nothing.
    if (drawnValid_ && SameAsDrawn() && renderer.KeepLast()) return;
    const Inputs now = CurrentInputs();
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
    renderer.SubmitQuad(Params(sprite->texture.get()), now.world, local, uv);
    drawn_ = now;
    drawnValid_ = true;
}

}  // namespace cs
