// Placement of a scene object: local position, rotation (degrees about z) and scale
// relative to its parent, with world values derived and cached. Children are kept in
// sibling order (the order interface elements draw in).
//
// Promise: a world value read after any change above it in the hierarchy is current.
// Re-parenting keeps the world placement unless asked not to.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/TransformWatcher.h"

namespace cs {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Object() const { return owner_; }

    Vec3 LocalPosition() const { return localPos_; }
    void SetLocalPosition(Vec3 p);
    float LocalRotation() const { return localRot_; }  // degrees about z
    void SetLocalRotation(float degrees);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    Vec3 Position() const;  // world
    void SetPosition(Vec3 world);
    float Rotation() const;  // world, degrees
    void SetRotation(float degrees);
    Vec3 LossyScale() const;  // world scale, ignoring shear

    // World matrix (x, y); z is carried separately.
    const Affine2& WorldMatrix() const;
    Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }

    Transform* Parent() const { return parent_; }
    // keepWorld: the object stays where it is on screen.
    void SetParent(Transform* parent, bool keepWorld = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* Child(int i) const;
    const std::vector<Transform*>& Children() const { return children_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform* ancestor) const;
    // Depth-first search below this transform by object name.
    Transform* Find(const std::string& name) const;

    // A watched transform puts itself on MoveWatch's list the first time it (or anything
    // above it) moves after ClearMoved(); systems that follow objects (physics) read it.
    void SetWatched(bool on);
    bool IsReported() const { return reported_; }
    void ClearMoved() { reported_ = false; }

    // Tells `w` about every change of this transform or of one above it until it is removed.
    // A watcher is on one transform at a time; removing one that is not on it does nothing.
    void AddWatcher(TransformWatcher& w);
    void RemoveWatcher(TransformWatcher& w);

    // Called by the scene object when it is destroyed.
    void DetachAll();

private:
    void MarkDirty();
    void Recompute() const;

    SceneObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPos_{};
    float localRot_ = 0;
    Vec3 localScale_{1, 1, 1};

    mutable bool dirty_ = true;
    mutable Affine2 world_{};
    mutable float worldZ_ = 0;
    mutable float worldRot_ = 0;
    mutable Vec3 worldScale_{1, 1, 1};
    bool reported_ = false;
    bool watched_ = false;
    TransformWatcher* watchers_ = nullptr;  // a list through TransformWatcher::nextWatcher_
};

// The engine collects watched transforms that moved this frame.
class MoveWatch {
public:
    static void Report(Transform* t);
    static void Forget(Transform* t);
    static std::vector<Transform*>& Moved();
};

}  // namespace cs
