#include "platform/store/SqliteStore.h"

#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "platform/base/Log.h"
#include "platform/store/BrowserStorage.h"

namespace cs {
namespace {
namespace fs = std::filesystem;
// kind: 0 integer, 1 string
constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
    " ivalue INTEGER, svalue TEXT)";

// The first bytes of every SQLite database file.
constexpr char kHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                              'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};

// A new store, made whole in memory (the table, the version, the WAL journal marked in the
// header) and put in place with one write: the file appears complete or not at all, and its
// first open writes nothing. Opening an empty file instead switches the journal to WAL and
// creates the table in two transactions of their own, seven syncs before the first value.
// False when the system cannot make it so (no unnamed files here, a folder that cannot be
// written): the store is then made in the file as before. True also when another copy of the
// game put its own new store there first.
bool PlaceNewStore(const std::string& path, int version) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    sqlite3* db = nullptr;
    if (sqlite3_open(":memory:", &db) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    std::string made = Str(kCreate, "; PRAGMA user_version=", version);
    sqlite3_int64 size = 0;
    unsigned char* bytes = nullptr;
    if (sqlite3_exec(db, made.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK)
        bytes = sqlite3_serialize(db, "main", &size, 0);
    sqlite3_close(db);
    if (!bytes) return false;
    // Bytes 18 and 19 of the header, the file format's write and read versions: 2 is WAL.
    bytes[18] = bytes[19] = 2;

    std::string dir = fs::path(path).parent_path().string();
    if (dir.empty()) dir = ".";
    bool placed = false;
    int dirFd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int fd = dirFd < 0 ? -1 : openat(dirFd, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0644);
    if (fd >= 0) {
        bool written = true;
        for (sqlite3_int64 done = 0; written && done < size;) {
            ssize_t n = write(fd, bytes + done, static_cast<size_t>(size - done));
            written = n > 0;
            done += n > 0 ? n : 0;
        }
        if (written && fdatasync(fd) == 0) {
            std::string self = Str("/proc/self/fd/", fd);
            // Never over a file already there: a copy that got there first keeps its own.
            if (linkat(AT_FDCWD, self.c_str(), dirFd, fs::path(path).filename().c_str(),
                       AT_SYMLINK_FOLLOW) == 0)
                placed = fsync(dirFd) == 0;
            else
                placed = errno == EEXIST;
        }
        close(fd);
    }
    if (dirFd >= 0) close(dirFd);
    sqlite3_free(bytes);
    return placed;
#else
    (void)path;
    (void)version;
    return false;
#endif
}

// What SQLite itself calls damage; everything else (busy, locked, read-only, cannot open,
// out of memory) leaves the file alone.
bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}
}  // namespace

struct SqliteStore::Db {
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* clear = nullptr;
};

SqliteStore::SqliteStore(std::string path) : db_(std::make_unique<Db>()), path_(std::move(path)) {
    std::error_code ec;
    auto dir = fs::path(path_).parent_path();
    if (!dir.empty()) fs::create_directories(dir, ec);
    Opened opened = Open();
    if (opened == Opened::Damaged) {
        MoveAside();
        if (!movedAside_.empty()) opened = Open();
    }
    if (opened == Opened::Ok) {
        // The page could not bring back (or will not keep) the browser's copy of the folder:
        // the file works for this run, but nothing of it lasts.
        if (std::string why = BrowserStorageProblem(); !why.empty()) {
            openError_ = Str("settings store '", path_, "': the browser keeps no saved data (", why,
                             "); progress of this run will not be saved");
            Log::Error(openError_);
        }
        return;
    }
    openError_ = Str("settings store '", path_, "' cannot be used: ", problem_,
                     "; keeping settings in memory for this run, progress will not be saved");
    Log::Error(openError_);
}

SqliteStore::~SqliteStore() {
    Close();
}

void SqliteStore::Close() {
    sqlite3_finalize(db_->upsert);
    sqlite3_finalize(db_->remove);
    sqlite3_finalize(db_->clear);
    if (db_->db) sqlite3_close(db_->db);
    *db_ = Db{};
}

void SqliteStore::MoveAside() {
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        std::string target = path_ + ".corrupt-" + std::to_string(n);
        if (fs::exists(target, ec) || fs::exists(target + "-wal", ec)) continue;
        fs::rename(path_, target, ec);
        if (ec) break;
        // The journal files belong to the damaged file: they go with it, never deleted.
        for (const char* side : {"-wal", "-shm"}) {
            std::error_code sideEc;
            if (fs::exists(path_ + side, sideEc)) fs::rename(path_ + side, target + side, sideEc);
            if (sideEc)
                Log::Error(Str("settings store '", path_, "': could not move '", path_, side,
                               "' beside '", target, "': ", sideEc.message()));
        }
        movedAside_ = target;
        Log::Error(Str("settings store '", path_, "' is damaged (", problem_, "); moved it to '",
                       target, "' and started a new one"));
        return;
    }
    problem_ = Str(problem_, "; it could not be moved aside",
                   ec ? Str(": ", ec.message()) : std::string());
}

