// Delayed calls: run a function after a delay in seconds, once or repeating, keyed by an
// owner and a name so that they can be cancelled one by one or all at once. The core
// binds names to behaviour operations; this layer only keeps the schedule.
//
// Promise: a call due at time T runs in the first frame whose clock reaches T; calls
// made due while the due calls run (for example a delay of 0 from inside a call) wait
// for the next frame, so a call can never loop inside one frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

namespace cs {

class DelayedCalls {
public:
    // interval <= 0: once. Otherwise repeats every interval seconds after the first call.
    void Schedule(const void* owner, std::string name, std::function<void()> fn, double now,
                  double delay, double interval = 0);
    void Cancel(const void* owner, const std::string& name);
    void CancelAll(const void* owner);
    bool IsScheduled(const void* owner, const std::string& name) const;
    bool IsScheduled(const void* owner) const;

    // Runs every call due at `now`.
    void RunDue(double now);
    size_t Pending() const { return live_; }
    void Clear();

private:
    struct Entry {
        const void* owner;
        std::string name;
        std::function<void()> fn;
        double due;
        double interval;
        uint64_t seq;
        bool alive = true;
    };
    using EntryPtr = std::shared_ptr<Entry>;
    struct Later {
        bool operator()(const EntryPtr& a, const EntryPtr& b) const {
            return a->due != b->due ? a->due > b->due : a->seq > b->seq;
        }
    };
    void Kill(const EntryPtr& e);
    void Forget(const EntryPtr& e);

    std::priority_queue<EntryPtr, std::vector<EntryPtr>, Later> queue_;
    std::unordered_map<const void*, std::vector<EntryPtr>> byOwner_;
    uint64_t seq_ = 0;
    size_t live_ = 0;
};

}  // namespace cs
