// The store under the ways a player's progress gets lost: two copies of the game on one
// folder, a full disk, a damaged, foreign or newer file, rows a hand or a bug put in.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/app/Boot.h"
#include "platform/app/Report.h"
#include "platform/store/SqliteStore.h"
#include "platform/ui/UiText.h"

using namespace cs;
namespace fs = std::filesystem;

namespace {
// A fresh folder for one store file, with the log's errors and infos collected from construction
// on. The log listener holds this object's address, so it must stay where it was built. Stores are
// declared after it and so close before the folder is removed.
class StoreDir {
public:
    StoreDir() {
        char tmpl[] = "/tmp/cs-store-XXXXXX";
        dir_ = mkdtemp(tmpl);
        path = dir_ + "/settings.db";
        listener_ = Log::AddListener([this](LogLevel l, const std::string& m) {
            if (l == LogLevel::Error) errors.push_back(m);
            if (l == LogLevel::Info) infos.push_back(m);
        });
        Log::SetOutputEnabled(false);
    }
    // The permissions come back first: a folder left read-only by a test could not be emptied. The
    // error_code forms keep a failed cleanup from throwing out of the destructor.
    ~StoreDir() {
        Log::SetOutputEnabled(true);
        Log::RemoveListener(listener_);
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, ec);
        fs::remove_all(dir_, ec);
    }
    const std::string& Dir() const { return dir_; }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string path;
    std::vector<std::string> errors;
    std::vector<std::string> infos;

private:
    std::string dir_;
    int listener_ = 0;
};

// A file that is absent or cannot be opened reads as an empty string, so a caller cannot tell it
// from an empty file.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The stream is a temporary that closes at the end of the statement, so the bytes are handed to
// the file before this returns; old content is cut off first.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL straight on the file, as another program (or an older or newer game) would.
void RawSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT returns from this helper only; the calling test goes on with whatever file
    // it has.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(db);
}

bool Mentions(const std::vector<std::string>& lines, const std::string& part) {
    for (auto& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}
}  // namespace

TEST(SqliteStoreSharing, TwoStoresOnOneFileKeepEveryWriteEachAcknowledged) {
    StoreDir d;
    {
        SqliteStore first(d.path);
        SqliteStore second(d.path);
        // Writes alternate between two open connections, so a store that kept the file locked
        // between writes, or wrote back its whole content, would fail or lose some.
        for (int i = 0; i < 200; ++i) {
            first.SetInt("first" + std::to_string(i), i);
            second.SetString("second" + std::to_string(i), std::to_string(i));
        }
        EXPECT_EQ(first.FailedWrites() + second.FailedWrites(), 0);
        EXPECT_TRUE(first.OpenError().empty() && second.OpenError().empty());
    }
    SqliteStore after(d.path);
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(after.GetInt("first" + std::to_string(i), -1), i);
        ASSERT_EQ(after.GetString("second" + std::to_string(i)), std::to_string(i));
    }
    EXPECT_TRUE(d.errors.empty()) << (d.errors.empty() ? "" : d.errors[0]);
    // Taken while the last store is open, so SQLite's -wal and -shm files stand beside the
    // database; anything else, such as a file moved aside, would break the match.
    EXPECT_EQ(d.Entries(),
              (std::vector<std::string>{"settings.db", "settings.db-shm", "settings.db-wal"}));
}

