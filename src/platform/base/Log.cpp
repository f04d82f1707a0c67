/*
 * Keeps one shared log state behind State() and sends each message two ways: to stderr if the
 * switch and the level let it through, then to the registered listeners. The setters change only
 * that state, so a change counts from the next message on. Printable stands apart: it escapes text
 * byte by byte and touches no log state.
 */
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
    // Built on first use, so code that logs during static initialisation finds it ready.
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
    // With the level set to Off, only Off itself would pass the comparison, hence the extra test.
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
    // While keepOn is set, a request to switch off leaves printing on.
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
    // Ids rise from 1 and are not reused; the map is ordered by id, so listeners are called in the
    // order they were added.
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

std::string Printable(const std::string& text) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    auto escape = [&](unsigned char b) {
        out += "\\x";
        out += kHex[b >> 4];
        out += kHex[b & 15];
    };
    size_t i = 0, n = text.size();
    while (i < n) {
        auto b = static_cast<unsigned char>(text[i]);
        if (b >= 0x20 && b < 0x7f) {
            out += text[i++];
            continue;
        }
        // A well-formed UTF-8 sequence of a printable character passes whole.
        size_t length = b >= 0xc2 && b <= 0xdf   ? 2
                        : b >= 0xe0 && b <= 0xef ? 3
                        : b >= 0xf0 && b <= 0xf4 ? 4
                                                 : 0;
        // The length test comes first, so a sequence cut off by the end of the text is not read
        // past it.
        bool whole = length > 0 && i + length <= n;
        for (size_t k = 1; whole && k < length; ++k)
            whole = (static_cast<unsigned char>(text[i + k]) & 0xc0) == 0x80;
        if (whole) {
            // The second byte decides the rest: c2 85 is the control U+0085, e0 80 a longer form
            // than needed, ed a0 a surrogate, f4 90 beyond U+10FFFF.
            auto second = static_cast<unsigned char>(text[i + 1]);
            bool c1Control = b == 0xc2 && second < 0xa0;
            bool overlong = (b == 0xe0 && second < 0xa0) || (b == 0xf0 && second < 0x90);
            bool surrogate = b == 0xed && second >= 0xa0;
            bool beyond = b == 0xf4 && second >= 0x90;
            whole = !c1Control && !overlong && !surrogate && !beyond;
        }
        if (whole) {
            out.append(text, i, length);
            i += length;
        } else {
            // Only this byte is escaped and the next is judged afresh: c3 followed by 'A' gives
            // \xc3A.
            escape(b);
            ++i;
        }
    }
    return out;
}

}  // namespace cs
