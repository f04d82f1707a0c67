/*
 * Runs the frame and the life of objects and behaviours. Frame calls the stages, hooks, delayed
 * calls and routines in a fixed order; Refresh compares what a behaviour should be with what it is
 * and calls the hooks that close the gap. Destruction is queued and carried out late in the frame
 * by ProcessDestroyQueue, which runs the hooks before it frees memory. Since hooks may add or
 * remove behaviours and objects, the lists they can change are walked by index, by copy or through
 * handles.
 */
#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/base/Assert.h"
#include "platform/base/Log.h"
#include "platform/core/ResetList.h"

namespace cs {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine() : routines_([this] { return clock_.Now(); }), scenes_(*this) {
    // Set before RunAll, so a reset that asks for Current() gets this engine.
    g_current = this;
    MoveWatch::Moved().clear();
    ResetList::RunAll();
}

Engine::~Engine() {
    // Objects first (their hooks may still talk to systems), then the systems.
    std::vector<SceneObject*> doomed;
    // Roots only, because DestroyNow goes down to the children itself.
    for (auto& o : objects_)
        if (!o->Parent()) DestroyNow(*o, doomed);
    byName_.clear();
    objects_.clear();
    routines_.Clear();
    calls_.Clear();
    systems_.clear();
    MoveWatch::Moved().clear();
    if (g_current == this) g_current = nullptr;
}

Engine& Engine::Current() {
    CS_ASSERT(g_current, "no engine is running");
    return *g_current;
}
Engine* Engine::CurrentOrNull() {
    return g_current;
}

// ---------------------------------------------------------------- frames

void Engine::RunStage(FrameStage s, float dt) {
    auto& list = stages_[static_cast<int>(s)];
    for (size_t i = 0; i < list.size(); ++i) list[i]->Step(s, dt);
}

void Engine::Frame() {
    // While held, frame hooks, delayed calls, routines, tweens, physics and scene loads stand
    // still; starts, input, destruction and drawing go on.
    if (held_) {
        float dt = clock_.Hold();
        heldSeconds_ += dt;
        RunPendingStarts();
        RunStage(FrameStage::Input, dt);
        RunPendingStarts();
        ProcessDestroyQueue();
        RunStage(FrameStage::Render, 0);
        return;
    }
    float dt = clock_.Advance();
    RunPendingStarts();
    RunStage(FrameStage::Input, dt);
    // A second pass for behaviours made live by the input stage: RunFrameHooks passes over those
    // that have not started.
    RunPendingStarts();
    RunFrameHooks();
    calls_.RunDue(clock_.Now());
    routines_.RunFrame();
    RunStage(FrameStage::Tweens, dt);
    RunStage(FrameStage::Physics, dt);
    ProcessDestroyQueue();
    scenes_.ApplyPendingLoad();
    RunStage(FrameStage::Render, dt);
    routines_.RunEndOfFrame();
}

void Engine::RunFrames(int n) {
    for (int i = 0; i < n && !quit_; ++i) Frame();
}

void Engine::RunSeconds(double seconds) {
    // The small allowance stops a sum of frame times that lands just under the end from costing
    // one more frame.
    double end = RunTime() + seconds - 1e-9;
    while (RunTime() < end && !quit_) Frame();
}

void Engine::RunPendingStarts() {
    // Starts may enable more behaviours; those start in the same pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Behaviour* b = pendingStart_[i];
        if (!b) continue;
        // Cleared even when the start is skipped, so a behaviour disabled in the meantime is
        // queued again when it is next enabled.
        b->startQueued_ = false;
        if (!b->live_ || b->started_) continue;
        b->started_ = true;
        b->OnStarted();
    }
    pendingStart_.clear();
}

