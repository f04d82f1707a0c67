// The triangles an interface image is drawn with: the whole rect for a simple image, the
// filled part for a filled one (horizontal, vertical or radial 360), with texture
// coordinates spread over the sprite's uv rect. Pure functions, no drawing.
//
// Fill origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom,
// 1 right, 2 top, 3 left (the sweep starts pointing from the centre to that edge).
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/MeshVertex.h"
#include "platform/render/Rect.h"

namespace cs {

enum class FillMethod { Horizontal, Vertical, Radial360 };

struct FillDef {
    FillMethod method = FillMethod::Horizontal;
    int origin = 0;
    bool clockwise = true;  // radial only
    float amount = 1;       // 0..1; outside values are clamped
};

// Appends triangles (three vertices each) covering the whole rect.
void RectTriangles(const Rect& rect, const Rect& uv, std::vector<MeshVertex>& out);
// Appends triangles covering the filled part of `rect`. Nothing for an amount of 0.
void FillTriangles(const Rect& rect, const Rect& uv, const FillDef& fill,
                   std::vector<MeshVertex>& out);

// Total area of a triangle list, and whether a point lies on one of its triangles.
float TrianglesArea(const std::vector<MeshVertex>& tris);
bool TrianglesContain(const std::vector<MeshVertex>& tris, Vec2 p);

// The largest rect of the given aspect (width / height) centred in `rect`.
Rect FitAspect(const Rect& rect, float aspect);

}  // namespace cs
