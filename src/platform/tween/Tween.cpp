/*
 * Implements the tween handle: each call looks up the core and does nothing if it is gone or
 * killed. Setters write straight into the core, which reads the values when it plays. Settings
 * that shape the length are refused once the core is locked, since a parent sequence has already
 * placed its entries by that length.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/tween/TweenCore.h"

namespace cs {

using tween_detail::TweenCore;

// The raw pointer does not keep the core alive. Calls that can run callbacks therefore hold their
// own lock on core_ as well.
TweenCore* Tween::Core() const {
    auto c = core_.lock();
    return c && !c->killed ? c.get() : nullptr;
}

// Allowed at any time; a change in mid-run bends the curve from the next rendered value on.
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
            // Any negative count becomes -1 and 0 becomes 1, so -5 loops for ever and 0 runs once.
            c->loops = count < 0 ? -1 : std::max(1, count);
            c->loopType = type;
        }
    }
    return *this;
}

Tween& Tween::SetRelative(bool on) {
    if (auto* c = Core()) {
        // Tests started rather than Locked: the flag does not affect the length, so a tween
        // waiting in a sequence can still take it.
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

// Links add up over several calls, and being weak they do not prolong the life of an owner.
Tween& Tween::LinkTo(std::weak_ptr<bool> life) {
    if (auto* c = Core()) c->links.push_back(std::move(life));
    return *this;
}

// There is one slot per event, so setting a callback again replaces the earlier one.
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

// Only lifts the pause; a finished tween needs Restart.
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
    // Everything is tested again because OnComplete may have restarted or killed the tween. A
    // child is left for its sequence, which may still rewind it.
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
    // A child plays only if every sequence above it does, so pausing the outer one makes this
    // false. A tween still waiting out its delay counts as playing.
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
    // Endless tweens have an infinite length inside; callers see -1.
    return std::isinf(d) ? -1.0f : static_cast<float>(d);
}

const std::string& Tween::Id() const {
    // Gives dead handles something lasting to refer to. Otherwise the reference is into the core
    // and is good only while that lives.
    static const std::string none;
    auto* c = Core();
    return c ? c->id : none;
}

}  // namespace cs
