#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/TweenCore.h"

namespace cs {

TweenTarget::TweenTarget(Transform* transform) : key_(transform) {
    if (transform) {
        alive_ = transform->Object().Life().Watch();
        guarded_ = true;
    }
}

namespace tween_detail {

// ---------------------------------------------------------------- timeline

bool TweenCore::Alive() const {
    if (!target.Alive()) return false;
    for (auto& l : links)
        if (l.expired()) return false;
    return true;
}

bool TweenCore::Fire(const std::function<void()>& fn, uint32_t gen) {
    if (fn) {
        // A copy: the callback may replace its own slot (OnComplete on its own handle).
        auto call = fn;
        call();
    }
    return !killed && generation == gen;
}

double TweenCore::Progress(int loop, double time) const {
    double p = duration > kTimeEpsilon ? time / duration : 1.0;
    p = std::clamp(p, 0.0, 1.0);
    return Forward(loop) ? p : 1.0 - p;
}

void TweenCore::GotoPos(double newPos) {
    bool forward = newPos >= pos;
    pos = newPos;
    if (newPos < delay - kTimeEpsilon) {
        if (!forward && started) {
            completedLoops = 0;
            complete = false;
            Render(0, 0);
        }
        return;
    }
    uint32_t gen = generation;
    if (!Begin(gen)) return;
    double a = std::max(0.0, newPos - delay);
    int n = EffectiveLoops();

    if (!forward) {
        int loop = duration > kTimeEpsilon ? static_cast<int>(std::floor(a / duration)) : 0;
        if (n >= 0 && loop >= n) loop = n - 1;
        completedLoops = loop;
        complete = false;
        Render(loop, std::clamp(a - loop * duration, 0.0, duration));
        if (killed || generation != gen) return;
        Fire(onUpdate, gen);
        return;
    }
    if (complete) return;

    int loop = n;  // a tween of no length ends at once
    if (duration > kTimeEpsilon) {
        double l = std::floor((a + kTimeEpsilon) / duration);
        if (n >= 0) l = std::min(l, static_cast<double>(n));
        loop = static_cast<int>(std::min(l, 2.0e9));
    }
    // Every loop end crossed gets its exact end value before its callbacks run.
    while (completedLoops < loop) {
        Render(completedLoops, duration);
        if (killed || generation != gen) return;
        ++completedLoops;
        if (n >= 0 && completedLoops >= n) {
            complete = true;
            if (!Fire(onUpdate, gen)) return;
            if (!Fire(onStepComplete, gen)) return;
            Fire(onComplete, gen);
            return;
        }
        if (!Fire(onStepComplete, gen)) return;
        OnLoopBoundary(completedLoops);
    }
    Render(loop, std::clamp(a - loop * duration, 0.0, duration));
    if (killed || generation != gen) return;
    Fire(onUpdate, gen);
}

bool TweenCore::Begin(uint32_t gen) {
    if (!started) {
        started = true;
        Startup();
    }
    if (!begun) {
        begun = true;
        return Fire(onStart, gen);
    }
    return true;
}

void TweenCore::CompleteNow() {
    if (killed || complete) return;
    if (EffectiveLoops() >= 0) {
        GotoPos(std::max(pos, FullDuration()));
        return;
    }
    // Looping for ever: the end of the loop it is in.
    uint32_t gen = generation;
    if (!Begin(gen)) return;
    Render(completedLoops, duration);
    if (killed || generation != gen) return;
    complete = true;
    if (!Fire(onUpdate, gen)) return;
    Fire(onComplete, gen);
}

void TweenCore::Rewind() {
    if (started) Render(0, 0);
    pos = 0;
    completedLoops = 0;
    complete = false;
}

void TweenCore::Restart() {
    if (killed) return;
    ++generation;
    Rewind();
    paused = false;
}

// ---------------------------------------------------------------- sequence

void SequenceCore::Add(double at, std::shared_ptr<TweenCore> tween) {
    tween->parent = this;
    lastStart = at;
    duration = std::max(duration, at + tween->FullDuration());
    Entry e;
    e.at = at;
    e.tween = std::move(tween);
    e.order = nextOrder_++;
    entries_.push_back(std::move(e));
}

void SequenceCore::AddCallback(double at, std::function<void()> fn) {
    lastStart = at;
    duration = std::max(duration, at);
    Entry e;
    e.at = at;
    e.callback = std::move(fn);
    e.order = nextOrder_++;
    entries_.push_back(std::move(e));
}

void SequenceCore::Shift(double seconds) {
    for (auto& e : entries_) e.at += seconds;
    duration += seconds;
}

void SequenceCore::Startup() {
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.at != b.at ? a.at < b.at : a.order < b.order;
    });
    time_ = 0;
}