// Two copies started at the same moment on a new folder: both create, open and switch the
// journal of one file at once. Several rounds, each released together by closing a pipe.
TEST(SqliteStoreSharing, TwoProcessesStartingAtOnceLoseNothingAndMoveNothing) {
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(Str("round ", round));
        StoreDir d;
        // No byte is ever written to this pipe. A read on it returns 0 once every copy of the
        // write end is closed, which frees both children together.
        int gate[2];
        ASSERT_EQ(pipe(gate), 0);
        pid_t children[2];
        for (int c = 0; c < 2; ++c) {
            children[c] = fork();
            ASSERT_GE(children[c], 0);
            if (children[c] == 0) {
                // Each child inherits the write end as well; if it kept its copy, the gate would
                // never open.
                close(gate[1]);
                char byte;
                if (read(gate[0], &byte, 1) != 0) _exit(2);  // returns 0 when the gate opens
                SqliteStore s(d.path);
                for (int i = 0; i < 100; ++i) s.SetInt(Str("copy", c, "_", i), i);
                // Exit code 1 means store trouble and 2 a gate that did not open as expected.
                // _exit skips destructors, so the child does not delete the folder the parent
                // still needs.
                _exit(s.OpenError().empty() && s.MovedAside().empty() && s.FailedWrites() == 0 ? 0
                                                                                               : 1);
            }
        }
        close(gate[0]);
        close(gate[1]);
        for (pid_t child : children) {
            int status = 0;
            waitpid(child, &status, 0);
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 0) << "a copy failed to open, failed a write or moved"
                                                 " the store";
        }
        SqliteStore after(d.path);
        EXPECT_TRUE(after.OpenError().empty());
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < 100; ++i) ASSERT_EQ(after.GetInt(Str("copy", c, "_", i), -1), i);
        for (auto& name : d.Entries()) EXPECT_EQ(name.find("corrupt"), std::string::npos) << name;
    }
}

// A full disk, made by capping the file at the pages it has: writes that need a new page
// fail, each one says so naming its key, and the next start reads what had been saved.
TEST(SqliteStoreFaults, AFullDiskFailsEachWriteLoudlyAndKeepsWhatWasSaved) {
    StoreDir d;
    {
        SqliteStore s(d.path);
        s.SetInt("coins", 250);
        // The cap is the present page count, so the 250 coins already saved stay, while a value of
        // 20000 bytes cannot find room.
        s.LimitPages(s.PageCount());
        std::string big(20000, 'x');
        for (int i = 0; i < 3; ++i) s.SetString(Str("Design", i), big);
        EXPECT_EQ(s.FailedWrites(), 3);
        EXPECT_TRUE(s.ProgressAtRisk());
        ASSERT_EQ(d.errors.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NE(d.errors[i].find(Str("'Design", i, "'")), std::string::npos) << d.errors[i];
            EXPECT_NE(d.errors[i].find("full"), std::string::npos) << d.errors[i];
        }
        EXPECT_EQ(s.GetString("Design0"), big) << "the run goes on with the value in memory";
    }
    SqliteStore reopened(d.path);
    // Only the file speaks now: coins was written before the cap, Design0 lived in the first
    // store's memory alone, and the at-risk state belonged to that object and is not stored.
    EXPECT_EQ(reopened.GetInt("coins"), 250);
    EXPECT_FALSE(reopened.HasKey("Design0"));
    EXPECT_FALSE(reopened.ProgressAtRisk());
}

namespace {
// One way to spoil the file and what the store is expected to do about it. No case in the table
// sets both movedAside and openError: a damaged file gives way to a new store, an unusable one
// leaves the run in memory. With both false the file is taken as it is and used for a new store.
struct BadStoreCase {
    const char* name;
    std::function<void(StoreDir&)> make;
    bool movedAside;     // SQLite calls it damaged
    bool openError;      // the run keeps settings in memory, the file is left alone
    bool byteIdentical;  // the file is exactly as it was
};
}  // namespace

