#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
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
class TempDir {
public:
    TempDir() {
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
    int second = 0;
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

namespace {
// A child process writes keys PREFIX0, PREFIX1, ... to the store until it is killed, some time
// after its write number `atLeast` returned. The index of the last write it reported.
int WriteUntilKilled(const std::string& path, const std::string& prefix, int atLeast) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        close(fds[0]);
        SqliteStore s(path);
        for (int i = 0;; ++i) {
            s.SetInt(prefix + std::to_string(i), i);
            // Tell the parent only after the write has returned.
            if (write(fds[1], &i, sizeof i) != sizeof i) _exit(1);
        }
    }
    close(fds[1]);
    int last = -1, got;
    while (last < atLeast && read(fds[0], &got, sizeof got) == sizeof got) last = got;
    kill(child, SIGKILL);
    // Writes acknowledged after we stopped reading count too.
    while (read(fds[0], &got, sizeof got) == sizeof got) last = got;
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the writer was to be killed, not to end";
    return last;
}

std::string RawPragma(const std::string& path, const char* pragma) {
    sqlite3* db = nullptr;
    std::string out;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, pragma, -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}
}  // namespace

// Whatever the store went through before (nothing, a run that closed it, a run that was
// killed), a kill loses no write that had returned, and the file stays whole.
TEST(SqliteStore, AKilledProcessLosesNoWriteThatHadReturned) {
    struct Case {
        const char* what;
        bool closedRunBefore;
        bool killedRunBefore;
        int atLeast;
    };
    const Case cases[] = {
        {"a new folder, killed right after the first write", false, false, 0},
        {"a new folder, killed after many writes", false, false, 300},
        {"a store the last run closed", true, false, 50},
        {"a store the last run was killed on", false, true, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        std::string path = dir.File("settings.db");
        if (c.closedRunBefore) {
            SqliteStore before(path);
            for (int i = 0; i < 20; ++i) before.SetInt("before" + std::to_string(i), i);
        }
        int killedBefore = c.killedRunBefore ? WriteUntilKilled(path, "before", 20) : -1;
        int last = WriteUntilKilled(path, "key", c.atLeast);
        ASSERT_GE(last, c.atLeast);

        EXPECT_EQ(RawPragma(path, "PRAGMA journal_mode"), "wal");
        EXPECT_EQ(RawPragma(path, "PRAGMA integrity_check"), "ok");
        SqliteStore s(path);
        EXPECT_TRUE(s.OpenError().empty()) << s.OpenError();
        EXPECT_TRUE(s.MovedAside().empty());
        for (int i = 0; i <= last; ++i) ASSERT_EQ(s.GetInt("key" + std::to_string(i), -1), i) << i;
        int before = c.closedRunBefore ? 19 : killedBefore;
        for (int i = 0; i <= before; ++i)
            ASSERT_EQ(s.GetInt("before" + std::to_string(i), -1), i) << i;
    }
}

// A new store is whole before anything is written to it: another program reads the table,
// the version and the journal mode the game would have set itself.
TEST(SqliteStore, ANewStoreIsCompleteOnDiskBeforeItsFirstWrite) {
    TempDir dir;
    std::string path = dir.File("settings.db");
    {
        SqliteStore s(path);
        EXPECT_TRUE(s.OpenError().empty()) << s.OpenError();
        EXPECT_EQ(RawPragma(path, "PRAGMA user_version"),
                  std::to_string(SqliteStore::kSchemaVersion));
        EXPECT_EQ(RawPragma(path, "PRAGMA journal_mode"), "wal");
        EXPECT_EQ(RawPragma(path, "SELECT count(*) FROM settings"), "0");
        EXPECT_EQ(RawPragma(path, "PRAGMA integrity_check"), "ok");
    }
    SqliteStore again(path);
    again.SetString("FileName", "phone7.2");
    SqliteStore third(path);
    EXPECT_EQ(third.GetString("FileName"), "phone7.2");
    EXPECT_TRUE(third.OpenError().empty() && third.MovedAside().empty());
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
