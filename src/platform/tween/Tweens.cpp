/*
 * Creates tweens, advances them each step and finds them again by target or id. A factory wraps a
 * Transform or a pair of functions in an accessor, builds a core around it and passes it to Adopt,
 * which queues it in pending_ and returns a weak handle. Step moves the queue into tweens_,
 * advances what is running and erases the dead at the end. The calls by key or id work on a
 * snapshot of both lists, so a tween can be found before its first step. A tween with a parent is
 * left to its sequence.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/core/Transform.h"
#include "platform/tween/JumpTween.h"
#include "platform/tween/PathTween.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/ValueTween.h"

namespace cs {

using tween_detail::TweenCore;

namespace {

// ---- accessors of transforms ----
struct WorldPos {
    // Not owned. The same Transform is also the tween's target, so Step notices its scene object's
    // death through Alive() before it moves the tween.
    Transform* t;
    Vec3 Get() const { return t->Position(); }
    void Set(Vec3 v) const { t->SetPosition(v); }
};
struct LocalPos {
    Transform* t;
    Vec3 Get() const { return t->LocalPosition(); }
    void Set(Vec3 v) const { t->SetLocalPosition(v); }
};
// Each write reads the position afresh and replaces one axis, so a MoveX and a MoveY on the same
// object can run together without undoing each other.
template <bool World>
struct PosAxis {
    Transform* t;
    int axis;  // 0 x, 1 y
    Vec3 Read() const { return World ? t->Position() : t->LocalPosition(); }
    float Get() const { return axis == 0 ? Read().x : Read().y; }
    void Set(float v) const {
        Vec3 p = Read();
        (axis == 0 ? p.x : p.y) = v;
        World ? t->SetPosition(p) : t->SetLocalPosition(p);
    }
};
// Leaves z as it is at the moment of each write, not as it was when the tween started.
template <bool World>
struct PosXY {
    Transform* t;
    Vec3 Read() const { return World ? t->Position() : t->LocalPosition(); }
    Vec2 Get() const { return Read().xy(); }
    void Set(Vec2 v) const {
        Vec3 p{v.x, v.y, Read().z};
        World ? t->SetPosition(p) : t->SetLocalPosition(p);
    }
};
struct LocalScale {
    Transform* t;
    Vec3 Get() const { return t->LocalScale(); }
    void Set(Vec3 v) const { t->SetLocalScale(v); }
};
// Passes the current z scale back in, so depth scaling is untouched.
struct ScaleXYAccess {
    Transform* t;
    Vec2 Get() const { return t->LocalScale().xy(); }
    void Set(Vec2 v) const { t->SetLocalScale({v.x, v.y, t->LocalScale().z}); }
};
struct WorldRot {
    Transform* t;
    float Get() const { return t->Rotation(); }
    void Set(float v) const { t->SetRotation(v); }
};
struct LocalRot {
    Transform* t;
    float Get() const { return t->LocalRotation(); }
    void Set(float v) const { t->SetLocalRotation(v); }
};

// ---- accessors through functions ----
template <class T>
struct FnAccess {
    // Both must be callable, since invoking an empty std::function throws; MakeFn checks this
    // before building the accessor.
    std::function<T()> get;
    std::function<void(T)> set;
    T Get() const { return get(); }
    void Set(T v) const { set(v); }
};
// Animates one float out of a Color. Set takes the colour anew each time, so red, green and blue
// changed elsewhere during the fade are kept.
struct AlphaAccess {
    std::function<Color()> get;
    std::function<void(Color)> set;
    float Get() const { return get().a; }
    void Set(float a) const {
        Color c = get();
        c.a = a;
        set(c);
    }
};

// args go straight to the constructor of Core, after which duration and target are filled in by
// Adopt; no constructor here takes them.
template <class Core, class... Args>
Tween Make(TweenTarget target, float duration, Args&&... args) {
    return Tweens::Current()->Adopt(std::make_shared<Core>(std::forward<Args>(args)...),
                                    std::move(target), duration);
}

template <class T>
Tween MakeFn(TweenTarget target, std::function<T()> get, std::function<void(T)> set, T end,
             float duration) {
    // The failure result is an empty handle with nothing queued, so the getter and setter are
    // never called.
    if (!get || !set) {
        Log::Error("tween: a value tween needs both a getter and a setter");
        return {};
    }
    return Make<tween_detail::ValueTween<T, FnAccess<T>>>(
        std::move(target), duration, FnAccess<T>{std::move(get), std::move(set)}, end);
}

}  // namespace

Tweens::~Tweens() = default;

// Looked up on every call, so the static functions act on whichever engine is current at that
// moment.
Tweens* Tweens::Current() {
    return &Engine::Current().System<Tweens>();
}

Tween Tweens::Adopt(std::shared_ptr<TweenCore> core, TweenTarget target, float duration) {
    // A negative duration becomes 0, and such a tween ends as soon as it plays past its delay.
    core->duration = std::max(0.0f, duration);
    core->target = std::move(target);
    // Taken before the move below empties core. The list holds the owning pointer and the handle a
    // weak one, so dropping a handle does not end the tween.
    std::weak_ptr<TweenCore> ref = core;
    pending_.push_back(std::move(core));
    return Tween(ref);
}

// Tweens made before this call get their first move in it; those made by callbacks during the loop
// wait in pending_ for the next one.
void Tweens::Step(FrameStage, float dt) {
    for (auto& c : pending_) tweens_.push_back(std::move(c));
    pending_.clear();
    size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        // A raw pointer is enough here: Kill() just marks the core, and erasing waits until the
        // loop is over.
        TweenCore* c = tweens_[i].get();
        if (c->killed || c->parent) continue;
        if (!c->Alive()) {
            c->Kill();
            continue;
        }
        // A finished tween with autoKill off stays in the list, idle, until Restart clears
        // complete.
        if (c->paused || c->complete) continue;
        // With dt 0.02 and a time scale of 0.5 the step is 0.01, or 0.02 when the scale is
        // ignored. At scale 0 GotoPos still runs with an unchanged position, so a tween without
        // delay begins and onUpdate fires.
        double step = c->ignoreTimeScale ? dt : static_cast<double>(dt) * timeScale_;
        c->GotoPos(c->pos + step);
        // complete is read again after the callbacks, so a tween restarted from its own onComplete
        // lives on.
        if (c->complete && c->autoKill && !c->killed) c->Kill();
    }
    // Tweens that have joined a sequence leave this list too, which gives up its share of their
    // ownership.
    std::erase_if(tweens_,
                  [](const std::shared_ptr<TweenCore>& c) { return c->killed || c->parent; });
}

// Paused tweens, finished ones that are kept and ones still waiting for their first step count as
// well.
size_t Tweens::Count() const {
    size_t n = 0;
    for (auto* list : {&tweens_, &pending_})
        for (auto& c : *list)
            if (!c->killed && !c->parent) ++n;
    return n;
}

// The copied shared pointers keep every core in the result alive, even if a callback leads to its
// removal from the lists.
std::vector<std::shared_ptr<TweenCore>> Tweens::TopLevel() const {
    std::vector<std::shared_ptr<TweenCore>> out;
    out.reserve(tweens_.size() + pending_.size());
    for (auto* list : {&tweens_, &pending_})
        for (auto& c : *list)
            if (!c->killed && !c->parent) out.push_back(c);
    return out;
}

// Acts on a snapshot: the actions may run callbacks that make or kill tweens.
template <class Pred, class Act>
int Tweens::ForMatching(Pred pred, Act act) {
    int count = 0;
    // The state is tested again although TopLevel() filtered on it, because an action earlier in
    // this loop may have killed a later tween or given it a parent.
    for (auto& c : TopLevel())
        if (!c->killed && !c->parent && pred(*c)) {
            act(*c);
            ++count;
        }
    return count;
}

// ---------------------------------------------------------------- factories

Tween Tweens::Move(Transform& t, Vec3 end, float duration) {
    // The Transform converts to the TweenTarget, so its own address, not that of its scene object,
    // is the key that KillTweensOf and IsTweening compare.
    return Make<tween_detail::ValueTween<Vec3, WorldPos>>(t, duration, WorldPos{&t}, end);
}
Tween Tweens::MoveX(Transform& t, float x, float duration) {
    return Make<tween_detail::ValueTween<float, PosAxis<true>>>(t, duration, PosAxis<true>{&t, 0},
                                                                x);
}
Tween Tweens::MoveY(Transform& t, float y, float duration) {
    return Make<tween_detail::ValueTween<float, PosAxis<true>>>(t, duration, PosAxis<true>{&t, 1},
                                                                y);
}
Tween Tweens::MoveXY(Transform& t, Vec2 end, float duration) {
    return Make<tween_detail::ValueTween<Vec2, PosXY<true>>>(t, duration, PosXY<true>{&t}, end);
}
Tween Tweens::LocalMove(Transform& t, Vec3 end, float duration) {
    return Make<tween_detail::ValueTween<Vec3, LocalPos>>(t, duration, LocalPos{&t}, end);
}
Tween Tweens::LocalMoveX(Transform& t, float x, float duration) {
    return Make<tween_detail::ValueTween<float, PosAxis<false>>>(t, duration, PosAxis<false>{&t, 0},
                                                                 x);
}
Tween Tweens::LocalMoveY(Transform& t, float y, float duration) {
    return Make<tween_detail::ValueTween<float, PosAxis<false>>>(t, duration, PosAxis<false>{&t, 1},
                                                                 y);
}
Tween Tweens::LocalMoveXY(Transform& t, Vec2 end, float duration) {
    return Make<tween_detail::ValueTween<Vec2, PosXY<false>>>(t, duration, PosXY<false>{&t}, end);
}
Tween Tweens::Scale(Transform& t, Vec3 end, float duration) {
    return Make<tween_detail::ValueTween<Vec3, LocalScale>>(t, duration, LocalScale{&t}, end);
}
// Sets z along with x and y; ScaleXY is the one that leaves z alone.
Tween Tweens::Scale(Transform& t, float uniform, float duration) {
    return Scale(t, Vec3{uniform, uniform, uniform}, duration);
}
Tween Tweens::ScaleXY(Transform& t, Vec2 end, float duration) {
    return Make<tween_detail::ValueTween<Vec2, ScaleXYAccess>>(t, duration, ScaleXYAccess{&t}, end);
}
// The last argument asks for the short way round. From 350 to 10 degrees the turn is +20, so the
// start becomes -10 and the value runs from -10 to exactly 10. A relative turn skips this, so a
// relative 720 makes two full spins.
Tween Tweens::Rotate(Transform& t, float degrees, float duration) {
    return Make<tween_detail::ValueTween<float, WorldRot>>(t, duration, WorldRot{&t}, degrees,
                                                           true);
}
Tween Tweens::LocalRotate(Transform& t, float degrees, float duration) {
    return Make<tween_detail::ValueTween<float, LocalRot>>(t, duration, LocalRot{&t}, degrees,
                                                           true);
}
// duration covers all hops together, and a jumps value below 1 counts as 1. With 2 jumps the arcs
// peak at eased progress 0.25 and 0.75, each adding power to y.
Tween Tweens::Jump(Transform& t, Vec3 end, float power, int jumps, float duration) {
    return Make<tween_detail::JumpTween<WorldPos>>(t, duration, WorldPos{&t}, end, power, jumps);
}
Tween Tweens::LocalJump(Transform& t, Vec3 end, float power, int jumps, float duration) {
    return Make<tween_detail::JumpTween<LocalPos>>(t, duration, LocalPos{&t}, end, power, jumps);
}
Tween Tweens::Path(Transform& t, std::vector<Vec3> waypoints, float duration, PathType type) {
    // One waypoint is enough because the path tween puts the position it starts from in front of
    // the list.
    if (waypoints.empty()) {
        Log::Error("tween: a path needs at least one waypoint");
        return {};
    }
    return Make<tween_detail::PathTween<WorldPos>>(t, duration, WorldPos{&t}, std::move(waypoints),
                                                   type);
}
Tween Tweens::LocalPath(Transform& t, std::vector<Vec3> waypoints, float duration, PathType type) {
    if (waypoints.empty()) {
        Log::Error("tween: a path needs at least one waypoint");
        return {};
    }
    return Make<tween_detail::PathTween<LocalPos>>(t, duration, LocalPos{&t}, std::move(waypoints),
                                                   type);
}

// The target serves as key and life check here; the value itself passes through get and set. If
// these capture an object that can be destroyed, give that object as the target so that Step drops
// the tween with it.
Tween Tweens::To(TweenTarget target, std::function<float()> get, std::function<void(float)> set,
                 float end, float duration) {
    return MakeFn<float>(std::move(target), std::move(get), std::move(set), end, duration);
}
Tween Tweens::To(TweenTarget target, std::function<Vec2()> get, std::function<void(Vec2)> set,
                 Vec2 end, float duration) {
    return MakeFn<Vec2>(std::move(target), std::move(get), std::move(set), end, duration);
}
Tween Tweens::To(TweenTarget target, std::function<Vec3()> get, std::function<void(Vec3)> set,
                 Vec3 end, float duration) {
    return MakeFn<Vec3>(std::move(target), std::move(get), std::move(set), end, duration);
}
Tween Tweens::To(TweenTarget target, std::function<Color()> get, std::function<void(Color)> set,
                 Color end, float duration) {
    return MakeFn<Color>(std::move(target), std::move(get), std::move(set), end, duration);
}
Tween Tweens::Fade(TweenTarget target, std::function<Color()> get, std::function<void(Color)> set,
                   float alpha, float duration) {
    // Checked here because MakeFn expects functions of the animated type, while a fade animates a
    // float through Color functions.
    if (!get || !set) {
        Log::Error("tween: a fade needs both a getter and a setter");
        return {};
    }
    return Make<tween_detail::ValueTween<float, AlphaAccess>>(
        std::move(target), duration, AlphaAccess{std::move(get), std::move(set)}, alpha);
}

// Starts with length 0 and an empty target, so its key is null and no key search matches the
// sequence itself; tweens inside are reached through KillNested and ForEachNested.
Sequence Tweens::NewSequence() {
    Tween t = Current()->Adopt(std::make_shared<tween_detail::SequenceCore>(), {}, 0);
    return Sequence(t.core_);
}

// ---------------------------------------------------------------- by key or id

int Tweens::KillTweensOf(const void* key, bool complete) {
    // A null key would otherwise match every tween without a target, sequences included.
    if (!key) return 0;
    Tweens* sys = Current();
    int count = sys->ForMatching([key](TweenCore& c) { return c.target.KeyPtr() == key; },
                                 [complete](TweenCore& c) {
                                     // CompleteNow applies the end value and fires onComplete but
                                     // does not kill, hence the Kill() after it. A tween that
                                     // loops for ever goes to the end of its current loop.
                                     if (complete) c.CompleteNow();
                                     c.Kill();
                                 });
    // A fresh snapshot, taken after the first pass, so sequences killed there are not searched.
    // The result adds nested tweens to the top-level ones.
    for (auto& c : sys->TopLevel()) count += c->KillNested(key, complete);
    return count;
}

// A paused tween or one still in its delay counts as tweening; a finished one that is kept does
// not.
bool Tweens::IsTweening(const void* key) {
    if (!key) return false;
    Tweens* sys = Current();
    bool found = false;
    auto check = [&](TweenCore& c) {
        if (!c.killed && !c.complete && c.target.KeyPtr() == key) found = true;
    };
    for (auto& c : sys->TopLevel()) {
        check(*c);
        c->ForEachNested(check);
    }
    return found;
}

// Compares the ids of top-level tweens; one inside a sequence is not found by its own id.
int Tweens::Kill(const std::string& id, bool complete) {
    Tweens* sys = Current();
    return sys->ForMatching([&id](TweenCore& c) { return c.id == id; },
                            [complete](TweenCore& c) {
                                if (complete) c.CompleteNow();
                                c.Kill();
                            });
}

// Reaches finished tweens only if autoKill was off, since the others are killed on completion.
// Returns 0 when nothing matched.
int Tweens::Restart(const std::string& id) {
    Tweens* sys = Current();
    return sys->ForMatching([&id](TweenCore& c) { return c.id == id; },
                            [](TweenCore& c) { c.Restart(); });
}

int Tweens::Pause(const std::string& id) {
    Tweens* sys = Current();
    return sys->ForMatching([&id](TweenCore& c) { return c.id == id; },
                            [](TweenCore& c) { c.paused = true; });
}

// Resumes from the position where it was paused. A finished tween stays finished, as Step skips it
// while complete is set; Restart is what runs it again.
int Tweens::Play(const std::string& id) {
    Tweens* sys = Current();
    return sys->ForMatching([&id](TweenCore& c) { return c.id == id; },
                            [](TweenCore& c) { c.paused = false; });
}

// Tweens created by completion callbacks during this call are not in the snapshot and survive it.
int Tweens::KillAll(bool complete) {
    Tweens* sys = Current();
    return sys->ForMatching([](TweenCore&) { return true; },
                            [complete](TweenCore& c) {
                                if (complete) c.CompleteNow();
                                c.Kill();
                            });
}

void Tweens::SetTimeScale(float scale) {
    // Negative scales become 0, so Step does not run tweens backwards. Step reads the scale for
    // each tween, so a change from a callback already applies to those after it.
    Current()->timeScale_ = std::max(0.0f, scale);
}

float Tweens::TimeScale() {
    return Current()->timeScale_;
}

}  // namespace cs
