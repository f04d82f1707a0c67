// One corner of a submitted mesh (Renderer::SubmitMesh, MeshRenderer2D): a position in the
// mesh's local units and its texture coordinate, v up. Triangles index these; an index past
// the vertices drops the whole mesh with an error.
#pragma once

#include "platform/core/Math.h"

namespace cs {

struct MeshVertex {
    Vec2 position;  // local units
    Vec2 uv;        // v up
};

}  // namespace cs
