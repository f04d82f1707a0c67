#include "platform/services/BackgroundSync.h"

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace cs {

BackgroundSync::BackgroundSync(int fd) : fd_(fd) {
#ifndef __EMSCRIPTEN__
    worker_ = std::thread([this] { Run(); });
#endif
}

BackgroundSync::~BackgroundSync() {
#ifndef __EMSCRIPTEN__
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    worker_.join();
#endif
}

void BackgroundSync::Request() {
#ifdef __EMSCRIPTEN__
    SyncNow();
#else
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_ = true;
    }
    wake_.notify_one();
#endif
}

int BackgroundSync::Done() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return done_;
}

// Waits for a request; a stop still syncs what was asked before it.
void BackgroundSync::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_) return;
        pending_ = false;
        lock.unlock();
        SyncNow();
        lock.lock();
    }
}

// fdatasync: the log is only appended to, so the data and the new length are all a reader
// needs after a power cut; the time stamps a full fsync also writes are not.
void BackgroundSync::SyncNow() {
#if defined(__linux__)
    fdatasync(fd_);
#elif defined(__unix__) || defined(__APPLE__)
    fsync(fd_);
#endif
    std::lock_guard<std::mutex> lock(mutex_);
    ++done_;
}

}  // namespace cs
