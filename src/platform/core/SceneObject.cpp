/*
 * Ties a named object to its Transform and behaviours and passes changes on to the engine. The
 * hierarchy lives in the Transform, so the parent and child lookups only translate its answers
 * into objects. Activity changes, from SetActive or a re-parent, both end in RefreshActive, which
 * walks down the tree; while inBatch_ is set, the engine is not told of them or of new behaviours.
 */
#include "platform/core/SceneObject.h"

#include "platform/base/Log.h"
#include "platform/core/Engine.h"

namespace cs {

SceneObject::SceneObject(Engine& engine, std::string name)
    : engine_(engine), name_(std::move(name)) {}

void SceneObject::SetName(std::string n) {
    if (n == name_) return;
    std::string old = std::move(name_);
    name_ = std::move(n);
    engine_.Renamed(*this, old);
}

SceneObject::~SceneObject() {
    transform_.DetachAll();
}

SceneObject* SceneObject::Parent() const {
    auto* p = transform_.Parent();
    return p ? &p->Object() : nullptr;
}

SceneObject* SceneObject::Child(int i) const {
    auto* c = transform_.Child(i);
    return c ? &c->Object() : nullptr;
}

SceneObject* SceneObject::FindChild(const std::string& name) const {
    auto* t = transform_.Find(name);
    return t ? &t->Object() : nullptr;
}

void SceneObject::Attach(std::unique_ptr<Behaviour> b) {
    // Both links are set before Refresh hands the behaviour to the engine.
    b->object_ = this;
    b->engine_ = &engine_;
    Behaviour& ref = *b;
    behaviours_.push_back(std::move(b));
    if (!inBatch_) engine_.Refresh(ref);
}

void SceneObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    auto* p = Parent();
    RefreshActive(p ? p->activeInHierarchy_ : true);
}

void SceneObject::OnParentChanged() {
    auto* p = Parent();
    RefreshActive(p ? p->activeInHierarchy_ : true);
}

void SceneObject::RefreshActive(bool parentActive) {
    bool now = activeSelf_ && parentActive;
    // An unchanged result ends the walk, since the children would see the same parent state as
    // before.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (!inBatch_) engine_.OnObjectActiveChanged(*this);
    // Copy: a hook may re-parent children while we walk them.
    auto children = transform_.Children();
    for (auto* c : children) c->Object().RefreshActive(activeInHierarchy_);
}

bool SceneObject::SendOperation(const std::string& name, const OpArg& arg) {
    bool any = false;
    // Index loop: an operation may add behaviours to this object.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        // The raw pointer stays good if the call grows the vector: only the unique_ptrs move, not
        // the behaviour.
        Behaviour* b = behaviours_[i].get();
        if (b->IsDestroyed() || !b->HasOperation(name)) continue;
        b->CallOperation(name, arg);
        any = true;
    }
    if (!any) Log::Error(Str("no behaviour of '", name_, "' has an operation '", name, "'"));
    return any;
}

}  // namespace cs
