// The analytics event log: in order in memory, durable on disk, readable back.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/services/AnalyticsLog.h"
#include "testworld/TestWorld.h"

using namespace cs;

namespace {
// The process id keeps test processes that run at the same time apart. The folder is deleted first
// because an id can come round again and the log appends to a file it finds.
std::string FreshLogPath() {
    auto dir = std::filesystem::path(testing::TempDir()) /
               ("cs_analytics_test_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    return (dir / AnalyticsLog::kFileName).string();  // the folder is made by the log
}
}  // namespace

TEST(AnalyticsLog, RecordsInOrderWithSimulatedTime) {
    TestWorld w;
    auto* log = w.engine().GetSystem<AnalyticsLog>();
    ASSERT_NE(log, nullptr) << "booted with the engine";
    EXPECT_TRUE(log->Path().empty()) << "tests keep it in memory";
    log->Record("firebase", "Level1", {{"status", "start"}});
    w.Seconds(1);
    log->Record("gameanalytics", "level1", {});
    log->Record("firebase", "Level1_End", {{"status", "complete"}, {"coins", "50"}});
    ASSERT_EQ(log->Events().size(), 3u);
    // Times are the world's simulated seconds: 0 before the first frame and 1 after w.Seconds(1),
    // however long the test really takes.
    EXPECT_EQ(log->Events()[0].time, 0);
    EXPECT_NEAR(log->Events()[1].time, 1.0, 1e-6);
    auto firebase = log->OfChannel("firebase");
    ASSERT_EQ(firebase.size(), 2u);
    EXPECT_EQ(firebase[1].name, "Level1_End");
    EXPECT_EQ(firebase[1].params[1], (std::pair<std::string, std::string>{"coins", "50"}));
}

TEST(AnalyticsLog, FileKeepsEveryEventAcrossRunsAndSkipsATornLine) {
    std::string path = FreshLogPath();
    {
        // The inner scope closes this log before the second one opens the same file. The log is
        // declared after its engine, so it is destroyed first.
        Engine e;
        AnalyticsLog log(e, path);
        // Quotes, backslashes and a newline have to be escaped on writing, because the file holds
        // one event per line; the check below wants them back unchanged.
        log.Record("adjust", "install", {{"note", "quote \" and \\ and\nnewline"}});
    }
    {
        Engine e;
        AnalyticsLog log(e, path);  // a second run appends
        log.Record("firebase", "Home_Start");
        auto back = AnalyticsLog::ReadFile(path);  // readable while open: every write is flushed
        ASSERT_EQ(back.size(), 2u);
    }
    // The temporary stream closes at the end of the statement, so the fragment is in the file
    // before it is read again.
    std::ofstream(path, std::ios::app) << "{\"time\": 3, \"chan";  // a crash mid-write
    auto back = AnalyticsLog::ReadFile(path);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].channel, "adjust");
    EXPECT_EQ(back[0].params[0].second, "quote \" and \\ and\nnewline");
    EXPECT_EQ(back[1].name, "Home_Start");
}

TEST(AnalyticsLog, BootWithADataDirectoryWritesTheLogThere) {
    auto dir = std::filesystem::path(testing::TempDir()) /
               ("cs_analytics_boot_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    {
        Engine e;
        BootOptions o;
        // The data directory is what turns the log from memory to a file; the system is installed
        // without a path of its own.
        o.dataDir = dir.string();
        InstallSystems(e, o);
        e.GetSystem<AnalyticsLog>()->Record("firebase", "Splash_Start");
    }
    auto back = AnalyticsLog::ReadFile((dir / AnalyticsLog::kFileName).string());
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].name, "Splash_Start");
}

// The game killed at any moment keeps every event whose Record had returned: the lines are
// the system's before the disk sync the worker does afterwards.
TEST(AnalyticsLog, AKilledGameLosesNoEventThatWasRecorded) {
    std::string path = FreshLogPath();
    // The child sends an event's number through this pipe after Record has returned, which tells
    // the parent how many events must be in the file.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        Engine e;
        AnalyticsLog log(e, path);
        // The loop has no end: the child leaves it by the kill or by _exit, which skips the exit
        // handlers and the buffers copied from the parent.
        for (int i = 0;; ++i) {
            log.Record("firebase", "event" + std::to_string(i));
            if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);
        }
    }
    // The parent has to close its own writing end, or the reads after the kill would wait forever
    // instead of seeing the end of the pipe.
    close(fds[1]);
    int last = -1, got = 0;
    while (last < 200 && read(fds[0], &got, sizeof got) == sizeof got) last = got;
    // Numbers still in the pipe when the child dies also stand for finished Records, so the loop
    // after this reads them out before the file is judged.
    kill(child, SIGKILL);
    while (read(fds[0], &got, sizeof got) == sizeof got) last = got;
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // Rules out that the child ended through _exit(1), which would not be the sudden death under
    // test.
    ASSERT_TRUE(WIFSIGNALED(status));
    auto back = AnalyticsLog::ReadFile(path);
    // The file may hold more than was reported, since the child can die between Record and the
    // write to the pipe.
    ASSERT_GE(back.size(), static_cast<size_t>(last + 1));
    for (int i = 0; i <= last; ++i) EXPECT_EQ(back[i].name, "event" + std::to_string(i));
}
