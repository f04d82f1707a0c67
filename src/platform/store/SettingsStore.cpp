#include "platform/store/SettingsStore.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/store/MemoryStore.h"

namespace cs {

int SettingsStore::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<int>(it->second)) return fallback;
    return std::get<int>(it->second);
}

std::string SettingsStore::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return fallback;
    return std::get<std::string>(it->second);
}

void SettingsStore::Keep(const std::string& key, const Value* value) {
    if (!Persist(key, value)) ++failedWrites_;
    // Kept in memory either way: the game plays on with what the player did (see the header).
    if (!value && key.empty())
        values_.clear();
    else if (!value)
        values_.erase(key);
    else
        values_[key] = *value;
    // By id: a listener may add or remove listeners while it is told; one removed meanwhile
    // is not told, one added meanwhile hears of the next change.
    std::vector<int> ids;
    for (const auto& entry : listeners_) ids.push_back(entry.first);
    for (int id : ids) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(),
                               [id](const auto& entry) { return entry.first == id; });
        if (it == listeners_.end()) continue;
        const ChangeListener tell = it->second;
        tell(key);
    }
}

int SettingsStore::AddChangeListener(ChangeListener listener) {
    listeners_.emplace_back(++lastListener_, std::move(listener));
    return lastListener_;
}

void SettingsStore::RemoveChangeListener(int id) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [id](const auto& entry) { return entry.first == id; }),
                     listeners_.end());
}

void SettingsStore::ReportLostWrite(const std::string& why) {
    ++failedWrites_;
    Log::Error(Str("settings store: ", why, "; the progress of this run may not be kept"));
}

void SettingsStore::SetInt(const std::string& key, int value) {
    Value v = value;
    Keep(key, &v);
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
    Value v = value;
    Keep(key, &v);
}

void SettingsStore::DeleteKey(const std::string& key) {
    if (!values_.count(key)) return;
    Keep(key, nullptr);
}

void SettingsStore::DeleteAll() {
    Keep("", nullptr);
}

SettingsStore& SettingsStore::Current() {
    static const char* const kLost =
        "no settings store is installed: settings are kept in memory and will be lost";
    Engine* e = Engine::CurrentOrNull();
    if (!e) {
        // Outside any engine: one loose store for the process, reported once.
        static MemoryStore loose;
        static bool reported = false;
        if (!reported) Log::Error(Str(kLost, " (no engine is running)"));
        reported = true;
        return loose;
    }
    if (auto* s = e->GetSystem<SettingsStore>()) return *s;
    // A wiring fault: say so once, then keep this engine's settings in a store of its own (it
    // is found from now on, so the error is not repeated, and it goes with the engine).
    Log::Error(kLost);
    return e->AddSystem<SettingsStore>(std::make_unique<MemoryStore>());
}

}  // namespace cs
