#include "platform/base/Log.h"

#include <cstdio>
#include <map>

namespace cs {
namespace {
struct LogState {
    LogLevel level = LogLevel::Info;
    bool output = true;
    bool keepOn = false;
    int nextId = 1;
    std::map<int, Log::Listener> listeners;
};
LogState& State() {
    static LogState s;
    return s;
}
const char* LevelName(LogLevel l) {
    switch (l) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        default:
            return "off";
    }
}
}  // namespace

void Log::Write(LogLevel level, const std::string& message) {
    auto& s = State();
    if (s.output && level >= s.level && level != LogLevel::Off)
        std::fprintf(stderr, "[%s] %s\n", LevelName(level), message.c_str());
    // Copy: a listener may remove itself while it is called.
    auto listeners = s.listeners;
    for (auto& [id, fn] : listeners) fn(level, message);
}

void Log::SetLevel(LogLevel level) {
    State().level = level;
}
LogLevel Log::Level() {
    return State().level;
}
void Log::SetOutputEnabled(bool on) {
    State().output = on || State().keepOn;
}
void Log::KeepOutputOn(bool keep) {
    State().keepOn = keep;
    if (keep) State().output = true;
}
bool Log::OutputEnabled() {
    return State().output;
}

int Log::AddListener(Listener listener) {
    int id = State().nextId++;
    State().listeners[id] = std::move(listener);
    return id;
}
void Log::RemoveListener(int id) {
    State().listeners.erase(id);
}

bool Log::ParseLevel(const std::string& t, LogLevel& out) {
    static const std::map<std::string, LogLevel> names = {{"debug", LogLevel::Debug},
                                                          {"info", LogLevel::Info},
                                                          {"warning", LogLevel::Warning},
                                                          {"error", LogLevel::Error},
                                                          {"off", LogLevel::Off}};
    auto it = names.find(t);
    if (it == names.end()) return false;
    out = it->second;
    return true;
}

}  // namespace cs
