/*
 * Drives child tweens and callbacks along one timeline. Entries are collected unsorted while the
 * sequence is built, and Startup sorts them once before the first move. Render then turns loop
 * time into a timeline position, and MoveTo walks the entries towards it, comparing with time_ to
 * tell the direction. Callbacks may kill or restart the sequence during a walk, so MoveTo checks
 * for that after each entry.
 */
#include "platform/tween/SequenceCore.h"

#include <algorithm>

namespace cs::tween_detail {

void SequenceCore::Add(double at, std::shared_ptr<TweenCore> tween) {
    // The parent marks the child as taken: Adoptable then refuses it and Tween::Restart leaves it
    // to the sequence.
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

// lastStart is not moved here; both Prepend and PrependInterval set it to 0 afterwards.
void SequenceCore::Shift(double seconds) {
    for (auto& e : entries_) e.at += seconds;
    duration += seconds;
}

void SequenceCore::Startup() {
    // MoveTo stops at the first entry past its target, so it depends on this order. Equal times
    // keep the order in which they were added.
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.at != b.at ? a.at < b.at : a.order < b.order;
    });
    time_ = 0;
}

void SequenceCore::Render(int loop, double time) {
    MoveTo(Forward(loop) ? time : duration - time);
}

void SequenceCore::OnLoopBoundary(int nextLoop) {
    // Yoyo keeps the children where they are, because the next pass sets out from there; only
    // Restart sends them back, last to first.
    for (auto& e : entries_) e.fired = false;
    if (loopType == LoopType::Restart) {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
            if (it->tween && !it->tween->killed) it->tween->Rewind();
        time_ = 0;
    }
}

void SequenceCore::MoveTo(double target) {
    uint32_t gen = generation;
    // Equality counts as forward, so a first move to 0 still fires entries at 0.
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
                // Capped at the child's own length: for a 2 second child at 1, target 1.5 gives
                // 0.5 and target 5 gives 2.
                c.GotoPos(std::min(target - e.at, c.FullDuration()));
            } else if (!e.fired) {
                // Marked before the call, so a callback that moves the sequence again cannot fire
                // itself twice.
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
        // Children that already sit at or before this point stay put, and callbacks are skipped on
        // the way back.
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
        // A killed child keeps its entry, so the rest of the timeline does not close up. A
        // matching child is not searched further; only the others pass the call down.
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

}  // namespace cs::tween_detail
