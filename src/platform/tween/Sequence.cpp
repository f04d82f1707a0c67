/*
 * Edits a sequence's timeline through a checked handle. Each call finds the core with Seq, refuses
 * a locked one, and then lets SequenceCore place the entry; tweens also pass through Adoptable.
 * Two values in the core steer placement: duration, where Append goes, and lastStart, where Join
 * goes. An empty or killed handle makes every edit a silent no-op.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <memory>

#include "platform/base/Log.h"
#include "platform/tween/SequenceCore.h"

namespace cs {

using tween_detail::TweenCore;

// The cast relies on IsSequence, since a handle can be made from any tween core.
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
    // Adding a sequence to itself would make a cycle, a parent means the tween is already placed,
    // and pos > 0 means it has already been moved.
    if (child.get() == seq || child->parent || child->pos > 0) {
        Log::Error("tween: only a tween that has not started can join a sequence, once");
        return nullptr;
    }
    // An endless child would make the timeline infinitely long, and nothing appended after it
    // could be reached.
    if (child->EffectiveLoops() < 0) {
        Log::Warning("tween: a tween in a sequence cannot loop for ever; it runs once");
        child->loops = 1;
    }
    return child;
}

}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    auto* s = Seq();
    // Starts at the old end: with duration 2, a 1 second tween runs from 2 to 3.
    if (auto child = Adoptable(s, tween, tween.core_)) s->Add(s->duration, std::move(child));
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    auto* s = Seq();
    if (auto child = Adoptable(s, tween, tween.core_)) {
        // Shift comes before Add, or the new child would be moved along with the others. Entries
        // at 0 and 2 go to 1.5 and 3.5 for a 1.5 second child.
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
    // The gap counts as the last thing added: after 1 second appended at 2, Join starts at 2 and
    // Append at 3.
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
    // Takes no time, so the next Append starts at the same moment but runs after it, by insertion
    // order.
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
    // A time past the end lengthens the sequence.
    s->AddCallback(std::max(0.0f, at), std::move(fn));
    return *this;
}

float Sequence::Duration() const {
    auto* s = Seq();
    return s ? static_cast<float>(s->duration) : 0.0f;
}

}  // namespace cs
