// The settings store in an SQLite file. Promise: every write is on disk when the call
// returns, so a crash at any moment loses nothing that had been written; a write that could
// not be made is logged as an error and counted (SettingsStore::FailedWrites).
//
// Two copies of the game may share one file: the journal is WAL and a copy waits up to
// kBusyTimeoutMs for the other's write to finish. Each store keeps its own copy of the
// values, read at open, so the last write of a key wins in the file.
#pragma once

#include <memory>
#include <string>

#include "platform/store/SettingsStore.h"

namespace cs {

// Store file in SQLite, WAL journal, synchronous FULL, schema version kSchemaVersion in
// PRAGMA user_version; what the WAL holds at close stays there for the next open. At open:
// - a missing file is made whole (table, version, WAL) in an unnamed file and then given its
//   name, so no half-made store is ever seen;
// - a file SQLite calls not a database, or corrupt (quick_check fails), is moved aside to
//   NAME.corrupt-N together with its -wal and -shm, with a logged error, and a new one
//   started;
// - a store of a newer schema version is left untouched; an error names the file and both
//   versions and the settings live in memory for the run;
// - a file that cannot be used (busy, locked, read-only, a folder, not a regular file, a
//   data folder that is a file) is left alone the same way, with an error naming the path;
// - a 0-byte file, or one without the table (version 0), becomes a new store.
// A stored row that cannot be read (no key, a NULL or wrong-typed value, an integer beyond
// int) is skipped with an error naming the key: the key reads its default.
class SqliteStore : public SettingsStore {
public:
    static constexpr int kSchemaVersion = 1;
    static constexpr int kBusyTimeoutMs = 5000;

    explicit SqliteStore(std::string path);
    ~SqliteStore() override;
    const std::string& Path() const { return path_; }
    // Where a damaged store was moved to, or empty.
    const std::string& MovedAside() const { return movedAside_; }
    // Caps the file at `pages` pages, as a full disk would (tests of failed writes).
    void LimitPages(int pages);
    // Pages in the file now.
    int PageCount() const;

protected:
    bool Persist(const std::string& key, const Value* value) override;

private:
    enum class Opened { Ok, Damaged, Unusable };
    Opened Open();
    void Close();
    void MoveAside();
    void ReadRows();
    struct Db;
    std::unique_ptr<Db> db_;
    std::string path_;
    std::string movedAside_;
    std::string problem_;  // why the last Open failed
};

}  // namespace cs
