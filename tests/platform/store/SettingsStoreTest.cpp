/*
 * Exercises the key-value settings store in memory and on SQLite, and how an engine comes by one.
 * The in-memory store carries the rules on defaults, kinds and change listeners. The SQLite tests
 * write through one store object and read back through a second one on the same file, so what is
 * checked is what reached the file. Faults are made for real: a file of plain text, a child
 * process killed while writing. The last tests go through SettingsStore::Current(), which follows
 * the engine that is alive, and look at the log for what was said.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/app/Report.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/SqliteStore.h"
#include "testworld/TestWorld.h"

using namespace cs;
namespace fs = std::filesystem;

namespace {
// Owns a fresh folder and deletes it with everything inside. Declared ahead of the stores in a
// test, it is destroyed after them, so their files are closed by then.
class TempDir {
public:
    TempDir() {
        // mkdtemp replaces the six X's in place, so it needs a writable array and not a string
        // literal.
        char tmpl[] = "/tmp/cs-store-XXXXXX";
        path_ = mkdtemp(tmpl);
    }
    ~TempDir() { fs::remove_all(path_); }
    std::string File(const char* name) const { return path_ + "/" + name; }

private:
    std::string path_;
};
}  // namespace

TEST(SettingsStore, AbsentKeysReadTheirDefaults) {
    MemoryStore s;
    EXPECT_EQ(s.GetInt("coins"), 0);
    EXPECT_EQ(s.GetInt("TotalKeys", 1), 1);
    EXPECT_EQ(s.GetString("FileName"), "");
    EXPECT_FALSE(s.HasKey("coins"));
}

TEST(SettingsStore, KindsReplaceEachOtherAndWrongKindReadsDefault) {
    MemoryStore s;
    s.SetInt("k", 5);
    EXPECT_EQ(s.GetString("k", "none"), "none");
    s.SetString("k", "text");
    EXPECT_EQ(s.GetInt("k", -1), -1);
    EXPECT_EQ(s.GetString("k"), "text");
    s.DeleteKey("k");
    EXPECT_FALSE(s.HasKey("k"));
}

// Listeners hear of each change after it is made (the new value reads back), with the key or,
// for a cleared store, an empty key; a delete of an absent key is no change. A listener removed
// by another during a change is not told of it, and one removed is never told again.
TEST(SettingsStore, ListenersHearEveryChangeAfterItIsMade) {
    MemoryStore s;
    s.SetInt("kept", 1);
    std::vector<std::string> heard;
    // Declared before the first listener, which captures it by reference, and filled in once the
    // second is added.
    int second = 0;
    // Each entry is the key, "=", the integer or -1, then the text. An int shows as coins=7, a
    // string as FileName=-1phone1 because its kind fails the integer read, and a deleted key or
    // cleared store as -1 alone.
    const int first = s.AddChangeListener([&](const std::string& key) {
        heard.push_back(key + "=" + std::to_string(s.GetInt(key, -1)) + s.GetString(key));
        if (key == "stop") s.RemoveChangeListener(second);
    });
    second = s.AddChangeListener([&](const std::string& key) { heard.push_back("2:" + key); });

    s.SetInt("coins", 7);
    s.SetString("FileName", "phone1");
    s.DeleteKey("absent");
    s.DeleteKey("coins");
    s.SetInt("stop", 1);
    s.SetInt("after", 2);
    s.DeleteAll();
    s.RemoveChangeListener(first);
    s.SetInt("unheard", 3);

    const std::vector<std::string> expected = {"coins=7",    "2:coins",  "FileName=-1phone1",
                                               "2:FileName", "coins=-1", "2:coins",
                                               "stop=1",     "after=2",  "=-1"};
    EXPECT_EQ(heard, expected);
}

TEST(SqliteStore, ValuesSurviveReopen) {
    TempDir dir;
    std::string path = dir.File("settings.db");
    {
        SqliteStore s(path);
        s.SetInt("coins", 250);
        s.SetInt("coins", 300);
        s.SetString("FileName", "phone123.5");
        s.SetInt("gone", 1);
        s.DeleteKey("gone");
        // Names come from scene objects: quotes and SQL must be taken as plain text.
        s.SetInt("Level1'); DROP TABLE settings; --", 1);
    }
    SqliteStore s(path);
    EXPECT_EQ(s.GetInt("coins"), 300);
    EXPECT_EQ(s.GetString("FileName"), "phone123.5");
    EXPECT_FALSE(s.HasKey("gone"));
    EXPECT_EQ(s.GetInt("Level1'); DROP TABLE settings; --"), 1);
    s.DeleteAll();
    // Opened while s is still open, so the clearing must already be in the file and not wait for
    // the first store to close.
    SqliteStore again(path);
    EXPECT_TRUE(again.All().empty());
}

TEST(SqliteStore, ACorruptFileIsMovedAsideAndTheGameStartsEmpty) {
    TempDir dir;
    std::string path = dir.File("settings.db");
    {
        std::ofstream f(path, std::ios::binary);
        f << "this is not a database, it is a shopping list: milk, glitter, glue";
    }
    std::vector<std::string> errors;
    // The listener goes in before the store is built, since the error is logged during
    // construction. Switching output off does not stop listeners from hearing it.
    int id = Log::AddListener([&](LogLevel l, const std::string& m) {
        if (l == LogLevel::Error) errors.push_back(m);
    });
    Log::SetOutputEnabled(false);
    SqliteStore s(path);
    Log::SetOutputEnabled(true);
    Log::RemoveListener(id);
    EXPECT_TRUE(s.All().empty());
    ASSERT_FALSE(s.MovedAside().empty());
    EXPECT_TRUE(fs::exists(s.MovedAside()));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(path), std::string::npos);
    s.SetInt("coins", 5);
    SqliteStore reopened(path);
    EXPECT_EQ(reopened.GetInt("coins"), 5);
}

TEST(SqliteStore, AKilledProcessLosesNoWriteThatHadReturned) {
    TempDir dir;
    std::string path = dir.File("settings.db");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child writes until it is killed. It does not leave this block, so it runs neither the
    // checks below nor the destructor that would delete the parent's folder.
    if (child == 0) {
        close(fds[0]);
        SqliteStore s(path);
        for (int i = 0;; ++i) {
            s.SetInt("key" + std::to_string(i), i);
            // Tell the parent only after the write has returned.
            if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);
        }
    }
    // The parent must drop its copy of the write end, or the second read loop would wait forever
    // for an end of file after the child is dead.
    close(fds[1]);
    int last = -1, got;
    while (last < 300 && read(fds[0], &got, sizeof got) == sizeof got) last = got;
    kill(child, SIGKILL);
    // Writes acknowledged after we stopped reading count too.
    while (read(fds[0], &got, sizeof got) == sizeof got) last = got;
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A normal exit here would mean that the child stopped by itself after a failed pipe write,
    // and was not killed in the middle of its work.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(last, 300);

    SqliteStore s(path);
    for (int i = 0; i <= last; ++i) ASSERT_EQ(s.GetInt("key" + std::to_string(i), -1), i) << i;
}

TEST(SettingsStore, TheTestWorldInstallsAStoreInMemory) {
    TestWorld w;
    w.store().SetInt("LevelNumber", 3);
    EXPECT_EQ(SettingsStore::Current().GetInt("LevelNumber"), 3);
}

// A wiring fault must not lose progress without a word: an engine without a store says so,
// once, in the log (and so in the scenario report's errors), and keeps what is written for
// the rest of its life.
TEST(SettingsStore, AnEngineWithoutAStoreReportsItOnceAndKeepsValuesForItsLife) {
    Log::SetOutputEnabled(false);
    std::vector<std::string> errors;
    int listener = Log::AddListener([&](LogLevel l, const std::string& m) {
        if (l == LogLevel::Error) errors.push_back(m);
    });
    // Two engines in turn show that the error comes once per engine and not once per process, and
    // that 40 coins from the first do not reach the second.
    for (int run = 0; run < 2; ++run) {
        errors.clear();
        Engine e;  // nothing installed
        ScenarioReport report(e);
        SettingsStore& first = SettingsStore::Current();
        EXPECT_EQ(first.GetInt("coins"), 0) << "run " << run << ": a new engine starts empty";
        first.SetInt("coins", 40);
        EXPECT_EQ(SettingsStore::Current().GetInt("coins"), 40) << "run " << run;
        EXPECT_EQ(&SettingsStore::Current(), &first);
        EXPECT_EQ(e.GetSystem<SettingsStore>(), &first) << "the engine holds it from now on";
        ASSERT_EQ(errors.size(), 1u) << "run " << run << ": once per engine";
        EXPECT_NE(errors[0].find("no settings store is installed"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("lost"), std::string::npos) << errors[0];
        ASSERT_EQ(report.Errors().size(), 1u);
        EXPECT_EQ(report.Errors()[0].message, errors[0]);
    }
    Log::RemoveListener(listener);
    Log::SetOutputEnabled(true);
}

TEST(SettingsStore, ABootedEngineFindsItsOwnStoreWithoutAWord) {
    TestWorld w;
    SettingsStore::Current().SetInt("coins", 3);
    EXPECT_EQ(&SettingsStore::Current(), &w.engine().System<SettingsStore>());
    EXPECT_TRUE(w.Errors().empty());
}
