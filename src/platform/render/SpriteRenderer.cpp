#include "platform/render/SpriteRenderer.h"

#include <algorithm>

#include "platform/core/SceneObject.h"

namespace cs {
namespace {

// Always installed (the null one when nothing is drawn).
Renderer& RendererOf(Behaviour& b) {
    return b.Object().GetEngine().System<Renderer>();
}

}  // namespace

// ---------------------------------------------------------------- shared

void RendererBehaviour::OnEnabled() {
    RendererOf(*this).AddDrawable(this);
}

void RendererBehaviour::OnDisabled() {
    RendererOf(*this).RemoveDrawable(this);
}

DrawParams RendererBehaviour::Params(const Texture* texture) const {
    DrawParams p;
    p.texture = texture;
    p.material = material.get();
    p.color = color;
    p.sortingLayer = sortingLayer;
    p.sortingOrder = sortingOrder;
    p.depth = GetTransform().Position().z;
    p.mask = maskInteraction;
    p.maskGroup = maskGroup;
    p.owner = &Object();
    return p;
}

// ---------------------------------------------------------------- sprites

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

void SpriteRenderer::Draw(Renderer& renderer) {
    if (!sprite || color.a <= 0) return;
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
    renderer.SubmitQuad(Params(sprite->texture.get()), GetTransform().WorldMatrix(), local, uv);
}

// ---------------------------------------------------------------- meshes

void MeshRenderer2D::SetFromSprite(const Sprite& s) {
    texture = s.texture;
    Rect b = s.Bounds();
    Rect uv = s.uv;
    vertices = {{{b.x, b.y + b.h}, {uv.x, uv.y + uv.h}},
                {{b.x + b.w, b.y + b.h}, {uv.x + uv.w, uv.y + uv.h}},
                {{b.x + b.w, b.y}, {uv.x + uv.w, uv.y}},
                {{b.x, b.y}, {uv.x, uv.y}}};
    indices = {0, 1, 2, 0, 2, 3};
}

void MeshRenderer2D::Draw(Renderer& renderer) {
    if (vertices.empty() || indices.size() < 3 || color.a <= 0) return;
    renderer.SubmitMesh(Params(texture.get()), GetTransform().WorldMatrix(), vertices, indices);
}

// ---------------------------------------------------------------- masks

void SpriteMask::OnEnabled() {
    RendererOf(*this).AddDrawable(this);
}

void SpriteMask::OnDisabled() {
    RendererOf(*this).RemoveDrawable(this);
}

void SpriteMask::Draw(Renderer& renderer) {
    if (!sprite) return;
    MaskParams m;
    m.texture = sprite->texture.get();
    m.transform = GetTransform().WorldMatrix();
    m.local = sprite->Bounds();
    m.uv = sprite->uv;
    m.alphaCutoff = alphaCutoff;
    m.space = space;
    m.maskGroup = maskGroup;
    m.owner = &Object();
    renderer.SubmitMask(m);
}

}  // namespace cs
