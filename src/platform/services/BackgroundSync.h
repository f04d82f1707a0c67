// Puts a file that is only ever appended to on the disk from a worker thread, so the game
// does not wait for the disk at each line. The caller writes and flushes each line itself
// first: from then on the line is the system's, and a crash of the game loses nothing. The
// worker then syncs it (fdatasync), one sync for every line that came while the last one
// ran, so against a power cut the file is at most one sync behind. Destroying the syncer
// waits for the last sync.
//
// The browser build has one thread: there each Request syncs at once.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace cs {

class BackgroundSync {
public:
    explicit BackgroundSync(int fd);
    ~BackgroundSync();
    BackgroundSync(const BackgroundSync&) = delete;
    BackgroundSync& operator=(const BackgroundSync&) = delete;

    // Something new was written to the file: sync it soon.
    void Request();
    // How many syncs have completed (for tests).
    int Done() const;

private:
    void Run();
    void SyncNow();

    int fd_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool pending_ = false;
    bool stopping_ = false;
    int done_ = 0;
    std::thread worker_;
};

}  // namespace cs