void SequenceCore::Render(int loop, double time) {
    MoveTo(Forward(loop) ? time : duration - time);
}

void SequenceCore::OnLoopBoundary(int nextLoop) {
    for (auto& e : entries_) e.fired = false;
    if (loopType == LoopType::Restart) {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
            if (it->tween && !it->tween->killed) it->tween->Rewind();
        time_ = 0;
    }
}

void SequenceCore::MoveTo(double target) {
    uint32_t gen = generation;
    bool forward = target >= time_;
    time_ = target;
    if (forward) {
        for (auto& e : entries_) {
            if (e.at > target + kTimeEpsilon) break;
            if (e.tween) {
                TweenCore& c = *e.tween;
                if (c.killed || c.complete) continue;
                if (!c.Alive()) {
                    c.Kill();
                    continue;
                }
                c.GotoPos(std::min(target - e.at, c.FullDuration()));
            } else if (!e.fired) {
                e.fired = true;
                if (e.callback) {
                    auto call = e.callback;
                    call();
                }
            }
            if (killed || generation != gen) return;
        }
        return;
    }
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (!it->tween) continue;
        TweenCore& c = *it->tween;
        if (c.killed || !c.started) continue;
        if (!c.Alive()) {
            c.Kill();
            continue;
        }
        double local = std::clamp(target - it->at, 0.0, c.FullDuration());
        if (local < c.pos) c.GotoPos(local);
        if (killed || generation != gen) return;
    }
}

void SequenceCore::Rewind() {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->tween && !it->tween->killed) it->tween->Rewind();
        it->fired = false;
    }
    time_ = 0;
    pos = 0;
    completedLoops = 0;
    complete = false;
}

int SequenceCore::KillNested(const void* key, bool complete) {
    int count = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        auto child = entries_[i].tween;  // a copy: completing may run any callback
        if (!child || child->killed) continue;
        if (child->target.KeyPtr() == key) {
            if (complete) child->CompleteNow();
            child->Kill();
            ++count;
        } else {
            count += child->KillNested(key, complete);
        }
    }
    return count;
}

void SequenceCore::ForEachNested(const std::function<void(TweenCore&)>& fn) {
    for (auto& e : entries_)
        if (e.tween) {
            fn(*e.tween);
            e.tween->ForEachNested(fn);
        }
}

}  // namespace tween_detail

// ---------------------------------------------------------------- handles

using tween_detail::TweenCore;

TweenCore* Tween::Core() const {
    auto c = core_.lock();
    return c && !c->killed ? c.get() : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* c = Core()) c->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto* c = Core()) {
        if (c->Locked())
            Log::Warning("tween: delay ignored, the tween has started or is in a sequence");
        else
            c->delay = std::max(0.0f, seconds);
    }
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto* c = Core()) {
        if (c->Locked()) {
            Log::Warning("tween: loops ignored, the tween has started or is in a sequence");
        } else {
            c->loops = count < 0 ? -1 : std::max(1, count);
            c->loopType = type;
        }
    }
    return *this;
}

Tween& Tween::SetRelative(bool on) {
    if (auto* c = Core()) {
        if (c->started)
            Log::Warning("tween: SetRelative after the start value was read is ignored");
        else
            c->relative = on;
    }
    return *this;
}

Tween& Tween::From() {
    if (auto* c = Core()) {
        if (c->started || c->Locked())
            Log::Error("tween: From() on a tween that has started");
        else if (!c->MakeFrom())
            Log::Error("tween: this kind of tween cannot run From()");
    }
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (auto* c = Core()) c->id = std::move(id);
    return *this;
}

Tween& Tween::SetAutoKill(bool on) {
    if (auto* c = Core()) c->autoKill = on;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool on) {
    if (auto* c = Core()) c->ignoreTimeScale = on;
    return *this;
}

Tween& Tween::LinkTo(std::weak_ptr<bool> life) {
    if (auto* c = Core()) c->links.push_back(std::move(life));
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
    if (auto* c = Core()) c->onStart = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (auto* c = Core()) c->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (auto* c = Core()) c->onStepComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto* c = Core()) c->onComplete = std::move(fn);
    return *this;
}

