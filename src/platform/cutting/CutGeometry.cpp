/*
 * Cuts outlines with a line and turns the results into triangles. SplitOutline sorts the points by
 * side, adds a shared point wherever an edge changes side, and has TidyOutline empty the sides
 * that are too thin to count. The functions keep no state; FanTriangles is meant for the convex
 * outlines that come out.
 */
#include "platform/cutting/CutGeometry.h"

#include <cmath>

namespace cs {
namespace {
constexpr float kSamePoint = 1e-6f;        // local units: closer points are one point
constexpr float kRelativeMinArea = 1e-6f;  // of the outline's area: less is no area at all

// How far above the line a point lies, in y; negative below.
float Height(CutLine line, Vec2 p) {
    return p.y - (line.a * p.x + line.b);
}

// Interpolates by height: ends at -1 and 3 give t = -1 / (-1 - 3) = 0.25, a quarter of the way
// along, for position and texture coordinate alike.
MeshVertex Crossing(CutLine line, const MeshVertex& from, const MeshVertex& to) {
    float hFrom = Height(line, from.position);
    float hTo = Height(line, to.position);
    // The ends lie on different sides, so the heights differ.
    float t = Clamp01(hFrom / (hFrom - hTo));
    MeshVertex v;
    v.position = from.position + (to.position - from.position) * t;
    v.uv = from.uv + (to.uv - from.uv) * t;
    return v;
}
}  // namespace

CutLine CutLine::Through(Vec2 p1, Vec2 p2) {
    CutLine line;
    float dx = p2.x - p1.x;
    float dy = p2.y - p1.y;
    if (dy == 0) {
        line.a = 0;
        line.b = p1.y;
        return line;
    }
    // The slope's sign now follows the order of the points. From (2, 0) to (2, 5) it is 500 and b
    // is -997.5, so what lies to the right counts as below; swapped, the left does.
    if (dx == 0) dx = kVerticalRun;
    line.a = dy / dx;
    // Puts the line through the midpoint of the pair, which shares the error evenly when the run
    // was replaced.
    line.b = ((p1.y + p2.y) - (p1.x + p2.x) * line.a) / 2;
    return line;
}

OutlineSplit SplitOutline(const std::vector<MeshVertex>& outline, CutLine line) {
    OutlineSplit split;
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        // Adding n first keeps the unsigned index from wrapping at i = 0. A unit square from (0,
        // 0) cut at y = 0.5 gives first (0, 0.5), (0, 0), (1, 0), (1, 0.5) and two crossings.
        const MeshVertex& from = outline[(i + n - 1) % n];
        const MeshVertex& to = outline[i];
        bool fromBelow = line.Below(from.position);
        bool toBelow = line.Below(to.position);
        if (fromBelow != toBelow) {
            MeshVertex crossing = Crossing(line, from, to);
            split.first.push_back(crossing);
            split.second.push_back(crossing);
            ++split.crossings;
        }
        (toBelow ? split.first : split.second).push_back(to);
    }
    float minArea = OutlineArea(outline) * kRelativeMinArea;
    TidyOutline(split.first, minArea);
    TidyOutline(split.second, minArea);
    return split;
}

float OutlineArea(const std::vector<MeshVertex>& outline) {
    // Opposite windings give opposite signs, hence the fabs at the end. The sum is in double
    // because large products nearly cancel for outlines far from the origin.
    double twice = 0;
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 p = outline[i].position;
        Vec2 q = outline[(i + 1) % n].position;
        twice += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return static_cast<float>(std::fabs(twice) / 2);
}

void TidyOutline(std::vector<MeshVertex>& outline, float minArea) {
    std::vector<MeshVertex> kept;
    kept.reserve(outline.size());
    for (const MeshVertex& v : outline)
        if (kept.empty() || Distance(kept.back().position, v.position) > kSamePoint)
            kept.push_back(v);
    while (kept.size() > 1 && Distance(kept.back().position, kept.front().position) <= kSamePoint)
        kept.pop_back();
    // The <= also empties a flat outline when minArea is 0.
    if (kept.size() < 3 || OutlineArea(kept) <= minArea) kept.clear();
    outline = std::move(kept);
}

std::vector<uint16_t> FanTriangles(size_t count) {
    std::vector<uint16_t> indices;
    // Written as i + 1 < count because count - 2 would wrap for small counts. Four points give 0,
    // 1, 2 and 0, 2, 3; indices are 16 bits wide, so count must not exceed 65536.
    for (size_t i = 1; i + 1 < count; ++i) {
        indices.push_back(0);
        indices.push_back(static_cast<uint16_t>(i));
        indices.push_back(static_cast<uint16_t>(i + 1));
    }
    return indices;
}

}  // namespace cs
