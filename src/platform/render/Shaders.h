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

// Grows opaque shapes outward: a pixel less opaque than _Threshold takes the most opaque of
// its eight neighbours _DilateStep texels away (1 when unset). Each pass spreads once more,
// which closes the see-through seams between painted cells.
inline constexpr const char* kAlphaDilateFragment = R"(
uniform float _DilateStep;
uniform float _Threshold;
void main() {
    vec4 c = texture(_MainTex, vUv);
    float threshold = _Threshold > 0.0 ? _Threshold : 0.99;
    if (c.a >= threshold) { fragColor = c; return; }
    float stepTexels = _DilateStep > 0.0 ? _DilateStep : 1.0;
    vec2 d = _MainTex_TexelSize.xy * stepTexels;
    vec4 best = c;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            vec4 n = texture(_MainTex, vUv + vec2(float(x), float(y)) * d);
            if (n.a > best.a) best = n;
        }
    }
    fragColor = best;
}
)";

}  // namespace cs
