/*
 * Draws a sprite as one textured quad and avoids submitting it again when nothing about it
 * changed. Draw compares the present state with drawn_, the inputs of the last quad submitted, and
 * either keeps that quad or submits a new one and records its inputs.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"

namespace cs {

// Mirrors about the pivot at the origin: x -0.25 with width 1 spans -0.25 to 0.75, and flipped
// starts at -0.75.
Rect SpriteRenderer::LocalBounds() const {
    if (!sprite_) return {};
    Rect b = sprite_->Bounds();
    if (flipX_) b.x = -(b.x + b.w);
    if (flipY_) b.y = -(b.y + b.h);
    return b;
}

// Transforms all four corners, since rotation can make any of them the extreme, and returns the
// upright box around them.
Rect SpriteRenderer::WorldBounds() const {
    if (!sprite_) return {};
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

void SpriteRenderer::SetSprite(SpritePtr s) {
    if (s == sprite_) return;
    sprite_ = std::move(s);
    MarkChanged();
}

void SpriteRenderer::SetFlipX(bool on) {
    if (on == flipX_) return;
    flipX_ = on;
    MarkChanged();
}

void SpriteRenderer::SetFlipY(bool on) {
    if (on == flipY_) return;
    flipY_ = on;
    MarkChanged();
}

// Must compare every field CurrentInputs fills; an input missing here would leave a stale quad on
// screen.
bool SpriteRenderer::SameAsDrawn() const {
    const Inputs& d = drawn_;
    const Transform& t = GetTransform();
    const Affine2& m = t.WorldMatrix();
    if (m.tx != d.world.tx || m.ty != d.world.ty || m.a != d.world.a || m.b != d.world.b ||
        m.c != d.world.c || m.d != d.world.d)
        return false;
    return sprite_.get() == d.sprite && GetColor() == d.color && SortingOrder() == d.sortingOrder &&
           SortingLayer() == d.sortingLayer && GetMaskInteraction() == d.mask &&
           MaskGroup() == d.maskGroup && GetMaterial().get() == d.material && flipX_ == d.flipX &&
           flipY_ == d.flipY && t.Position().z == d.depth;
}

SpriteRenderer::Inputs SpriteRenderer::CurrentInputs() const {
    Inputs in;
    in.sprite = sprite_.get();
    in.material = GetMaterial().get();
    in.color = GetColor();
    in.sortingLayer = SortingLayer();
    in.sortingOrder = SortingOrder();
    in.maskGroup = MaskGroup();
    in.mask = GetMaskInteraction();
    in.flipX = flipX_;
    in.flipY = flipY_;
    const Transform& t = GetTransform();
    in.world = t.WorldMatrix();
    in.depth = t.Position().z;
    return in;
}

void SpriteRenderer::Draw(Renderer& renderer) {
    const Sprite* sprite = sprite_.get();
    if (!sprite || GetColor().a <= 0) {
        // This Draw submits nothing, so KeepLast would later keep nothing; clearing the flag
        // forces a full submission once visible again.
        drawnValid_ = false;
        return;
    }
    // KeepLast comes last because success commits to the old quad. It fails if the drawable was
    // added again since, and then the quad is submitted anew.
    if (drawnValid_ && SameAsDrawn() && renderer.KeepLast()) return;
    const Inputs now = CurrentInputs();
    Rect uv = sprite->uv;
    // Flipping mirrors the picture about the pivot: mirror the rectangle and swap the uvs.
    if (flipX_) {
        // With x 0.25 and width 0.5 this gives 0.75 and -0.5, so the texture is read right to
        // left.
        uv.x += uv.w;
        uv.w = -uv.w;
    }
    if (flipY_) {
        uv.y += uv.h;
        uv.h = -uv.h;
    }
    Rect local = sprite->Bounds();
    if (flipX_) local.x = -(local.x + local.w);
    if (flipY_) local.y = -(local.y + local.h);
    renderer.SubmitQuad(Params(sprite->texture.get()), now.world, local, uv);
    drawn_ = now;
    drawnValid_ = true;
}

}  // namespace cs