void Engine::RunFrameHooks() {
    size_t count = frameList_.size();  // behaviours enabled now wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = frameList_[i];
        if (!b || !b->started_ || b->destroyQueued_) continue;
        b->OnFrame();
        // The base OnFrame clears wantsFrame_, so a class without its own drops out after one
        // call.
        if (!b->wantsFrame_) RemoveFromFrameList(*b);
    }
    // Close the gaps now that the walk is over, and keep each frameIndex_ equal to its place: [A,
    // null, C] becomes [A, C] and C moves from 2 to 1.
    if (frameHoles_ > 0) {
        size_t w = 0;
        for (size_t r = 0; r < frameList_.size(); ++r) {
            if (!frameList_[r]) continue;
            frameList_[w] = frameList_[r];
            frameList_[w]->frameIndex_ = static_cast<int>(w);
            ++w;
        }
        frameList_.resize(w);
        frameHoles_ = 0;
    }
}

void Engine::RemoveFromFrameList(Behaviour& b) {
    if (b.frameIndex_ < 0) return;
    // Blank the slot rather than erase it: RunFrameHooks may be walking the list, and the
    // frameIndex_ of later entries must stay true.
    frameList_[b.frameIndex_] = nullptr;
    b.frameIndex_ = -1;
    ++frameHoles_;
}

// ---------------------------------------------------------------- lifecycle

void Engine::Refresh(Behaviour& b) {
    // When nothing has changed this calls no hook, so it may be called freely. A behaviour added
    // to an inactive object gets its OnCreated here once the object is active.
    bool active = b.object_->ActiveInHierarchy() && !b.destroyQueued_;
    if (active && !b.created_) {
        b.created_ = true;
        b.OnCreated();
        // OnCreated may have deactivated the object or destroyed this behaviour, so ask again.
        active = b.object_->ActiveInHierarchy() && !b.destroyQueued_;
    }
    bool shouldLive = active && b.enabled_ && b.created_;
    if (shouldLive && !b.live_) {
        // The state is set before the hook, so a nested Refresh from inside OnEnabled sees the
        // behaviour as live and does not enable it twice.
        b.live_ = true;
        if (b.wantsFrame_ && b.frameIndex_ < 0) {
            b.frameIndex_ = static_cast<int>(frameList_.size());
            frameList_.push_back(&b);
        }
        if (!b.started_ && !b.startQueued_) {
            b.startQueued_ = true;
            pendingStart_.push_back(&b);
        }
        b.OnEnabled();
    } else if (!shouldLive && b.live_) {
        b.live_ = false;
        RemoveFromFrameList(b);
        b.OnDisabled();
        // Disabling the behaviour alone leaves its routines running.
        if (!b.object_->ActiveInHierarchy()) routines_.StopAll(&b);
    }
}

void Engine::OnObjectActiveChanged(SceneObject& o) {
    for (size_t i = 0; i < o.behaviours_.size(); ++i) Refresh(*o.behaviours_[i]);
}

void Engine::BeginBatch() {
    ++batchDepth_;
}

