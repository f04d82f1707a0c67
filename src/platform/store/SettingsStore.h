// The settings store: the game's persistent keys, each an integer or a string, over a backend
// that keeps every change (MemoryStore, SqliteStore). An absent key, or one of the other kind,
// reads as the default given; reading stores nothing, so do not take a default for a saved
// value (HasKey tells). An absent integer reads 0, an absent string reads "" unless told
// otherwise. A key holds one kind at a time; writing the other kind replaces it.
//
// A write the backend cannot keep (disk full, the file locked by another copy for longer than
// the busy timeout) is an error: the backend logs it naming the key and the reason, it counts
// in FailedWrites(), and the game carries on with the new value in memory for this run only
// (it is lost when the game ends; the window shows "Progress could not be saved" and the
// scenario report is not ok). A store that could not be opened at all (OpenError() not empty)
// keeps everything in memory for the run the same way; that error is logged once, at open.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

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

    // Told of every change, after it is made: the key written or deleted (empty after
    // DeleteAll), in the order the listeners were added. The id returned removes the listener.
    using ChangeListener = std::function<void(const std::string& key)>;
    int AddChangeListener(ChangeListener listener);
    void RemoveChangeListener(int id);

    // Writes (and deletes) the backend could not keep since the store was made.
    int FailedWrites() const { return failedWrites_; }
    // Why the backend could not be opened (settings live in memory for this run), or empty.
    const std::string& OpenError() const { return openError_; }
    // A write the backend had taken but could not keep after all (in the browser: the page's
    // copy into the browser's storage was refused). Logged as an error naming the reason and
    // counted in FailedWrites(); the values stay in memory for this run.
    void ReportLostWrite(const std::string& why);
    // True when progress of this run may not survive it: an open error or a failed write.
    bool ProgressAtRisk() const { return failedWrites_ > 0 || !openError_.empty(); }

    // The store of the current engine. The boot step always installs one; if none was, an
    // error says so (once per engine) and the engine gets a store in memory, whose settings
    // are lost when it ends.
    static SettingsStore& Current();

protected:
    // Backends persist one change; `value` null means delete (key empty: delete all). False
    // when the change could not be kept; the backend has logged an error naming the key.
    virtual bool Persist(const std::string& key, const Value* value) = 0;
    std::map<std::string, Value> values_;
    std::string openError_;

private:
    void Keep(const std::string& key, const Value* value);
    int failedWrites_ = 0;
    std::vector<std::pair<int, ChangeListener>> listeners_;
    int lastListener_ = 0;
};

}  // namespace cs
