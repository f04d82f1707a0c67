/*
 * Turns a rectangle, whole or partly filled, into a plain list of triangles with texture
 * coordinates, and offers area and hit tests on such lists. Straight fills become one smaller
 * quad; a radial fill becomes a fan around the centre. The builders append to `out` and never
 * clear it, so several shapes can share one list.
 */
#include "platform/ui/FillGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace cs {

namespace {
// Texture coordinates come from the point's place in the full rect, so a partial fill crops the
// picture instead of squeezing it. A side of zero length maps to the start of uv, which avoids
// dividing by zero.
MeshVertex Vertex(const Rect& rect, const Rect& uv, Vec2 p) {
    float u = rect.w != 0 ? (p.x - rect.x) / rect.w : 0;
    float v = rect.h != 0 ? (p.y - rect.y) / rect.h : 0;
    return {p, {uv.x + u * uv.w, uv.y + v * uv.h}};
}

void Quad(const Rect& rect, const Rect& uv, const Rect& part, std::vector<MeshVertex>& out) {
    Vec2 a{part.x, part.y}, b{part.x + part.w, part.y}, c{part.x + part.w, part.y + part.h},
        d{part.x, part.y + part.h};
    for (Vec2 p : {a, b, c, a, c, d}) out.push_back(Vertex(rect, uv, p));
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Where the ray from the rect's centre in direction `d` leaves the rect.
Vec2 EdgePoint(const Rect& r, Vec2 d) {
    float hw = r.w / 2, hh = r.h / 2;
    // A direction with almost no x never reaches the left or right side, so that distance becomes
    // huge and the other one wins. For a 200 x 100 rect and direction {1, 0}, tx is 100 and the
    // ray leaves at the middle of the right side.
    float tx = std::fabs(d.x) > 1e-9f ? hw / std::fabs(d.x) : 1e30f;
    float ty = std::fabs(d.y) > 1e-9f ? hh / std::fabs(d.y) : 1e30f;
    float t = std::min(tx, ty);
    return {r.x + hw + d.x * t, r.y + hh + d.y * t};
}
}  // namespace

void RectTriangles(const Rect& rect, const Rect& uv, std::vector<MeshVertex>& out) {
    Quad(rect, uv, rect, out);
}

void FillTriangles(const Rect& rect, const Rect& uv, const FillDef& fill,
                   std::vector<MeshVertex>& out) {
    float amount = Clamp01(fill.amount);
    if (amount <= 0 || rect.w <= 0 || rect.h <= 0) return;
    switch (fill.method) {
        case FillMethod::Horizontal: {
            float w = rect.w * amount;
            // Origin 1 keeps the right side fixed: a rect 200 wide at amount 0.25 fills the last
            // 50, from x + 150.
            float x = fill.origin == 1 ? rect.x + rect.w - w : rect.x;
            Quad(rect, uv, {x, rect.y, w, rect.h}, out);
            return;
        }
        case FillMethod::Vertical: {
            float h = rect.h * amount;
            float y = fill.origin == 1 ? rect.y + rect.h - h : rect.y;
            Quad(rect, uv, {rect.x, y, rect.w, h}, out);
            return;
        }
        case FillMethod::Radial360:
            break;
    }
    if (amount >= 1) {
        Quad(rect, uv, rect, out);
        return;
    }
    // Start directions by origin, with y up: 0 down, 1 right, 2 up, 3 left. Origins outside this
    // range are clamped to the nearest one.
    static const std::array<Vec2, 4> kStart{Vec2{0, -1}, Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}};
    Vec2 start = kStart[std::clamp(fill.origin, 0, 3)];
    // Clockwise on a y-up rect is a negative turn.
    float sign = fill.clockwise ? -1.0f : 1.0f;
    float sweep = amount * 2 * kPi;
    Vec2 centre{rect.x + rect.w / 2, rect.y + rect.h / 2};
    auto dirAt = [&](float angle) {
        float c = std::cos(sign * angle), s = std::sin(sign * angle);
        return Vec2{start.x * c - start.y * s, start.x * s + start.y * c};
    };
    // Angle of a point measured from the start direction along the sweep, in [0, 2pi).
    auto angleOf = [&](Vec2 p) {
        Vec2 d = p - centre;
        float a = std::atan2(Cross(start, d), start.x * d.x + start.y * d.y) * sign;
        return a < 0 ? a + 2 * kPi : a;
    };
    // The rim holds the start point, the corners swept over and the end point. For a square,
    // origin 2, clockwise, amount 0.25: top middle at 0, top right corner at 45 degrees, right
    // middle at 90, so two triangles.
    std::vector<std::pair<float, Vec2>> rim;
    rim.push_back({0, EdgePoint(rect, start)});
    for (Vec2 corner : {Vec2{rect.x, rect.y}, Vec2{rect.x + rect.w, rect.y},
                        Vec2{rect.x + rect.w, rect.y + rect.h}, Vec2{rect.x, rect.y + rect.h}}) {
        float a = angleOf(corner);
        // Strict on both ends, so a corner that coincides with the start or the end of the sweep
        // is not added twice.
        if (a > 0 && a < sweep) rim.push_back({a, corner});
    }
    rim.push_back({sweep, EdgePoint(rect, dirAt(sweep))});
    // Corners were visited in a fixed order, not sweep order; the fan needs neighbours on the rim
    // to be adjacent.
    std::sort(rim.begin(), rim.end(),
              [](const auto& l, const auto& r) { return l.first < r.first; });
    for (size_t i = 0; i + 1 < rim.size(); ++i) {
        out.push_back(Vertex(rect, uv, centre));
        out.push_back(Vertex(rect, uv, rim[i].second));
        out.push_back(Vertex(rect, uv, rim[i + 1].second));
    }
}

// Winding does not matter, but overlapping triangles are counted once each.
float TrianglesArea(const std::vector<MeshVertex>& t) {
    float area = 0;
    for (size_t i = 0; i + 2 < t.size(); i += 3)
        area +=
            std::fabs(Cross(t[i + 1].position - t[i].position, t[i + 2].position - t[i].position)) /
            2;
    return area;
}

bool TrianglesContain(const std::vector<MeshVertex>& t, Vec2 p) {
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        Vec2 a = t[i].position, b = t[i + 1].position, c = t[i + 2].position;
        float d1 = Cross(b - a, p - a), d2 = Cross(c - b, p - b), d3 = Cross(a - c, p - c);
        bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        // Inside means the point is on the same side of all three edges, whichever way the
        // triangle winds. A point on an edge gives zero there and counts as inside.
        if (!(neg && pos)) return true;
    }
    return false;
}

// The largest centred rect of the given width / height ratio. A 200 x 100 rect at aspect 1 would
// need height 200, so height is held to 100 and the result is 100 x 100, shifted right by 50. A
// non-positive aspect or an empty rect returns `r` unchanged.
Rect FitAspect(const Rect& r, float aspect) {
    if (aspect <= 0 || r.w <= 0 || r.h <= 0) return r;
    float w = r.w, h = r.w / aspect;
    if (h > r.h) {
        h = r.h;
        w = r.h * aspect;
    }
    return {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
}

}  // namespace cs