namespace {
std::string PathOf(const SceneObject& o) {
    std::string path = o.Name();
    for (const SceneObject* p = o.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}
}  // namespace

void Engine::CheckRequiredFields(const std::vector<Handle<SceneObject>>& built) const {
    for (auto& h : built) {
        const SceneObject* o = h.Get();
        if (!o) continue;
        for (auto& b : o->Behaviours()) {
            RequiredFields fields;
            b->RequireFields(fields);
            for (auto& field : fields.Missing())
                Log::Error(Str("scene '", scenes_.ActiveName(), "': object '", PathOf(*o),
                               "': ", b->TypeName(), ".", field, " is not set"));
        }
    }
}

void Engine::NoteBatchObject(SceneObject& o) {
    o.inBatch_ = true;
    batch_.push_back(&o);
}

void Engine::EndBatch() {
    // Batches nest: only the outermost end runs the hooks, and an end without a begin is ignored.
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    std::vector<Handle<SceneObject>> built(batch_.begin(), batch_.end());
    for (auto* o : batch_) o->inBatch_ = false;
    // Emptied before any hook runs, since a hook may build a batch of its own; from here on the
    // objects are reached through the handles in built.
    batch_.clear();
    CheckRequiredFields(built);
    // Every OnCreated of the batch first, then every OnEnabled.
    for (auto& h : built) {
        auto* o = h.Get();
        if (!o || !o->ActiveInHierarchy()) continue;
        for (size_t i = 0; i < o->behaviours_.size(); ++i) {
            Behaviour& b = *o->behaviours_[i];
            if (!b.created_ && !b.destroyQueued_ && o->ActiveInHierarchy()) {
                b.created_ = true;
                b.OnCreated();
            }
        }
    }
    for (auto& h : built) {
        auto* o = h.Get();
        if (!o) continue;
        OnObjectActiveChanged(*o);
    }
}

SceneObject& Engine::CreateObject(const std::string& name, Transform* parent) {
    auto obj = std::make_unique<SceneObject>(*this, name);
    SceneObject& ref = *obj;
    objects_.push_back(std::move(obj));
    ref.registryIt_ = std::prev(objects_.end());
    ref.creation_ = created_++;
    byName_[ref.name_].push_back(&ref);
    if (InBatch()) NoteBatchObject(ref);
    if (parent) ref.transform_.SetParent(parent, false);
    return ref;
}

SceneObject& Engine::Instantiate(const Template& t, Transform* parent) {
    BeginBatch();
    SceneObject* made = nullptr;
    if (t.build) {
        made = &t.build(*this);
    } else {
        Log::Error(Str("template '", t.name, "' is empty"));
        made = &CreateObject(t.name);
    }
    // Attach before EndBatch, so the hooks already run under the parent, and an inactive parent
    // holds them back.
    if (parent) made->GetTransform().SetParent(parent, false);
    EndBatch();
    return *made;
}

void Engine::KeepAcrossScenes(SceneObject& object) {
    SceneObject* root = &object;
    while (root->Parent()) root = root->Parent();
    // UnloadSceneObjects looks for the mark on roots alone, so it goes on the root and covers the
    // whole tree.
    root->survives_ = true;
}

void Engine::Destroy(SceneObject* o, float delay) {
    if (!o || o->destroyQueued_) return;
    if (delay > 0) {
        // A handle, because the object may be gone by then. Until the delay is over the object is
        // not marked, so Find still returns it.
        Handle<SceneObject> h(o);
        calls_.Schedule(
            this, "destroy",
            [this, h] {
                if (auto* obj = h.Get()) Destroy(obj);
            },
            Now(), delay);
        return;
    }
    o->destroyQueued_ = true;
    destroyQueue_.push_back(o);
}

void Engine::Destroy(Behaviour* b) {
    if (!b || b->destroyQueued_) return;
    b->destroyQueued_ = true;
    behaviourDestroyQueue_.push_back(b);
}

void Engine::EndBehaviour(Behaviour& b) {
    b.destroyQueued_ = true;
    if (b.live_) {
        b.live_ = false;
        RemoveFromFrameList(b);
        b.OnDisabled();
    }
    if (b.created_) b.OnDestroyed();
    routines_.StopAll(&b);
    calls_.CancelAll(&b);
    // Blank the entry instead of erasing it, because RunPendingStarts may be walking this list by
    // index.
    if (b.startQueued_)
        std::replace(pendingStart_.begin(), pendingStart_.end(), &b,
                     static_cast<Behaviour*>(nullptr));
    RemoveFromFrameList(b);
    // Last, so handles to the behaviour still work inside its final hooks.
    b.life_.Kill();
}

void Engine::DestroyNow(SceneObject& o, std::vector<SceneObject*>& doomed) {
    o.destroyQueued_ = true;
    // A parent is listed before its children, which is why ProcessDestroyQueue frees in reverse.
    doomed.push_back(&o);
    for (size_t i = 0; i < o.behaviours_.size(); ++i) EndBehaviour(*o.behaviours_[i]);
    // A copy, so a hook that moves a child does not upset the loop.
    auto children = o.transform_.Children();
    for (auto* c : children) DestroyNow(c->Object(), doomed);
}

void Engine::ProcessDestroyQueue() {
    // Behaviours first: an object destroyed in the same frame takes its behaviours along.
    while (!behaviourDestroyQueue_.empty()) {
        // Take the queue away before working on it: hooks may queue more, which the outer loop
        // picks up.
        auto queue = std::move(behaviourDestroyQueue_);
        behaviourDestroyQueue_.clear();
        for (auto* b : queue) {
            SceneObject* o = b->object_;
            // The object's own destruction below ends this behaviour with the others.
            if (o->destroyQueued_) continue;
            EndBehaviour(*b);
            auto& list = o->behaviours_;
            for (size_t i = 0; i < list.size(); ++i)
                if (list[i].get() == b) {
                    list.erase(list.begin() + i);
                    break;
                }
        }
    }
    std::vector<SceneObject*> doomed;
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto* o : queue) {
            if (std::find(doomed.begin(), doomed.end(), o) != doomed.end()) continue;
            DestroyNow(*o, doomed);
        }
    }
    // Hooks are done for all of them; now free the memory, children before parents.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        SceneObject* o = *it;
        o->life_.Kill();
        o->transform_.DetachAll();
        Unindex(*o, o->name_);
        objects_.erase(o->registryIt_);
    }
}

