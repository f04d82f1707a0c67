/*
 * Plays one named clip at a time by advancing a playhead, writing the tracks' values to their
 * targets and then sending the events passed. Play only moves the playhead; the pose changes at
 * the next Advance, which AnimationSystem calls while the animator is enabled. Bindings resolve
 * each track's path once and remember the target's original value, which Rebind puts back. The
 * counter serial_ lets a running event loop notice that a handler has called Play or Rebind.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimationSystem.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"

namespace cs {
namespace {

// A looping state much shorter than a frame would otherwise fire its events many times in
// one frame; beyond this many passes per frame the earlier passes' events are skipped.
constexpr int kMaxPassesPerFrame = 4;

// Walks one child name per step: "Panel/Hand" looks for Panel under the root, then Hand under
// Panel. The first missing name ends the walk with null.
SceneObject* FindPath(SceneObject& root, const std::string& path) {
    if (path.empty()) return &root;
    SceneObject* at = &root;
    size_t begin = 0;
    while (at && begin <= path.size()) {
        size_t slash = path.find('/', begin);
        std::string part =
            path.substr(begin, slash == std::string::npos ? std::string::npos : slash - begin);
        at = at->FindChild(part);
        if (slash == std::string::npos) break;
        begin = slash + 1;
    }
    return at;
}

}  // namespace

// ---------------------------------------------------------------- states

void Animator::AddState(AnimationClip clip) {
    // Copied out first, because the clip is moved into the state before the name is used as the
    // key.
    std::string name = clip.name;
    // A stable sort, so events at the same time fire in the order they were added.
    std::stable_sort(
        clip.events.begin(), clip.events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    State s;
    s.clip = std::move(clip);
    // A state with the same name is replaced, and the new one starts unbound, so the next Advance
    // binds it.
    states_[name] = std::move(s);
    if (default_.empty()) default_ = name;
}

bool Animator::HasState(const std::string& name) const {
    return states_.count(name) != 0;
}

void Animator::SetDefaultState(const std::string& name) {
    if (!HasState(name)) {
        Log::Error(Str("animator of '", Name(), "' has no state '", name, "'"));
        return;
    }
    default_ = name;
}

Animator::State* Animator::Current() {
    auto it = states_.find(current_);
    return it == states_.end() ? nullptr : &it->second;
}
const Animator::State* Animator::Current() const {
    auto it = states_.find(current_);
    return it == states_.end() ? nullptr : &it->second;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    auto it = states_.find(state);
    // An unknown name leaves the current state playing as it was.
    if (it == states_.end()) {
        Log::Error(Str("animator of '", Name(), "' has no state '", state, "'"));
        return;
    }
    current_ = state;
    // A normalized time of 0.5 in a 2 s clip starts at 1 s; negative values start at 0.
    elapsed_ = std::max(0.0f, normalizedTime) * it->second.clip.duration;
    // Tells the next Advance to include events lying exactly on the start time, which its window
    // otherwise leaves out.
    fresh_ = true;
    ++serial_;
}

float Animator::NormalizedTime() const {
    const State* s = Current();
    if (!s) return 0;
    float d = s->clip.duration;
    if (d <= 0) return 1;
    // For a looping clip this counts passes too: 5 s into a 2 s loop gives 2.5. Other clips stop
    // at 1 once advanced to their end.
    return static_cast<float>(elapsed_ / d);
}

float Animator::StateTime() const {
    const State* s = Current();
    return s ? PoseTime(*s) : 0;
}

float Animator::PoseTime(const State& s) const {
    float d = s.clip.duration;
    if (d <= 0) return 0;
    if (!s.clip.loop) return static_cast<float>(std::min<double>(elapsed_, d));
    // The playhead of a loop is never wrapped, only the time used for the pose: 5 s into a 2 s
    // loop poses at 1 s.
    return static_cast<float>(std::fmod(elapsed_, static_cast<double>(d)));
}

// ---------------------------------------------------------------- binding

void Animator::EnsureBound() {
    // Binds every state, not just the current one, so the defaults are read before a clip has
    // changed them.
    for (auto& [name, s] : states_)
        if (!s.bound) BindState(s);
}

void Animator::BindState(State& s) {
    // Set even if a path turns out to be missing, so the error is logged once per binding and not
    // every frame.
    s.bound = true;
    s.bindings.clear();
    for (const AnimationTrack& t : s.clip.tracks) {
        SceneObject* target = FindPath(Object(), t.path);
        if (!target) {
            Log::Error(Str("animator of '", Name(), "': state '", s.clip.name,
                           "' has no object at path '", t.path, "'"));
            // Keeps this list parallel to the clip's tracks; Apply uses the same index for both
            // and skips -1.
            s.bindings.push_back(-1);
            continue;
        }
        int found = -1;
        // States that drive the same property of the same object share one binding, so a state
        // added later does not record an animated value as the default. Float tracks each get
        // their own, since two setters on one object may drive different things.
        if (t.property != AnimProperty::Float)
            for (size_t i = 0; i < bindings_.size(); ++i)
                if (bindings_[i].target.Get() == target && bindings_[i].property == t.property)
                    found = static_cast<int>(i);
        if (found < 0) {
            Binding b;
            b.target = Handle<SceneObject>(target);
            b.property = t.property;
            Transform& tr = target->GetTransform();
            switch (t.property) {
                case AnimProperty::LocalPosition:
                    b.value = tr.LocalPosition();
                    b.hasValue = true;
                    break;
                case AnimProperty::LocalScale:
                    b.value = tr.LocalScale();
                    b.hasValue = true;
                    break;
                case AnimProperty::LocalRotation:
                    b.value = Vec3(tr.LocalRotation(), 0, 0);
                    b.hasValue = true;
                    break;
                case AnimProperty::Active:
                    b.active = target->ActiveSelf();
                    b.hasValue = true;
                    break;
                case AnimProperty::Float:
                    b.set = t.set;
                    // Without a getter there is no default to record, and Rebind leaves the
                    // property alone.
                    if (t.get) {
                        b.value = Vec3(t.get(*target), 0, 0);
                        b.hasValue = true;
                    }
                    break;
            }
            bindings_.push_back(std::move(b));
            found = static_cast<int>(bindings_.size()) - 1;
        }
        s.bindings.push_back(found);
    }
}

void Animator::Rebind() {
    for (Binding& b : bindings_) {
        SceneObject* o = b.target.Get();
        if (!o || !b.hasValue) continue;
        Transform& tr = o->GetTransform();
        switch (b.property) {
            case AnimProperty::LocalPosition:
                tr.SetLocalPosition(b.value);
                break;
            case AnimProperty::LocalScale:
                tr.SetLocalScale(b.value);
                break;
            case AnimProperty::LocalRotation:
                tr.SetLocalRotation(b.value.x);
                break;
            case AnimProperty::Active:
                o->SetActive(b.active);
                break;
            case AnimProperty::Float:
                if (b.set) b.set(*o, b.value.x);
                break;
        }
    }
    // The targets now hold their defaults, so binding again captures the same values.
    bindings_.clear();
    // The states still hold indices into the cleared list, so all of them must be bound again
    // before anything is applied.
    for (auto& [name, s] : states_) s.bound = false;
    EnsureBound();
    current_.clear();
    if (!default_.empty()) Play(default_);
    // Raised here as well because Play may not have run, and an event loop that led to this call
    // must still stop.
    ++serial_;
}

// ---------------------------------------------------------------- playing

void Animator::Apply(State& s, float time) {
    for (size_t i = 0; i < s.clip.tracks.size(); ++i) {
        int bi = s.bindings[i];
        if (bi < 0) continue;
        SceneObject* o = bindings_[bi].target.Get();
        if (!o || o->IsDestroyed()) continue;
        const AnimationTrack& t = s.clip.tracks[i];
        // Evaluate returns zero for a track without keys, which would move or shrink the target.
        if (t.keys.empty()) continue;
        Vec3 v = t.Evaluate(time);
        Transform& tr = o->GetTransform();
        switch (t.property) {
            case AnimProperty::LocalPosition:
                tr.SetLocalPosition(v);
                break;
            case AnimProperty::LocalScale:
                tr.SetLocalScale(v);
                break;
            case AnimProperty::LocalRotation:
                tr.SetLocalRotation(v.x);
                break;
            case AnimProperty::Active:
                // SetActive is called only on a real change, not every frame the track holds its
                // value.
                if (o->ActiveSelf() != (v.x > 0.5f)) o->SetActive(v.x > 0.5f);
                break;
            case AnimProperty::Float:
                if (t.set) t.set(*o, v.x);
                break;
        }
    }
}

// Sends the events in the window after `from` up to and including `to`, so one on a frame boundary
// fires once. includeFrom also admits `from` itself, for the first step after Play.
void Animator::FireEvents(State& s, double from, double to, bool includeFrom) {
    if (s.clip.events.empty()) return;
    double d = s.clip.duration;
    unsigned serial = serial_;
    // A handler may start another state, rebind, or disable or destroy the animator; the remaining
    // events then belong to nothing that is playing and are dropped.
    auto stillHere = [&] { return serial_ == serial && IsActiveAndEnabled() && !IsDestroyed(); };
    // Once a clip that does not loop has ended, `from` equals `to` and nothing fires again. An
    // event placed after the duration is not reached.
    if (!s.clip.loop || d <= 0) {
        for (const AnimationEvent& e : s.clip.events) {
            double t = e.time;
            if ((includeFrom ? t >= from : t > from) && t <= to) {
                Object().SendOperation(e.operation, e.arg);
                if (!stillHere()) return;
            }
        }
        return;
    }
    long first = static_cast<long>(std::floor(from / d));
    long last = static_cast<long>(std::floor(to / d));
    // If one frame covers passes 0 to 9, first becomes 9 - 4 + 1 = 6 and only passes 6 to 9 send
    // events.
    first = std::max(first, last - kMaxPassesPerFrame + 1);
    for (long k = first; k <= last; ++k) {
        for (const AnimationEvent& e : s.clip.events) {
            // Event times are laid out on the unwrapped playhead. In a 2 s loop going from 1.9 to
            // 2.1, an event at 0 is met in pass 1, at 2.0.
            double t = k * d + e.time;
            if ((includeFrom ? t >= from : t > from) && t <= to) {
                Object().SendOperation(e.operation, e.arg);
                if (!stillHere()) return;
            }
        }
    }
}

void Animator::Advance(float dt) {
    // The default starts at the first step, not when a state is added, so SetDefaultState or Play
    // can still be called before it.
    if (!Current() && !defaultStarted_ && !default_.empty()) {
        defaultStarted_ = true;
        Play(default_);
    }
    State* s = Current();
    if (!s) return;
    // Repeated each frame because states may be added while playing; bound ones cost only a flag
    // test.
    EnsureBound();
    double from = elapsed_;
    bool includeFrom = fresh_;
    // Cleared before the events go out, since a handler that calls Play sets it again for the next
    // step.
    fresh_ = false;
    // A negative speed counts as 0, so the playhead never runs backwards.
    double to = from + static_cast<double>(dt) * std::max(0.0f, speed_);
    if (!s->clip.loop || s->clip.duration <= 0)
        to = std::min<double>(to, std::max(0.0f, s->clip.duration));
    // Stored before any handler runs, or it would overwrite the position a handler's Play has set.
    elapsed_ = to;
    // The pose comes first, so event handlers see the objects as they are in this frame.
    Apply(*s, PoseTime(*s));
    FireEvents(*s, from, to, includeFrom);
}

// ---------------------------------------------------------------- hooks

void Animator::OnEnabled() {
    Object().GetEngine().System<AnimationSystem>().Add(this);
}

void Animator::OnDisabled() {
    // Only the registration goes; the state and playhead stay, so enabling again resumes where it
    // stopped.
    Object().GetEngine().System<AnimationSystem>().Remove(this);
}

const OperationTable* Animator::Operations() const {
    // Registered through PlayByName because an operation passes just the name, and a default
    // argument is lost through a method pointer.
    static const OperationTable table = OperationTable::Of<Animator>()
                                            .Add("Play", &Animator::PlayByName)
                                            .Add("Rebind", &Animator::Rebind);
    return &table;
}

void Animator::PlayByName(const std::string& state) {
    Play(state);
}

}  // namespace cs