SqliteStore::Opened SqliteStore::Open() {
    values_.clear();
    std::error_code ec;
    auto status = fs::status(path_, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        problem_ = "it is not a regular file";
        return Opened::Unusable;
    }
    if (fs::is_regular_file(status)) {
        std::ifstream in(path_, std::ios::binary);
        char header[sizeof kHeader] = {};
        in.read(header, sizeof header);
        if (in.gcount() == 0 && fs::file_size(path_, ec) == 0 && !ec) {
            Log::Info(Str("settings store '", path_, "' is empty; starting a new store in it"));
        } else if (in.gcount() > 0 && std::memcmp(header, kHeader, sizeof header) != 0) {
            // Not given to SQLite at all: opening it would reset its -wal and -shm, which
            // must go aside with it as they are.
            problem_ = "it is not an SQLite database";
            return Opened::Damaged;
        }
    }

    if (!fs::exists(status)) PlaceNewStore(path_, kSchemaVersion);

    auto fail = [this](int rc, const std::string& what) {
        problem_ = Str(what, ": ", db_->db ? sqlite3_errmsg(db_->db) : sqlite3_errstr(rc));
        Close();
        return IsDamage(rc) ? Opened::Damaged : Opened::Unusable;
    };
    int rc = sqlite3_open_v2(path_.c_str(), &db_->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    if (rc != SQLITE_OK) return fail(rc, "opening");
    sqlite3* db = db_->db;
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Every commit is on disk in the WAL already: closing leaves it there for the next open
    // instead of copying it into the file with two more syncs.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // SQLite does not wait on its own for every lock at open (switching the journal to WAL
    // while another copy opens the file answers "locked" at once): each step is tried again
    // for up to the busy timeout.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
    auto retry = [deadline](auto step) {
        int rc = step();
        while (((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            rc = step();
        }
        return rc;
    };
    auto exec = [db, &retry](const char* sql) {
        return retry([&] { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); });
    };
    // One integer (or text) from a pragma; rc tells.
    auto query = [db, &retry](const char* sql, std::string& out) {
        return retry([&] {
            sqlite3_stmt* st = nullptr;
            int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
            if (rc == SQLITE_OK) {
                rc = sqlite3_step(st);
                if (rc == SQLITE_ROW) {
                    auto* t = sqlite3_column_text(st, 0);
                    out = t ? reinterpret_cast<const char*>(t) : "";
                    rc = SQLITE_OK;
                }
            }
            sqlite3_finalize(st);
            return rc;
        });
    };

    // The version first: a newer store is only read, never changed.
    std::string text;
    if ((rc = query("PRAGMA user_version", text)) != SQLITE_OK) return fail(rc, "reading");
    int version = std::atoi(text.c_str());
    if (version > kSchemaVersion) {
        problem_ =
            Str("it was written by a newer version of the game (store version ", version,
                ", this game reads version ", kSchemaVersion, "); the file is left as it is");
        Close();
        return Opened::Unusable;
    }
    if ((rc = query("PRAGMA quick_check", text)) != SQLITE_OK) return fail(rc, "checking");
    if (text != "ok") {
        problem_ = Str("quick_check: ", text);
        Close();
        return Opened::Damaged;
    }
    if ((rc = query("PRAGMA journal_mode=WAL", text)) != SQLITE_OK)
        return fail(rc, "setting the journal");
    if ((rc = exec("PRAGMA synchronous=FULL")) != SQLITE_OK) return fail(rc, "setting sync");
    if (version < kSchemaVersion) {
        // 0: no table yet (a new or empty file). Made in one transaction, so a second copy
        // starting at the same moment sees either nothing or the whole table.
        rc = exec("BEGIN IMMEDIATE");
        if (rc == SQLITE_OK) rc = exec(kCreate);
        if (rc == SQLITE_OK) rc = exec(Str("PRAGMA user_version=", kSchemaVersion).c_str());
        if (rc == SQLITE_OK) rc = exec("COMMIT");
        if (rc != SQLITE_OK) {
            auto result = fail(rc, "creating the table");  // closing rolls back
            return result;
        }
    }

    sqlite3_stmt* all = nullptr;
    rc =
        sqlite3_prepare_v2(db, "SELECT key, kind, ivalue, svalue FROM settings", -1, &all, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "reading the settings");
    while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
        if (sqlite3_column_type(all, 0) != SQLITE_TEXT) {
            Log::Error(Str("settings store '", path_, "': a row without a text key was skipped"));
            continue;
        }
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(all, 0)),
                        static_cast<size_t>(sqlite3_column_bytes(all, 0)));
        auto bad = [&](const char* why) {
            Log::Error(Str("settings store '", path_, "': key '", key, "' ", why,
                           "; it reads its default"));
        };
        bool isInt =
            sqlite3_column_type(all, 1) == SQLITE_INTEGER && sqlite3_column_int64(all, 1) == 0;
        bool isText =
            sqlite3_column_type(all, 1) == SQLITE_INTEGER && sqlite3_column_int64(all, 1) == 1;
        if (isInt) {
            if (sqlite3_column_type(all, 2) != SQLITE_INTEGER) {
                bad("holds no integer");
                continue;
            }
            sqlite3_int64 v = sqlite3_column_int64(all, 2);
            if (v < INT_MIN || v > INT_MAX) {
                bad(Str("holds ", v, ", beyond an int").c_str());
                continue;
            }
            values_[key] = static_cast<int>(v);
        } else if (isText) {
            if (sqlite3_column_type(all, 3) != SQLITE_TEXT) {
                bad("holds no text");
                continue;
            }
            values_[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(all, 3)),
                                       static_cast<size_t>(sqlite3_column_bytes(all, 3)));
        } else {
            bad("has an unknown kind");
        }
    }
    sqlite3_finalize(all);
    if (rc != SQLITE_DONE) return fail(rc, "reading the settings");

    const char* statements[] = {
        ("INSERT INTO settings(key, kind, ivalue, svalue) VALUES(?1, ?2, ?3, ?4)"
         " ON CONFLICT(key) DO UPDATE SET kind=?2, ivalue=?3, svalue=?4"),
        "DELETE FROM settings WHERE key=?1", "DELETE FROM settings"};
    sqlite3_stmt** targets[] = {&db_->upsert, &db_->remove, &db_->clear};
    for (int i = 0; i < 3; ++i)
        if ((rc = sqlite3_prepare_v2(db, statements[i], -1, targets[i], nullptr)) != SQLITE_OK)
            return fail(rc, "preparing");
    return Opened::Ok;
}