void Engine::UnloadSceneObjects() {
    // Children go with their roots, and those of a surviving root stay.
    for (auto& o : objects_)
        if (!o->Parent() && !o->survives_ && !o->destroyQueued_) Destroy(o.get());
    ProcessDestroyQueue();
    // By index: a system may be added meanwhile (SettingsStore::Current adds a missing store).
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnSceneUnloaded();
}

// ---------------------------------------------------------------- queries

SceneObject* Engine::Find(const std::string& name) const {
    auto named = byName_.find(name);
    if (named == byName_.end()) return nullptr;
    // The list is in creation order, so the oldest active object of that name wins.
    for (SceneObject* o : named->second)
        if (o->ActiveInHierarchy() && !o->destroyQueued_) return o;
    return nullptr;
}

bool Engine::Unindex(SceneObject& o, const std::string& name) {
    auto named = byName_.find(name);
    if (named == byName_.end()) return false;
    auto& list = named->second;
    auto it = std::find(list.begin(), list.end(), &o);
    if (it == list.end()) return false;
    list.erase(it);
    if (list.empty()) byName_.erase(named);
    return true;
}

void Engine::Renamed(SceneObject& o, const std::string& old) {
    // An object the engine no longer lists (it is being freed) stays out of the index.
    if (!Unindex(o, old)) return;
    auto& list = byName_[o.name_];
    // Insert by age: a creation_ of 5 goes between 3 and 9.
    auto at =
        std::upper_bound(list.begin(), list.end(), o.creation_,
                         [](uint64_t n, const SceneObject* other) { return n < other->creation_; });
    list.insert(at, &o);
}

SceneObject* Engine::FindWithTag(const std::string& tag) const {
    for (auto& o : objects_)
        if (o->ActiveInHierarchy() && !o->destroyQueued_ && o->Tag() == tag) return o.get();
    return nullptr;
}

std::vector<SceneObject*> Engine::FindAllWithTag(const std::string& tag) const {
    std::vector<SceneObject*> out;
    for (auto& o : objects_)
        if (o->ActiveInHierarchy() && !o->destroyQueued_ && o->Tag() == tag) out.push_back(o.get());
    return out;
}

Behaviour* Engine::FindBehaviourByType(const std::string& type) const {
    for (auto& o : objects_) {
        if (!o->ActiveInHierarchy() || o->destroyQueued_) continue;
        for (auto& b : o->behaviours_)
            if (!b->destroyQueued_ && b->TypeName() == type) return b.get();
    }
    return nullptr;
}

// ---------------------------------------------------------------- application

std::vector<Handle<Behaviour>> Engine::LiveBehaviours() const {
    // A snapshot of handles, since a hook may change the lists: a behaviour that has ended by its
    // turn is skipped, while one that was only disabled still gets the message.
    std::vector<Handle<Behaviour>> live;
    for (auto& o : objects_)
        for (auto& b : o->behaviours_)
            if (b->live_) live.emplace_back(b.get());
    return live;
}

void Engine::SendFocus(bool hasFocus) {
    for (auto& h : LiveBehaviours())
        if (auto* b = h.Get()) b->OnFocus(hasFocus);
}

void Engine::SendPause(bool paused) {
    for (auto& h : LiveBehaviours())
        if (auto* b = h.Get()) b->OnPause(paused);
}

}  // namespace cs
