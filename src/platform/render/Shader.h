// A shader known to the renderer by name (Renderer::RegisterShader, FindShader). The renderer
// keeps one object per name for its whole life, so a Shader pointer stays valid while the
// renderer lives; do not make Shader objects of your own for materials.
#pragma once

#include <string>

namespace cs {

// A shader known by name. Fragment sources are GLSL ES 3.00 bodies that see:
//   in vec2 vUv; in vec4 vColor; uniform sampler2D _MainTex; uniform vec4 _MainTex_TexelSize;
//   out vec4 fragColor;   (colours are premultiplied by alpha)
// plus a uniform per material property they declare (float, vec4 for colours, sampler2D).
struct Shader {
    std::string name;
    std::string fragment;  // without the #version line
};

}  // namespace cs