void SqliteStore::LimitPages(int pages) {
    if (db_->db)
        sqlite3_exec(db_->db, Str("PRAGMA max_page_count=", pages).c_str(), nullptr, nullptr,
                     nullptr);
}

int SqliteStore::PageCount() const {
    if (!db_->db) return 0;
    sqlite3_stmt* st = nullptr;
    int n = 0;
    if (sqlite3_prepare_v2(db_->db, "PRAGMA page_count", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    return n;
}

bool SqliteStore::Persist(const std::string& key, const Value* value) {
    if (!db_->db) return true;  // in memory for this run by design; the error was logged at open
    sqlite3_stmt* st;
    if (!value) {
        st = key.empty() ? db_->clear : db_->remove;
        if (!key.empty()) sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    } else {
        st = db_->upsert;
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (auto* i = std::get_if<int>(value)) {
            sqlite3_bind_int(st, 2, 0);
            sqlite3_bind_int64(st, 3, *i);
            sqlite3_bind_null(st, 4);
        } else {
            const auto& s = std::get<std::string>(*value);
            sqlite3_bind_int(st, 2, 1);
            sqlite3_bind_null(st, 3);
            sqlite3_bind_text(st, 4, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        }
    }
    int rc = sqlite3_step(st);
    bool ok = rc == SQLITE_DONE;
    if (ok) KeepInBrowserStorage();
    if (!ok)
        Log::Error(Str("settings store '", path_, "': saving '", key.empty() ? "(all keys)" : key,
                       "' failed: ", sqlite3_errmsg(db_->db),
                       "; the value is kept in memory for this run only"));
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return ok;
}

}  // namespace cs
