// The settings store: the game's persistent keys, each an integer or a string, over a backend
// that keeps every change (MemoryStore, SqliteStore). An absent key, or one of the other kind,
// reads as the default given; reading stores nothing, so do not take a default for a saved
// value (HasKey tells). An absent integer reads 0, an absent string reads "" unless told
// otherwise. A key holds one kind at a time; writing the other kind replaces it.
#pragma once

#include <map>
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

}  // namespace cs
