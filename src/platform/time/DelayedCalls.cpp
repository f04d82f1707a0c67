/*
 * Keeps one shared entry per call both in a queue ordered by due time and in a list for its owner.
 * Cancelling only marks the entry dead through the owner's list; the queue lets go of it when its
 * time comes up in RunDue. RunDue takes out what is due, runs what is still alive and puts
 * repeating calls back.
 */
#include "platform/time/DelayedCalls.h"

#include <algorithm>

namespace cs {

void DelayedCalls::Schedule(const void* owner, std::string name, std::function<void()> fn,
                            double now, double delay, double interval) {
    auto e = std::make_shared<Entry>(
        Entry{owner, std::move(name), std::move(fn), now + std::max(0.0, delay), interval, ++seq_});
    queue_.push(e);
    byOwner_[owner].push_back(e);
    ++live_;
}

void DelayedCalls::Kill(const EntryPtr& e) {
    // An entry can be cancelled twice, and live_ must drop only once for it.
    if (!e->alive) return;
    e->alive = false;
    --live_;
}

void DelayedCalls::Forget(const EntryPtr& e) {
    auto it = byOwner_.find(e->owner);
    if (it == byOwner_.end()) return;
    auto& v = it->second;
    v.erase(std::remove(v.begin(), v.end(), e), v.end());
    if (v.empty()) byOwner_.erase(it);
}

void DelayedCalls::Cancel(const void* owner, const std::string& name) {
    auto it = byOwner_.find(owner);
    if (it == byOwner_.end()) return;
    // Schedule does not replace an entry of the same name, so every match is killed. Dead ones
    // stay listed until RunDue forgets them.
    for (auto& e : it->second)
        if (e->name == name) Kill(e);
}

void DelayedCalls::CancelAll(const void* owner) {
    auto it = byOwner_.find(owner);
    if (it == byOwner_.end()) return;
    for (auto& e : it->second) Kill(e);
    byOwner_.erase(it);
}

bool DelayedCalls::IsScheduled(const void* owner, const std::string& name) const {
    auto it = byOwner_.find(owner);
    if (it == byOwner_.end()) return false;
    for (auto& e : it->second)
        if (e->alive && e->name == name) return true;
    return false;
}

bool DelayedCalls::IsScheduled(const void* owner) const {
    auto it = byOwner_.find(owner);
    if (it == byOwner_.end()) return false;
    for (auto& e : it->second)
        if (e->alive) return true;
    return false;
}

void DelayedCalls::RunDue(double now) {
    std::vector<EntryPtr> due;
    // The small tolerance lets a call run on time when rounding leaves now just short of due.
    while (!queue_.empty() && queue_.top()->due <= now + 1e-9) {
        due.push_back(queue_.top());
        queue_.pop();
    }
    for (auto& e : due) {
        if (!e->alive) {
            Forget(e);
            continue;
        }
        // A one-time call is dead before it runs, so inside its own function it no longer counts
        // as scheduled and may schedule its name again.
        if (e->interval <= 0) Kill(e);
        e->fn();  // may cancel itself or others
        if (e->alive) {
            // due orders the queue, so it changes only while the entry is out of it.
            e->due += e->interval;
            // With interval 1, due 2.0 and now 5.3, the next due would be 3.0, so it becomes 6.3.
            if (e->due <= now) e->due = now + e->interval;  // never catch up in a burst
            queue_.push(e);
        } else {
            Forget(e);
        }
    }
}

void DelayedCalls::Clear() {
    queue_ = {};
    byOwner_.clear();
    live_ = 0;
}

}  // namespace cs
