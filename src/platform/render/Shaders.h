// The built-in shaders, by name, as GLSL ES 3.00 fragment bodies (see Shader.h for what a
// body sees). Colours travel premultiplied by alpha.
#pragma once

namespace cs {

constexpr const char* kShaderSpritesDefault = "Sprites/Default";
constexpr const char* kShaderBlitCopy = "Hidden/BlitCopy";
constexpr const char* kShaderAlphaDilate = "Custom/AlphaDilate";

inline constexpr const char* kSpritesDefaultFragment = R"(
void main() { fragColor = texture(_MainTex, vUv) * vColor; }
)";

inline constexpr const char* kBlitCopyFragment = R"(
void main() { fragColor = texture(_MainTex, vUv); }
)";

// Spreads coverage one texel outward per pass: each texel takes the most opaque of itself and
// its eight neighbours, colour and all (colours are premultiplied, so the copied texel stays
// consistent). Ties keep the texel's own colour. Texels are fetched whole, by the output pixel's
// own position (exact even where uv interpolation is half precision), so a pass writes a target
// of the source's size; neighbours beyond the edge are the edge texels. Each pass closes
// see-through seams between painted cells one texel further.
inline constexpr const char* kAlphaDilateFragment = R"(
void main() {
    ivec2 size = textureSize(_MainTex, 0);
    ivec2 here = clamp(ivec2(gl_FragCoord.xy), ivec2(0), size - 1);
    vec4 best = texelFetch(_MainTex, here, 0);
    if (best.a >= 1.0) { fragColor = best; return; }
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            vec4 n = texelFetch(_MainTex, clamp(here + ivec2(x, y), ivec2(0), size - 1), 0);
            if (n.a > best.a) best = n;
        }
    }
    fragColor = best;
}
)";

}  // namespace cs
