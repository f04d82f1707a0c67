// The line cut of a sprite object: the infinite line through two world points splits the
// object's picture and its colliders. The object keeps what lies below the line (side 1) and a
// new root object takes the rest (side 2).
//
// What is cut:
//  - the picture: a sprite renderer's quad (corners (min.x, max.y), (max.x, max.y),
//    (max.x, min.y), (min.x, min.y), uv (0, 1), (1, 1), (1, 0), (0, 0) of the sprite's uv
//    rectangle), or the mesh an earlier cut left, taken as the outline its vertices make in
//    order. A mesh renderer wins over a sprite renderer on the same object;
//  - every collider of the object itself (box, polygon; a circle as a kCircleSides-gon),
//    disabled ones included. Each must be convex: a path the line crosses more than twice
//    fails the cut.
//
// Outcomes:
//  - NotCut: the line misses the picture, runs along an edge or through one corner, or leaves
//    every collider on one side. Nothing changes.
//  - Failed: no sprite or mesh, a picture of fewer than three points, a non-convex collider or
//    picture, an object scaled to nothing, points that are not numbers. The error names the
//    object; nothing changes.
//  - Cut: the object draws side 1 with a MeshRenderer2D (a sprite renderer is replaced; colour,
//    material, texture, sorting, mask and enabled state carried over) and its colliders become
//    polygon colliders of side 1 (offset, trigger flag and enabled state kept). The new object
//    is named after it plus kPieceSuffix, with its tag, layer, world position and rotation and
//    local scale, no parent, side 2's mesh and polygon colliders. It has no body: the caller
//    decides how the piece moves.
//
// The cut changes components at once; call it from a hook, not from inside a physics step.
#pragma once

#include "platform/core/Math.h"

namespace cs {

class SceneObject;

enum class CutOutcome { NotCut, Cut, Failed };

struct LineCutResult {
    CutOutcome outcome = CutOutcome::NotCut;
    SceneObject* first = nullptr;   // the cut object, when cut
    SceneObject* second = nullptr;  // the new piece, when cut
};

inline constexpr const char* kPieceSuffix = " piece";
inline constexpr int kCircleSides = 24;

LineCutResult LineCut(SceneObject& object, Vec2 worldStart, Vec2 worldEnd);

}  // namespace cs
