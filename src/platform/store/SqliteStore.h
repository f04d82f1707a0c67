// The settings store in an SQLite file. Promise: every write is on disk when the call
// returns, so a crash at any moment loses nothing that had been written. Do not open one
// file with two stores at once: each keeps its own copy of the values.
#pragma once

#include <memory>
#include <string>

#include "platform/store/SettingsStore.h"

namespace cs {

// Store file in SQLite, WAL journal, synchronous FULL. A file that is not a readable
// store is moved aside (to NAME.corrupt-N) with a logged error and a new one started.
class SqliteStore : public SettingsStore {
public:
    explicit SqliteStore(std::string path);
    ~SqliteStore() override;
    const std::string& Path() const { return path_; }
    // Where a damaged store was moved to, or empty.
    const std::string& MovedAside() const { return movedAside_; }

protected:
    void Persist(const std::string& key, const Value* value) override;

private:
    bool Open();
    void Close();
    void MoveAside();
    struct Db;
    std::unique_ptr<Db> db_;
    std::string path_;
    std::string movedAside_;
};

}  // namespace cs
