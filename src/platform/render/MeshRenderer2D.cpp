/*
 * Builds a four-corner mesh from a sprite and submits the mesh with its object's world matrix,
 * unless it is empty or fully transparent.
 */
#include "platform/render/MeshRenderer2D.h"

#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace cs {

void MeshRenderer2D::SetFromSprite(const Sprite& s) {
    texture = s.texture;
    Rect b = s.Bounds();
    Rect uv = s.uv;
    // Positions and uvs list the corners in the same order; the indices below rely on it.
    vertices = {{{b.x, b.y + b.h}, {uv.x, uv.y + uv.h}},
                {{b.x + b.w, b.y + b.h}, {uv.x + uv.w, uv.y + uv.h}},
                {{b.x + b.w, b.y}, {uv.x + uv.w, uv.y}},
                {{b.x, b.y}, {uv.x, uv.y}}};
    indices = {0, 1, 2, 0, 2, 3};
}

void MeshRenderer2D::Draw(Renderer& renderer) {
    if (vertices.empty() || indices.size() < 3 || GetColor().a <= 0) return;
    renderer.SubmitMesh(Params(texture.get()), GetTransform().WorldMatrix(), vertices, indices);
}

}  // namespace cs
