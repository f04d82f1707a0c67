#include "platform/store/SqliteStore.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>

#include "platform/base/Log.h"

namespace cs {
namespace {
constexpr int kSchemaVersion = 1;
// kind: 0 integer, 1 string
constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
    " ivalue INTEGER, svalue TEXT)";
}  // namespace

struct SqliteStore::Db {
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* clear = nullptr;
};

SqliteStore::SqliteStore(std::string path) : db_(std::make_unique<Db>()), path_(std::move(path)) {
    std::error_code ec;
    auto dir = std::filesystem::path(path_).parent_path();
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    if (Open()) return;
    MoveAside();
    if (!Open())
        Log::Error(
            Str("settings store '", path_, "' cannot be opened; keeping settings in memory"));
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
    namespace fs = std::filesystem;
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        std::string target = path_ + ".corrupt-" + std::to_string(n);
        if (fs::exists(target, ec)) continue;
        fs::rename(path_, target, ec);
        if (ec) break;
        for (const char* side : {"-wal", "-shm"}) fs::remove(path_ + side, ec);
        movedAside_ = target;
        Log::Error(Str("settings store '", path_, "' is damaged or not a store; moved it to '",
                       target, "' and started a new one"));
        return;
    }
    Log::Error(Str("settings store '", path_, "' is damaged and could not be moved aside"));
}

bool SqliteStore::Open() {
    values_.clear();
    if (sqlite3_open(path_.c_str(), &db_->db) != SQLITE_OK) {
        Close();
        return false;
    }
    sqlite3* db = db_->db;
    auto exec = [db](const char* sql) {
        return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    };
    bool ok = exec("PRAGMA journal_mode=WAL") && exec("PRAGMA synchronous=FULL") && exec(kCreate);
    sqlite3_stmt* v = nullptr;
    int version = -1;
    if (ok && sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &v, nullptr) == SQLITE_OK &&
        sqlite3_step(v) == SQLITE_ROW)
        version = sqlite3_column_int(v, 0);
    sqlite3_finalize(v);
    if (ok && version == 0)
        ok = exec("PRAGMA user_version=1");
    else if (ok && version != kSchemaVersion)
        ok = false;

    sqlite3_stmt* all = nullptr;
    if (ok)
        ok = sqlite3_prepare_v2(db, "SELECT key, kind, ivalue, svalue FROM settings", -1, &all,
                                nullptr) == SQLITE_OK;
    while (ok) {
        int rc = sqlite3_step(all);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) {
            ok = false;
            break;
        }
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(all, 0));
        if (sqlite3_column_int(all, 1) == 0) {
            values_[key] = static_cast<int>(sqlite3_column_int64(all, 2));
        } else {
            auto* s = sqlite3_column_text(all, 3);
            values_[key] = std::string(s ? reinterpret_cast<const char*>(s) : "");
        }
    }
    sqlite3_finalize(all);
    ok = ok &&
         sqlite3_prepare_v2(db,
                            "INSERT INTO settings(key, kind, ivalue, svalue) VALUES(?1, ?2, ?3, ?4)"
                            " ON CONFLICT(key) DO UPDATE SET kind=?2, ivalue=?3, svalue=?4",
                            -1, &db_->upsert, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db, "DELETE FROM settings WHERE key=?1", -1, &db_->remove, nullptr) ==
             SQLITE_OK &&
         sqlite3_prepare_v2(db, "DELETE FROM settings", -1, &db_->clear, nullptr) == SQLITE_OK;
    if (!ok) {
        Close();
        values_.clear();
    }
    return ok;
}

void SqliteStore::Persist(const std::string& key, const Value* value) {
    if (!db_->db) return;  // kept in memory only; the error was logged at open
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
            sqlite3_bind_int(st, 2, 1);
            sqlite3_bind_null(st, 3);
            sqlite3_bind_text(st, 4, std::get<std::string>(*value).c_str(), -1, SQLITE_TRANSIENT);
        }
    }
    int rc = sqlite3_step(st);
    if (rc != SQLITE_DONE)
        Log::Error(Str("settings store '", path_, "': writing '", key,
                       "' failed: ", sqlite3_errmsg(db_->db)));
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
}

}  // namespace cs
