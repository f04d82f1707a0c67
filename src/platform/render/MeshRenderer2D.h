// The behaviour that draws a textured triangle mesh in its object's local units (the line cut
// turns a sprite into one of these). Vertices and indices are read every frame; an index past
// the vertices drops the mesh with an error, and fewer than three indices draw nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/MeshVertex.h"
#include "platform/render/RendererBehaviour.h"
#include "platform/render/Texture.h"

namespace cs {

class Renderer;
struct Sprite;

// A textured mesh in local units. The line cut turns a sprite into one of these.
class MeshRenderer2D : public RendererBehaviour {
public:
    TexturePtr texture;  // null: white
    std::vector<MeshVertex> vertices;
    std::vector<uint16_t> indices;  // triangles

    // The sprite's quad: corners (min.x,max.y), (max.x,max.y), (max.x,min.y), (min.x,min.y),
    // uv the matching corners of the sprite's uv rectangle, triangles (0,1,2) and (0,2,3).
    void SetFromSprite(const Sprite& s);
    void Draw(Renderer& renderer) override;
};

}  // namespace cs
