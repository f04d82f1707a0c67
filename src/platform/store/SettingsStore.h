// The settings store: the game's persistent keys, each an integer or a string.
// An absent integer reads 0 (or the default given), an absent string reads "".
// A key holds one kind at a time; writing the other kind replaces it, and reading the
// wrong kind gives the default.
//
// Promise (SQLite backend): every write is on disk when the call returns, so a crash at
// any moment loses nothing that had been written.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "platform/core/Engine.h"

namespace cs {

class SettingsStore : public EngineSystem {
public:
    using Value = std::variant<int, std::string>;

    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
    void SetInt(const std::string& key, int value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    const std::map<std::string, Value>& All() const { return values_; }

    // The store of the current engine. The boot step always installs one; if none was, an
    // error says so (once per engine) and the engine gets a store in memory, whose settings
    // are lost when it ends.
    static SettingsStore& Current();

protected:
    // Backends persist one change; `value` null means delete (key empty: delete all).
    virtual void Persist(const std::string& key, const Value* value) = 0;
    std::map<std::string, Value> values_;
};

class MemoryStore : public SettingsStore {
protected:
    void Persist(const std::string&, const Value*) override {}
};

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
