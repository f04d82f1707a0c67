// Hands callbacks raised on other threads (the advert SDK's workers, the remote fetch, the
// connectivity check) to the main thread. Post may be called from any thread; the queue
// runs what was posted, in posting order, once a frame at the start of the Input stage, on
// the main thread. Posts from one thread keep their order.
//
// Posters hold an Inbox (a shared pointer), never the queue: a worker that finishes after
// the engine is gone posts into a closed inbox and its callback is dropped, never run.
// A callback may post again; that one runs at the next drain.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/Engine.h"

namespace cs {

class CallbackInbox {
public:
    // False (and `fn` dropped) once the inbox is closed.
    bool Post(std::function<void()> fn);
    // Takes everything posted so far.
    std::vector<std::function<void()>> TakeAll();
    // Later posts are dropped; what waits is dropped now.
    void Close();
    bool Closed() const;
    // Callbacks dropped because they came after Close.
    int Dropped() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    bool closed_ = false;
    int dropped_ = 0;
};

class MainThreadQueue : public EngineSystem {
public:
    MainThreadQueue();
    ~MainThreadQueue() override;

    // What a worker keeps to post with.
    std::shared_ptr<CallbackInbox> Inbox() const { return inbox_; }
    bool Post(std::function<void()> fn) { return inbox_->Post(std::move(fn)); }
    // Runs every callback posted before the call (Step does this each frame).
    void Drain();
    void Step(FrameStage stage, float dt) override;

private:
    std::shared_ptr<CallbackInbox> inbox_;
};

}  // namespace cs
