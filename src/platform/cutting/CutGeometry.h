// The geometry of the line cut: the cut line y = a·x + b through two points and the split of
// an outline by it. Pure functions on local points, no scene objects; LineCut.h puts them to
// work on sprites, meshes and colliders.
//
// Promises: every point a split produces is finite when its input is (a crossing lies on the
// edge it cuts, its texture coordinate between the edge's ends), and a side that keeps no
// area comes back empty, so a line along an edge or through one corner splits nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/MeshVertex.h"

namespace cs {

// The infinite line y = a·x + b through two points. A vertical pair is taken with a run of
// kVerticalRun so the slope stays finite; a level pair (or one point twice) is y = y1.
struct CutLine {
    static constexpr float kVerticalRun = 0.01f;  // local units standing in for Δx = 0

    float a = 0;
    float b = 0;

    static CutLine Through(Vec2 p1, Vec2 p2);
    // Strictly below: a point on the line is not.
    bool Below(Vec2 p) const { return p.y < a * p.x + b; }
};

// An outline cut in two: `first` holds what lies below the line, `second` the rest, each in
// the outline's own order. `crossings` counts the edges whose ends lie on different sides: a
// convex outline has 0 or 2.
struct OutlineSplit {
    std::vector<MeshVertex> first;
    std::vector<MeshVertex> second;
    int crossings = 0;
};

// Walks the outline edge by edge from the edge last -> first: a crossing goes to both sides,
// then the edge's end goes to `first` when strictly below the line, else to `second`.
// Both sides are then tidied (TidyOutline) against the outline's own area.
OutlineSplit SplitOutline(const std::vector<MeshVertex>& outline, CutLine line);

// The area an outline encloses, whatever its winding.
float OutlineArea(const std::vector<MeshVertex>& outline);

// Drops points repeated one after the other (the last against the first too); an outline
// left with fewer than three points, or with no more area than `minArea`, is emptied.
void TidyOutline(std::vector<MeshVertex>& outline, float minArea);

// Fan triangles (0, i, i+1) over a convex outline of `count` points.
std::vector<uint16_t> FanTriangles(size_t count);

}  // namespace cs
