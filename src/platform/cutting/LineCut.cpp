/*
 * Cuts a scene object in two along a world line. The line is brought into the object's local
 * units, where the picture and each collider are split by the same CutLine; only when all of these
 * splits have passed their checks does the scene change. The part on or above the line goes to a
 * newly created object, the part below stays on the original, and the old colliders and any sprite
 * renderer give way to polygons and a mesh. Nothing is logged when the line simply misses, while a
 * failure is.
 */
#include "platform/cutting/LineCut.h"

#include <cmath>
#include <vector>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/cutting/CutGeometry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/render/MeshRenderer2D.h"
#include "platform/render/SpriteRenderer.h"

namespace cs {
namespace {

constexpr float kNoScale = 1e-12f;  // |determinant| of the world matrix below this: scaled away

bool Finite(Vec2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// The picture's outline in local units, or empty when there is nothing to cut.
std::vector<MeshVertex> PictureOutline(const SceneObject& object, const RendererBehaviour*& source,
                                       std::string& fault) {
    // A mesh is preferred to a sprite because an object that was cut before carries its remaining
    // part as a mesh. Get skips behaviours already queued for destruction, so a second cut in the
    // same frame does not find the old sprite.
    if (auto* mesh = object.Get<MeshRenderer2D>()) {
        source = mesh;
        // The caller tests fault, not the size of the returned outline, to stop here.
        if (mesh->vertices.size() < 3)
            fault = Str("its mesh has ", mesh->vertices.size(), " vertices");
        return mesh->vertices;
    }
    auto* sprite = object.Get<SpriteRenderer>();
    if (!sprite || !sprite->GetSprite()) {
        fault = "it has neither a sprite nor a mesh";
        return {};
    }
    source = sprite;
    MeshRenderer2D quad;
    quad.SetFromSprite(*sprite->GetSprite());
    // The flips are worked into the positions, with texture coordinates untouched, since CopyLook
    // does not carry them over: with FlipX a corner at x = 2 moves to -2 and still shows the same
    // part of the texture.
    for (MeshVertex& v : quad.vertices) {
        if (sprite->FlipX()) v.position.x = -v.position.x;
        if (sprite->FlipY()) v.position.y = -v.position.y;
    }
    return quad.vertices;
}

std::vector<MeshVertex> ColliderOutline(const Collider& collider) {
    ColliderShape shape = collider.LocalShape();
    std::vector<MeshVertex> outline;
    if (shape.circle) {
        // Stands in for the circle with a regular polygon whose corners lie on it, so a cut circle
        // comes back as polygons.
        for (int i = 0; i < kCircleSides; ++i) {
            float angle = 2 * kPi * static_cast<float>(i) / kCircleSides;
            Vec2 p = shape.center + Vec2(std::cos(angle), std::sin(angle)) * shape.radius;
            outline.push_back({p, {}});
        }
        return outline;
    }
    for (Vec2 p : shape.points) outline.push_back({p, {}});
    return outline;
}

// Keeps a split next to the collider it came from, so that all colliders can be checked before one
// is replaced.
struct ColliderCut {
    Collider* collider = nullptr;
    OutlineSplit split;
};

// Copies the enabled state too, so it must run before the source renderer is switched off. A
// sprite renderer passed in must have a sprite, which PictureOutline has checked.
void CopyLook(const RendererBehaviour& from, MeshRenderer2D& to) {
    to.SetColor(from.GetColor());
    to.SetSortingLayer(from.SortingLayer());
    to.SetSortingOrder(from.SortingOrder());
    to.SetMaskInteraction(from.GetMaskInteraction());
    to.SetMaskGroup(from.MaskGroup());
    to.SetMaterial(from.GetMaterial());
    if (auto* mesh = dynamic_cast<const MeshRenderer2D*>(&from))
        to.texture = mesh->texture;
    else if (auto* sprite = dynamic_cast<const SpriteRenderer*>(&from))
        to.texture = sprite->GetSprite()->texture;
    to.SetEnabled(from.Enabled());
}

void SetMesh(MeshRenderer2D& mesh, const std::vector<MeshVertex>& outline) {
    mesh.vertices = outline;
    mesh.indices = FanTriangles(outline.size());
}

void AddPolygon(SceneObject& object, const Collider& from, const std::vector<MeshVertex>& outline) {
    auto& polygon = object.Add<PolygonCollider>();
    std::vector<Vec2> points;
    points.reserve(outline.size());
    // The outline is in the object's local units, while the polygon's points are relative to its
    // offset: x = 5 with offset 2 is stored as 3.
    for (const MeshVertex& v : outline) points.push_back(v.position - from.Offset());
    polygon.SetPoints(std::move(points));
    polygon.SetOffset(from.Offset());
    polygon.SetTrigger(from.IsTrigger());
    polygon.SetEnabled(from.Enabled());
}

LineCutResult Fail(const SceneObject& object, const std::string& why) {
    Log::Error(Str("line cut of '", object.Name(), "' failed: ", why, "; it stays whole"));
    return {CutOutcome::Failed, nullptr, nullptr};
}

}  // namespace

LineCutResult LineCut(SceneObject& object, Vec2 worldStart, Vec2 worldEnd) {
    Transform& transform = object.GetTransform();
    const Affine2& world = transform.WorldMatrix();
    // Both InverseTransformPoint calls below need a matrix that can be inverted.
    if (std::fabs(world.a * world.d - world.b * world.c) < kNoScale)
        return Fail(object, "it is scaled to nothing");
    Vec2 start = transform.InverseTransformPoint(worldStart);
    Vec2 end = transform.InverseTransformPoint(worldEnd);
    // With a NaN slope every Below test is false, which would pass for a line that missed instead
    // of an error.
    if (!Finite(start) || !Finite(end))
        return Fail(object, Str("the line (", worldStart.x, ", ", worldStart.y, ") - (", worldEnd.x,
                                ", ", worldEnd.y, ") is not made of numbers"));
    CutLine line = CutLine::Through(start, end);

    // Everything is worked out before anything changes, so a failure leaves the object whole.
    const RendererBehaviour* source = nullptr;
    std::string fault;
    std::vector<MeshVertex> picture = PictureOutline(object, source, fault);
    if (!fault.empty()) return Fail(object, fault);
    OutlineSplit pictureSplit = SplitOutline(picture, line);
    // A line crosses a convex outline at most twice, and the fan triangles built later rely on
    // convex sides.
    if (pictureSplit.crossings > 2)
        return Fail(object, Str("its picture is not convex (the line crosses it ",
                                pictureSplit.crossings, " times)"));

    std::vector<ColliderCut> colliders;
    bool anyFirst = false, anySecond = false;
    for (Collider* collider : object.GetAll<Collider>()) {
        ColliderCut cut{collider, SplitOutline(ColliderOutline(*collider), line)};
        if (cut.split.crossings > 2)
            return Fail(object, Str("its ", collider->TypeName(), " #", colliders.size(),
                                    " is not convex (the line crosses it ", cut.split.crossings,
                                    " times)"));
        // Gathered over all colliders, because a single one may lie wholly on one side. Two
        // colliders, one above and one below the line, still allow the cut.
        anyFirst = anyFirst || !cut.split.first.empty();
        anySecond = anySecond || !cut.split.second.empty();
        colliders.push_back(std::move(cut));
    }
    if (pictureSplit.first.empty() || pictureSplit.second.empty())
        return {CutOutcome::NotCut, nullptr, nullptr};
    // If there are colliders, each half must get some collider area; an object without colliders
    // is cut by its picture alone.
    if (!colliders.empty() && (!anyFirst || !anySecond))
        return {CutOutcome::NotCut, nullptr, nullptr};

    Engine& engine = object.GetEngine();

    // The new piece first, while the old renderer still holds the look to copy.
    SceneObject& piece = engine.CreateObject(object.Name() + kPieceSuffix);
    piece.SetTag(object.Tag());
    piece.SetLayer(object.Layer());
    piece.GetTransform().SetPosition(transform.Position());
    piece.GetTransform().SetRotation(transform.Rotation());
    piece.GetTransform().SetLocalScale(transform.LocalScale());
    auto& pieceMesh = piece.Add<MeshRenderer2D>();
    CopyLook(*source, pieceMesh);
    // Which half moves to the piece is decided in the object's local axes, so on an object turned
    // by 180 degrees it is the lower half in the world.
    SetMesh(pieceMesh, pictureSplit.second);
    for (const ColliderCut& cut : colliders)
        if (!cut.split.second.empty()) AddPolygon(piece, *cut.collider, cut.split.second);

    // Side 1 stays on the object.
    if (auto* earlier = object.Get<MeshRenderer2D>()) {
        // This renderer already has its look, so only its geometry is replaced.
        SetMesh(*earlier, pictureSplit.first);
    } else {
        // Not null here: without a mesh, PictureOutline must have found a sprite renderer to get
        // this far.
        auto* sprite = object.Get<SpriteRenderer>();
        auto& mesh = object.Add<MeshRenderer2D>();
        CopyLook(*sprite, mesh);
        SetMesh(mesh, pictureSplit.first);
        // Switched off only after CopyLook, or the new mesh would start disabled as well.
        sprite->SetEnabled(false);
        engine.Destroy(sprite);
    }
    // The list was gathered before the first AddPolygon, so the new polygons are not visited.
    // Colliders the line missed are replaced too, each by one polygon on the side where it lies.
    for (const ColliderCut& cut : colliders) {
        if (!cut.split.first.empty()) AddPolygon(object, *cut.collider, cut.split.first);
        cut.collider->SetEnabled(false);  // out of the world now, gone at the end of the frame
        engine.Destroy(cut.collider);
    }
    return {CutOutcome::Cut, &object, &piece};
}

}  // namespace cs
