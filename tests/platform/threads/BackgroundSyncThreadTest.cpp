// The log's disk sync runs on its own thread while the game keeps writing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/services/BackgroundSync.h"

using namespace cs;

namespace {
// Waits (a long bound, only so a broken worker fails instead of hanging) for a sync.
bool SyncedAtLeast(const BackgroundSync& sync, int count) {
    for (int i = 0; i < 10000 && sync.Done() < count; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return sync.Done() >= count;
}
}  // namespace

TEST(BackgroundSync, EveryRequestIsFollowedByASync) {
    std::string path = testing::TempDir() + "cs_sync_" + std::to_string(getpid());
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    {
        BackgroundSync sync(fileno(f));
        EXPECT_EQ(sync.Done(), 0) << "nothing asked, nothing synced";
        std::fputs("one\n", f);
        std::fflush(f);
        sync.Request();
        ASSERT_TRUE(SyncedAtLeast(sync, 1));
        const int before = sync.Done();
        for (int i = 0; i < 500; ++i) {
            std::fputs("more\n", f);
            std::fflush(f);
            sync.Request();
        }
        ASSERT_TRUE(SyncedAtLeast(sync, before + 1)) << "a burst of lines is synced too";
    }  // the destructor waits for the worker: no sync runs on a closed file
    std::fclose(f);
    std::remove(path.c_str());
}