TEST(SqliteStoreFaults, EachKindOfBadFileIsHandledByWhatItIs) {
    std::vector<BadStoreCase> cases = {
        {"garbage bytes", [](StoreDir& d) { WriteFile(d.path, std::string(5000, '\x7f')); }, true,
         false, false},
        {"0-byte file", [](StoreDir& d) { WriteFile(d.path, ""); }, false, false, false},
        {"truncated store",
         [](StoreDir& d) {
             {
                 SqliteStore s(d.path);
                 for (int i = 0; i < 400; ++i) s.SetString(Str("key", i), std::string(200, 'v'));
             }
             // Everything into the file itself, the WAL emptied: the cut loses rows.
             RawSql(d.path, "PRAGMA wal_checkpoint(TRUNCATE);");
             std::string bytes = ReadAll(d.path);
             // 400 values of 200 bytes are 80000 bytes, spread over many pages. The first half
             // keeps the SQLite header, so the file looks like a database whose later pages are
             // missing.
             WriteFile(d.path, bytes.substr(0, bytes.size() / 2));
         },
         true, false, false},
        {"a directory in its place", [](StoreDir& d) { fs::create_directory(d.path); }, false, true,
         false},
        {"newer version",
         [](StoreDir& d) {
             RawSql(d.path,
                    "CREATE TABLE settings (key TEXT PRIMARY KEY, kind INTEGER, ivalue INTEGER,"
                    " svalue TEXT, extra BLOB); INSERT INTO settings VALUES('coins', 0, 9, NULL,"
                    " NULL); PRAGMA user_version=2;");
         },
         false, true, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoreDir d;
        c.make(d);
        // Making a case may open a store and log by itself; only errors from the store under test
        // are to count.
        d.errors.clear();
        std::string before = fs::is_regular_file(d.path) ? ReadAll(d.path) : "";
        {
            SqliteStore s(d.path);
            EXPECT_EQ(!s.MovedAside().empty(), c.movedAside);
            EXPECT_EQ(!s.OpenError().empty(), c.openError) << s.OpenError();
            if (c.movedAside) {
                EXPECT_EQ(ReadAll(s.MovedAside()), before) << "moved, not changed";
                ASSERT_EQ(d.errors.size(), 1u);
                EXPECT_NE(d.errors[0].find("damaged"), std::string::npos) << d.errors[0];
            }
            if (c.openError) {
                ASSERT_EQ(d.errors.size(), 1u);
                EXPECT_NE(d.errors[0].find(d.path), std::string::npos) << d.errors[0];
                EXPECT_EQ(d.errors[0].find("damaged"), std::string::npos) << d.errors[0];
                for (auto& name : d.Entries())
                    EXPECT_EQ(name.find("corrupt"), std::string::npos) << name;
            }
            if (!c.movedAside && !c.openError) {
                EXPECT_TRUE(d.errors.empty()) << (d.errors.empty() ? "" : d.errors[0]);
            }
            // Either way the run can play and write.
            s.SetInt("LevelNumber", 4);
            EXPECT_EQ(s.GetInt("LevelNumber"), 4);
            // With an open error the writes go to memory and do not count as failed, so a zero
            // here does not mean that anything was saved.
            EXPECT_EQ(s.FailedWrites(), 0);
        }
        if (c.byteIdentical) {
            EXPECT_EQ(ReadAll(d.path), before);
        }
        if (!c.openError) {
            SqliteStore again(d.path);
            EXPECT_EQ(again.GetInt("LevelNumber"), 4) << "a new store took the write";
        }
    }
}

TEST(SqliteStoreFaults, ANewerStoreNamesBothVersions) {
    StoreDir d;
    // Only the version number is set, with no settings table, so the version alone is enough to
    // turn the file away.
    RawSql(d.path, "PRAGMA user_version=2;");
    SqliteStore s(d.path);
    EXPECT_NE(s.OpenError().find("store version 2"), std::string::npos) << s.OpenError();
    EXPECT_NE(s.OpenError().find("version 1"), std::string::npos) << s.OpenError();
}

TEST(SqliteStoreFaults, AnEmptyFileStartsANewStoreAndSaysSo) {
    StoreDir d;
    WriteFile(d.path, "");
    SqliteStore s(d.path);
    EXPECT_TRUE(Mentions(d.infos, d.path));
    EXPECT_TRUE(s.OpenError().empty());
}

TEST(SqliteStoreFaults, PathsThatAreNoStoreFileAreLeftAloneNamingThePath) {
    StoreDir d;
    WriteFile(d.Dir() + "/folder", "a file where the data folder should be");
    // The first path has a plain file where its folder should be; the second is a device, which
    // can be opened but is no regular file. Both must end in one error and a run in memory.
    for (std::string path : {d.Dir() + "/folder/settings.db", std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        d.errors.clear();
        SqliteStore s(path);
        ASSERT_EQ(d.errors.size(), 1u);
        EXPECT_NE(d.errors[0].find(path), std::string::npos) << d.errors[0];
        EXPECT_TRUE(s.MovedAside().empty());
        s.SetInt("coins", 1);
        EXPECT_EQ(s.GetInt("coins"), 1);
    }
    EXPECT_EQ(ReadAll(d.Dir() + "/folder"), "a file where the data folder should be");
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_FALSE(fs::exists("/dev/null-wal"));
}

TEST(SqliteStoreFaults, AReadOnlyFolderIsNotDamage) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    StoreDir d;
    {
        SqliteStore s(d.path);
        s.SetInt("coins", 7);
    }
    std::string before = ReadAll(d.path);
    // Read and execute let the folder be listed and entered, but no file can be created or renamed
    // in it, so neither a journal nor a moved-aside copy is possible. StoreDir's destructor
    // restores the folder's rights.
    fs::permissions(d.Dir(), fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(d.path, fs::perms::owner_read);
    {
        SqliteStore s(d.path);
        EXPECT_TRUE(s.MovedAside().empty());
        EXPECT_FALSE(s.OpenError().empty());
        EXPECT_NE(s.OpenError().find(d.path), std::string::npos) << s.OpenError();
    }
    EXPECT_EQ(ReadAll(d.path), before);
}

TEST(SqliteStoreFaults, TheJournalFilesOfADamagedStoreGoWithIt) {
    StoreDir d;
    WriteFile(d.path, std::string(4096, 'g'));
    // SQLite finds a journal by the database's name plus -wal. Left in place, these two would lie
    // beside the new store that is created under the same path.
    WriteFile(d.path + "-wal", "the journal of the damaged file");
    WriteFile(d.path + "-shm", "its shared memory");
    SqliteStore s(d.path);
    ASSERT_FALSE(s.MovedAside().empty());
    EXPECT_EQ(ReadAll(s.MovedAside() + "-wal"), "the journal of the damaged file");
    EXPECT_EQ(ReadAll(s.MovedAside() + "-shm"), "its shared memory");
    // The new store may have a -wal of its own or none; an absent file reads as empty and passes
    // as well.
    EXPECT_NE(ReadAll(d.path + "-wal"), "the journal of the damaged file");
}

// Rows written by hand, an old bug or another program: each bad one gives its key's default
// and one error naming it; the good ones load; nothing crashes.
TEST(SqliteStoreFaults, UnreadableRowsReadTheirDefaultsWithAnErrorEach) {
    StoreDir d;
    // Kind 0 marks an integer and 1 a text. SQLite accepts a NULL in a TEXT primary key and keeps
    // 'abc' as text in an INTEGER column, so such rows can exist. 1099511627776 is 2 to the power
    // 40, too wide for a 32-bit int. NullText and NullInt have a known kind but no value.
    RawSql(
        d.path,
        "CREATE TABLE settings (key TEXT PRIMARY KEY, kind INTEGER, ivalue INTEGER, svalue TEXT);"
        "INSERT INTO settings VALUES(NULL, 0, 5, NULL);"
        "INSERT INTO settings VALUES('TextInInt', 0, 'abc', NULL);"
        "INSERT INTO settings VALUES('Wide', 0, 1099511627776, NULL);"
        "INSERT INTO settings VALUES('NullText', 1, NULL, NULL);"
        "INSERT INTO settings VALUES('NullInt', 0, NULL, NULL);"
        "INSERT INTO settings VALUES('coins', 0, 300, NULL);"
        "INSERT INTO settings VALUES('FileName', 1, NULL, 'phone1.5');"
        "PRAGMA user_version=1;");
    SqliteStore s(d.path);
    EXPECT_TRUE(s.OpenError().empty());
    EXPECT_TRUE(s.MovedAside().empty());
    EXPECT_EQ(s.GetInt("coins"), 300);
    EXPECT_EQ(s.GetString("FileName"), "phone1.5");
    for (const char* key : {"TextInInt", "Wide", "NullText", "NullInt"}) {
        EXPECT_FALSE(s.HasKey(key)) << key;
        EXPECT_TRUE(Mentions(d.errors, Str("'", key, "'"))) << key;
    }
    // Four bad rows with a key and the one whose key is NULL make five; the two good rows add
    // none.
    EXPECT_EQ(d.errors.size(), 5u);
}

// The errors of the store opening, logged while booting, long before the scenario report is
// made, are in the report; the run is not ok and the window says progress is not saved.
TEST(SqliteStoreFaults, AStoreThatCannotBeUsedReachesTheReportAndTheWindow) {
    StoreDir d;
    fs::create_directory(d.path);
    Engine engine;
    BootOptions boot;
    boot.dataDir = d.Dir();
    InstallSystems(engine, boot);
    ScenarioReport report(engine);
    ASSERT_FALSE(report.Errors().empty());
    EXPECT_NE(report.Errors()[0].message.find(d.path), std::string::npos);
    EXPECT_FALSE(report.Ok());
    engine.RunFrames(2);
    SceneObject* notice = engine.Find("SaveTroubleNotice");
    ASSERT_NE(notice, nullptr);
    auto* text = notice->GetInChildren<UiText>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "Progress could not be saved");
}

TEST(SqliteStoreFaults, AFailedWriteMakesTheReportNotOk) {
    StoreDir d;
    Engine engine;
    BootOptions boot;
    boot.dataDir = d.Dir();
    InstallSystems(engine, boot);
    ScenarioReport report(engine);
    // The cast gives access to LimitPages and PageCount. It relies on boot with a data folder
    // installing a SqliteStore; with another store type behind the reference it would be undefined
    // behaviour.
    auto& store = static_cast<SqliteStore&>(engine.System<SettingsStore>());
    // The same report is asked before and after the write, so it must reflect faults that come
    // after it was made.
    EXPECT_TRUE(report.Ok());
    store.LimitPages(store.PageCount());
    store.SetString("Design", std::string(20000, 'x'));
    EXPECT_FALSE(report.Ok());
    ASSERT_EQ(report.Errors().size(), 1u);
    EXPECT_NE(report.Errors()[0].message.find("'Design'"), std::string::npos);
}

// A write the file took but that was lost afterwards (in the browser: the copy into the
// browser's storage was refused) counts as a failed write: the error names the reason, the
// window says progress is not saved, the run goes on with every value, and the report is not ok.
TEST(SqliteStoreFaults, AWriteLostAfterTheFileTookItIsReportedLikeAFailedOne) {
    StoreDir d;
    Engine engine;
    BootOptions boot;
    boot.dataDir = d.Dir();
    InstallSystems(engine, boot);
    ScenarioReport report(engine);
    SettingsStore& store = engine.System<SettingsStore>();
    store.SetInt("Level2", 1);
    // The same two frames are run before and after the loss: with no notice the first time, the
    // later one can be put down to the lost write.
    engine.RunFrames(2);
    EXPECT_EQ(engine.Find("SaveTroubleNotice"), nullptr);

    // The loss is announced by hand: the file itself took Level2, so no SQLite error is involved.
    store.ReportLostWrite("the storage is full");
    EXPECT_EQ(store.FailedWrites(), 1);
    EXPECT_TRUE(store.ProgressAtRisk());
    EXPECT_EQ(store.GetInt("Level2"), 1) << "the run goes on with the value in memory";
    ASSERT_EQ(report.Errors().size(), 1u);
    EXPECT_NE(report.Errors()[0].message.find("the storage is full"), std::string::npos);
    EXPECT_FALSE(report.Ok());
    engine.RunFrames(2);
    SceneObject* notice = engine.Find("SaveTroubleNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetInChildren<UiText>()->Text(), "Progress could not be saved");
}
