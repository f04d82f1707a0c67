// Small value types shared by every engine module: 2D/3D vectors, colours and the
// 2D affine transform used for world placement. Plain structs, no hidden state.
#pragma once

#include <algorithm>
#include <cmath>

namespace cs {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    // Compares components exactly, so results that differ only by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit on purpose of use: a Vec2 can be passed wherever a Vec3 is expected and gets z = 0.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}
// Chosen when both arguments are Vec2; a Vec2 paired with a Vec3 widens to the overload above, so
// z then counts.
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

// The default is opaque white, which is what Hex returns through its empty braces.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    // "#RRGGBB" or "#RRGGBBAA"; anything unreadable gives opaque white.
    static Color Hex(const char* hex);
};

// t is not clamped, so values outside 0 to 1 extrapolate: Lerp(10, 20, 1.5) gives 25. Pass t
// through Clamp01 first where overshoot is unwanted.
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
constexpr float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Affine2 {
    // The defaults form the identity. (a, b) is where the x axis lands, (c, d) where the y axis
    // lands.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scales first, then rotates, then moves. With pos (5, 0), 90 degrees and scale (2, 1), the
    // point (1, 0) goes to (2, 0), then (0, 2), then (5, 2).
    static Affine2 Make(Vec2 pos, float degrees, Vec2 scale);
    Affine2 operator*(const Affine2& o) const;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Leaves out the translation, so directions and offsets turn and scale without being moved.
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 Inverse() const;
};

}  // namespace cs
