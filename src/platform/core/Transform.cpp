/*
 * Holds local placement and derives world placement from it on demand. Each setter ends in
 * MarkDirty, which flags the whole subtree, puts watched transforms on the shared MoveWatch list
 * and calls the attached watchers; the arithmetic waits until a world value is read and
 * WorldMatrix finds the flag set. Parent and child links are plain pointers without ownership, so
 * SetParent and DetachAll must keep both ends in step. Watchers form a linked list threaded
 * through the watchers themselves, which either side can leave first.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <string>

#include "platform/core/SceneObject.h"

namespace cs {

std::vector<Transform*>& MoveWatch::Moved() {
    static std::vector<Transform*> moved;
    return moved;
}
void MoveWatch::Report(Transform* t) {
    Moved().push_back(t);
}
void MoveWatch::Forget(Transform* t) {
    auto& m = Moved();
    m.erase(std::remove(m.begin(), m.end(), t), m.end());
}

TransformWatcher::~TransformWatcher() {
    if (watched_) watched_->RemoveWatcher(*this);
}

Transform::~Transform() {
    // The shared list holds raw pointers, so an entry left behind would outlive this transform.
    if (reported_) MoveWatch::Forget(this);
    for (TransformWatcher* w = watchers_; w;) {
        // Read before the link is cleared. Unhooking each watcher keeps its own destructor from
        // calling RemoveWatcher on a transform that is gone.
        TransformWatcher* next = w->nextWatcher_;
        w->watched_ = nullptr;
        w->nextWatcher_ = nullptr;
        w = next;
    }
}

void Transform::AddWatcher(TransformWatcher& w) {
    if (w.watched_ == this) return;
    // A watcher has a single next link, so it must leave its old list before joining this one.
    if (w.watched_) w.watched_->RemoveWatcher(w);
    w.watched_ = this;
    w.nextWatcher_ = watchers_;
    watchers_ = &w;
}

void Transform::RemoveWatcher(TransformWatcher& w) {
    if (w.watched_ != this) return;
    // Walks the links rather than the watchers, so taking out the head and taking out a later
    // entry are the same assignment.
    for (TransformWatcher** link = &watchers_; *link; link = &(*link)->nextWatcher_) {
        if (*link != &w) continue;
        *link = w.nextWatcher_;
        break;
    }
    w.watched_ = nullptr;
    w.nextWatcher_ = nullptr;
}

void Transform::SetWatched(bool on) {
    watched_ = on;
    if (!on && reported_) {
        reported_ = false;
        MoveWatch::Forget(this);
    }
}

void Transform::SetLocalPosition(Vec3 p) {
    localPos_ = p;
    MarkDirty();
}
void Transform::SetLocalRotation(float degrees) {
    localRot_ = degrees;
    MarkDirty();
}
void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkDirty();
}

void Transform::MarkDirty() {
    dirty_ = true;
    // Several moves in a row give one entry: reported_ blocks the next ones until ClearMoved
    // resets it.
    if (watched_ && !reported_) {
        reported_ = true;
        MoveWatch::Report(this);
    }
    // The next link is read after the call, so TransformChanged must leave its watcher on this
    // list.
    for (TransformWatcher* w = watchers_; w; w = w->nextWatcher_) w->TransformChanged();
    // Goes on below children that are already dirty, because their watchers are to hear of every
    // change, not just the first since the last read.
    for (auto* c : children_) c->MarkDirty();
}

void Transform::Recompute() const {
    Affine2 local = Affine2::Make(localPos_.xy(), localRot_, {localScale_.x, localScale_.y});
    if (parent_) {
        // This call also brings the parent's cached z, rotation and scale up to date, which is why
        // they can be read directly below.
        const Affine2& pw = parent_->WorldMatrix();
        world_ = pw * local;
        worldZ_ = parent_->worldZ_ + localPos_.z * parent_->worldScale_.z;
        // Angles add up without wrapping: 350 under a parent turned by 20 reads 370.
        worldRot_ = parent_->worldRot_ + localRot_;
        worldScale_ = {parent_->worldScale_.x * localScale_.x,
                       parent_->worldScale_.y * localScale_.y,
                       parent_->worldScale_.z * localScale_.z};
    } else {
        world_ = local;
        worldZ_ = localPos_.z;
        worldRot_ = localRot_;
        worldScale_ = localScale_;
    }
    dirty_ = false;
}

const Affine2& Transform::WorldMatrix() const {
    if (dirty_) Recompute();
    return world_;
}

Vec3 Transform::Position() const {
    const Affine2& m = WorldMatrix();
    return {m.tx, m.ty, worldZ_};
}

void Transform::SetPosition(Vec3 world) {
    if (!parent_) {
        SetLocalPosition(world);
        return;
    }
    Vec2 local = parent_->WorldMatrix().Inverse().Apply(world.xy());
    parent_->WorldMatrix();
    float sz = parent_->worldScale_.z;
    // Reverses the z step of Recompute: world z 10 under a parent at z 2 with z scale 2 gives
    // local 4, and 2 + 4 * 2 is 10 again. With a parent z scale of 0 no local z can reach the
    // target, so the old one stays.
    float z = sz != 0 ? (world.z - parent_->worldZ_) / sz : localPos_.z;
    SetLocalPosition({local.x, local.y, z});
}

float Transform::Rotation() const {
    WorldMatrix();
    return worldRot_;
}

void Transform::SetRotation(float degrees) {
    SetLocalRotation(parent_ ? degrees - parent_->Rotation() : degrees);
}

Vec3 Transform::LossyScale() const {
    WorldMatrix();
    return worldScale_;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    // The world values are taken while the old parent is still linked; after the switch they would
    // be derived from the new one.
    Vec3 pos = Position();
    float rot = Rotation();
    Vec3 scale = LossyScale();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        if (parent_) {
            Vec3 ps = parent_->LossyScale();
            // World scale 6 under a parent scale of 3 becomes local 2. A parent axis scaled to 0
            // cannot be divided out, so the world value is used as it is.
            auto safe = [](float a, float b) { return b != 0 ? a / b : a; };
            localScale_ = {safe(scale.x, ps.x), safe(scale.y, ps.y), safe(scale.z, ps.z)};
            localRot_ = rot - parent_->Rotation();
        } else {
            localScale_ = scale;
            localRot_ = rot;
        }
        dirty_ = false;  // let SetPosition compute against the new parent
        MarkDirty();
        SetPosition(pos);
    } else {
        dirty_ = false;
        MarkDirty();
    }
    // Comes last because the owner reads its new parent through this transform to work out whether
    // it is active.
    owner_.OnParentChanged();
}

Transform* Transform::Child(int i) const {
    if (i < 0 || i >= ChildCount()) return nullptr;
    return children_[i];
}

int Transform::SiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // Clamped after the removal, so the index counts among the other siblings: with three
    // children, 1 << 30 becomes 2, the last place.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::Find(const std::string& name) const {
    for (auto* c : children_) {
        if (c->owner_.Name() == name) return c;
        if (auto* f = c->Find(name)) return f;
    }
    return nullptr;
}

void Transform::DetachAll() {
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
        parent_ = nullptr;
    }
    for (auto* c : children_) c->parent_ = nullptr;
    children_.clear();
}

}  // namespace cs
