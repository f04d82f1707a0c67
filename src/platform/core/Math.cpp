/*
 * Turns hex colour text into channel values, and builds, multiplies and inverts 2D affine
 * transforms; each function returns a new value and leaves its operands unchanged.
 */
#include "platform/core/Math.h"

#include <cstdlib>
#include <cstring>

namespace cs {

Color Color::Hex(const char* hex) {
    if (!hex || hex[0] != '#') return {};
    size_t n = std::strlen(hex + 1);
    if (n != 6 && n != 8) return {};
    char* end = nullptr;
    unsigned long v = std::strtoul(hex + 1, &end, 16);
    if (*end != '\0') return {};
    // Six digits carry no alpha, so an opaque FF is appended: FF8000 becomes FF8000FF, and both
    // lengths unpack alike.
    if (n == 6) v = (v << 8) | 0xFF;
    return {((v >> 24) & 0xFF) / 255.0f, ((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f,
            (v & 0xFF) / 255.0f};
}

Affine2 Affine2::Make(Vec2 pos, float degrees, Vec2 scale) {
    float r = degrees * kDegToRad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, pos.x, pos.y};
}

// The right operand acts first: (A * B).Apply(p) equals A.Apply(B.Apply(p)), up to rounding.
Affine2 Affine2::operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2 Affine2::Inverse() const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return {};  // a zero scale collapses; treat as identity
    float id = 1.0f / det;
    Affine2 r{d * id, -b * id, -c * id, a * id, 0, 0};
    // The offset is sent through the already inverted linear part and negated, so r's four linear
    // terms must be set first.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

}  // namespace cs