void Tween::Play() {
    if (auto* c = Core()) c->paused = false;
}

void Tween::Pause() {
    if (auto* c = Core()) c->paused = true;
}

void Tween::Restart() {
    auto* c = Core();
    if (!c) return;
    if (c->parent) {
        Log::Warning("tween: a tween in a sequence restarts with its sequence");
        return;
    }
    c->Restart();
}

void Tween::Complete() {
    auto keep = core_.lock();  // the callbacks may drop every other reference
    auto* c = Core();
    if (!c) return;
    c->CompleteNow();
    if (c->complete && c->autoKill && !c->parent && !c->killed) c->Kill();
}

void Tween::Kill(bool complete) {
    auto keep = core_.lock();
    auto* c = Core();
    if (!c) return;
    if (complete) c->CompleteNow();
    c->Kill();
}

bool Tween::IsActive() const {
    return Core() != nullptr;
}

bool Tween::IsPlaying() const {
    auto* c = Core();
    if (!c || c->complete) return false;
    for (auto* p = c; p; p = p->parent)
        if (p->killed || p->paused || (p != c && p->complete)) return false;
    return true;
}

bool Tween::IsComplete() const {
    auto* c = Core();
    return c && c->complete;
}

float Tween::FullDuration() const {
    auto* c = Core();
    if (!c) return 0;
    double d = c->FullDuration();
    return std::isinf(d) ? -1.0f : static_cast<float>(d);
}

const std::string& Tween::Id() const {
    static const std::string none;
    auto* c = Core();
    return c ? c->id : none;
}

// ---------------------------------------------------------------- sequence handle

tween_detail::SequenceCore* Sequence::Seq() const {
    auto* c = Core();
    return c && c->IsSequence() ? static_cast<tween_detail::SequenceCore*>(c) : nullptr;
}

namespace {

// The child to add, or null (logged) when it cannot go into `seq`.
std::shared_ptr<TweenCore> Adoptable(tween_detail::SequenceCore* seq, const Tween& tween,
                                     const std::weak_ptr<TweenCore>& childRef) {
    if (!seq) return nullptr;
    if (seq->Locked()) {
        Log::Error("tween: a sequence cannot change once it has started or is nested");
        return nullptr;
    }
    auto child = childRef.lock();
    if (!child || child->killed) {
        Log::Error("tween: cannot add a killed tween to a sequence");
        return nullptr;
    }
    if (child.get() == seq || child->parent || child->pos > 0) {
        Log::Error("tween: only a tween that has not started can join a sequence, once");
        return nullptr;
    }
    if (child->EffectiveLoops() < 0) {
        Log::Warning("tween: a tween in a sequence cannot loop for ever; it runs once");
        child->loops = 1;
    }
    return child;
}

}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    auto* s = Seq();
    if (auto child = Adoptable(s, tween, tween.core_)) s->Add(s->duration, std::move(child));
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    auto* s = Seq();
    if (auto child = Adoptable(s, tween, tween.core_)) {
        s->Shift(child->FullDuration());
        s->Add(0, std::move(child));
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    auto* s = Seq();
    if (auto child = Adoptable(s, tween, tween.core_)) s->Add(s->lastStart, std::move(child));
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    auto* s = Seq();
    if (auto child = Adoptable(s, tween, tween.core_)) s->Add(std::max(0.0f, at), std::move(child));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    auto* s = Seq();
    if (!s) return *this;
    if (s->Locked()) {
        Log::Error("tween: a sequence cannot change once it has started or is nested");
        return *this;
    }
    s->lastStart = s->duration;
    s->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    auto* s = Seq();
    if (!s) return *this;
    if (s->Locked()) {
        Log::Error("tween: a sequence cannot change once it has started or is nested");
        return *this;
    }
    s->Shift(std::max(0.0f, seconds));
    s->lastStart = 0;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    auto* s = Seq();
    if (!s) return *this;
    if (s->Locked()) {
        Log::Error("tween: a sequence cannot change once it has started or is nested");
        return *this;
    }
    s->AddCallback(s->duration, std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    auto* s = Seq();
    if (!s) return *this;
    if (s->Locked()) {
        Log::Error("tween: a sequence cannot change once it has started or is nested");
        return *this;
    }
    s->AddCallback(std::max(0.0f, at), std::move(fn));
    return *this;
}

float Sequence::Duration() const {
    auto* s = Seq();
    return s ? static_cast<float>(s->duration) : 0.0f;
}

}  // namespace cs
