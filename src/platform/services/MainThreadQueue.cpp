/*
 * Passes functions between threads through a list guarded by a mutex. Post appends until Close,
 * TakeAll empties the list in one swap, and Drain runs what it took. The queue and its posters
 * share ownership of the inbox, so it lives on for as long as a poster holds it.
 */
#include "platform/services/MainThreadQueue.h"

namespace cs {

bool CallbackInbox::Post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (closed_) {
        ++dropped_;
        return false;
    }
    pending_.push_back(std::move(fn));
    return true;
}

std::vector<std::function<void()>> CallbackInbox::TakeAll() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::function<void()>> out;
    out.swap(pending_);
    return out;
}

void CallbackInbox::Close() {
    std::vector<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        closed_ = true;
        // What was still waiting counts as dropped too; a second Close finds the list empty and
        // adds nothing.
        dropped_ += static_cast<int>(pending_.size());
        dropped.swap(pending_);
    }
    // Destroyed outside the lock: a callback's captures may post when they go.
}

bool CallbackInbox::Closed() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return closed_;
}

int CallbackInbox::Dropped() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return dropped_;
}

MainThreadQueue::MainThreadQueue() : inbox_(std::make_shared<CallbackInbox>()) {}

MainThreadQueue::~MainThreadQueue() {
    inbox_->Close();
}

void MainThreadQueue::Drain() {
    // The lock is free while callbacks run, so one that posts does not deadlock; its post lands in
    // the emptied list.
    for (auto& fn : inbox_->TakeAll()) fn();
}

void MainThreadQueue::Step(FrameStage, float) {
    Drain();
}

}  // namespace cs
