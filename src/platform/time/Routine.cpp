/*
 * Runs coroutines from frame to frame. Start takes over the coroutine's frame, records it under a
 * new id and resumes it up to its first wait. Each wait object then files that id in one of the
 * runner's wait lists, and RunFrame or RunEndOfFrame empties the lists and resumes the ids through
 * Resume. The lists hold ids and not handles, so an id left behind by a stopped routine finds no
 * record and is passed over.
 */
#include "platform/time/Routine.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace cs {

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown only to learn its type. As it is swallowed here, the coroutine goes on to its
        // final suspend, where Resume sees it done and frees it.
        throw;
    } catch (const std::exception& e) {
        Log::Error(Str("timed routine stopped by an exception: ", e.what()));
    } catch (...) {
        Log::Error("timed routine stopped by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    // Start releases the handle, so this destroys only a routine that was never handed over.
    if (handle_) handle_.destroy();
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    h.promise().runner->WaitFor(h.promise().id, seconds);
}
void NextFrame::await_suspend(Routine::Handle h) const {
    h.promise().runner->WaitNextFrame(h.promise().id);
}
void EndOfFrame::await_suspend(Routine::Handle h) const {
    h.promise().runner->WaitEndOfFrame(h.promise().id);
}
void WaitUntil::await_suspend(Routine::Handle h) const {
    h.promise().runner->WaitUntilTrue(h.promise().id, predicate);
}

RoutineRunner::~RoutineRunner() {
    Clear();
}

RoutineId RoutineRunner::Start(const void* owner, Routine routine) {
    auto h = routine.Release();
    if (!h) return {};
    uint64_t id = nextId_++;
    // The wait objects read runner and id from the promise, so both must be set before the first
    // Resume.
    h.promise().runner = this;
    h.promise().id = id;
    records_[id] = Record{h, owner, false, false, nullptr};
    byOwner_[owner].push_back(id);
    Resume(id);
    // A routine that ended or stopped itself before its first wait is already freed, so the caller
    // gets the empty id.
    return IsRunning(RoutineId{id}) ? RoutineId{id} : RoutineId{};
}

void RoutineRunner::Resume(uint64_t id) {
    auto it = records_.find(id);
    if (it == records_.end() || it->second.stopped) return;
    it->second.running = true;
    it->second.handle.resume();
    it = records_.find(id);  // the map may have grown while the routine ran
    it->second.running = false;
    // Only here, with the coroutine suspended again, can a Stop made while it ran be carried out.
    if (it->second.stopped || it->second.handle.done()) Finish(id);
}

void RoutineRunner::Finish(uint64_t id) {
    auto it = records_.find(id);
    if (it == records_.end()) return;
    const void* owner = it->second.owner;
    it->second.handle.destroy();
    records_.erase(it);
    auto o = byOwner_.find(owner);
    if (o != byOwner_.end()) {
        auto& v = o->second;
        v.erase(std::remove(v.begin(), v.end(), id), v.end());
        if (v.empty()) byOwner_.erase(o);
    }
}

void RoutineRunner::Stop(RoutineId rid) {
    auto it = records_.find(rid.value);
    if (it == records_.end()) return;
    if (it->second.running) {
        // Destroying a coroutine that is not suspended is undefined behaviour, so a running one is
        // only marked.
        it->second.stopped = true;  // freed when it suspends
    } else {
        Finish(rid.value);
    }
}

void RoutineRunner::StopAll(const void* owner) {
    auto o = byOwner_.find(owner);
    if (o == byOwner_.end()) return;
    // A copy, because Stop can reach Finish, which erases from this very list and drops it once
    // empty.
    auto ids = o->second;
    for (auto id : ids) Stop(RoutineId{id});
}

size_t RoutineRunner::CountOf(const void* owner) const {
    auto o = byOwner_.find(owner);
    return o == byOwner_.end() ? 0 : o->second.size();
}

void RoutineRunner::WaitFor(uint64_t id, double seconds) {
    // A negative wait counts as 0. The rising seq_ makes routines with equal due times resume in
    // the order they began to wait.
    timed_.push_back({now_() + std::max(0.0, seconds), ++seq_, id});
    // std::greater turns the heap round, so the earliest due time is at the front, where RunFrame
    // looks.
    std::push_heap(timed_.begin(), timed_.end(), std::greater<>{});
}
void RoutineRunner::WaitNextFrame(uint64_t id) {
    nextFrame_.push_back(id);
}
void RoutineRunner::WaitEndOfFrame(uint64_t id) {
    endOfFrame_.push_back(id);
}
void RoutineRunner::WaitUntilTrue(uint64_t id, std::function<bool()> predicate) {
    records_[id].until = std::move(predicate);
    until_.push_back(id);
}

void RoutineRunner::RunFrame() {
    // Collect first: routines that wait again while resuming wait for the next frame.
    std::vector<uint64_t> due;
    double now = now_();
    while (!timed_.empty() && timed_.front().due <= now + 1e-9) {
        due.push_back(timed_.front().id);
        std::pop_heap(timed_.begin(), timed_.end(), std::greater<>{});
        timed_.pop_back();
    }
    std::vector<uint64_t> frame;
    frame.swap(nextFrame_);
    due.insert(due.end(), frame.begin(), frame.end());

    std::vector<uint64_t> waiting;
    waiting.swap(until_);
    for (auto id : waiting) {
        auto it = records_.find(id);
        if (it == records_.end()) continue;
        // The predicate is copied because calling it may stop this routine and destroy the record
        // that holds it.
        auto pred = it->second.until;
        if (pred && pred()) {
            // Checked again after the call, since records_[id] would otherwise create an empty
            // record for a routine just stopped.
            if (records_.count(id)) records_[id].until = nullptr;
            due.push_back(id);
        } else {
            until_.push_back(id);
        }
    }
    // All predicates have been tested by now, so they do not see what this frame's resumed
    // routines change. Timed routines go first, then next-frame ones, then those whose predicate
    // held.
    for (auto id : due) Resume(id);
}

void RoutineRunner::RunEndOfFrame() {
    std::vector<uint64_t> due;
    // Swapped out first, so a routine that waits for the end of the frame again is kept for the
    // next call.
    due.swap(endOfFrame_);
    for (auto id : due) Resume(id);
}

// nextId_ is not reset, so an id handed out earlier cannot match a routine started afterwards.
void RoutineRunner::Clear() {
    for (auto& [id, r] : records_) r.handle.destroy();
    records_.clear();
    byOwner_.clear();
    timed_.clear();
    nextFrame_.clear();
    endOfFrame_.clear();
    until_.clear();
}

}  // namespace cs
