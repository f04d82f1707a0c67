// The engine log. Levels filter what is printed; the game may switch printing off for
// a run, but listeners (the scenario report, tests) still receive every message.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace cs {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

class Log {
public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    static void Write(LogLevel level, const std::string& message);
    static void Debug(const std::string& m) { Write(LogLevel::Debug, m); }
    static void Info(const std::string& m) { Write(LogLevel::Info, m); }
    static void Warning(const std::string& m) { Write(LogLevel::Warning, m); }
    static void Error(const std::string& m) { Write(LogLevel::Error, m); }

    static void SetLevel(LogLevel level);
    static LogLevel Level();
    // Printing on or off for the rest of the run (listeners are not affected).
    static void SetOutputEnabled(bool on);
    static bool OutputEnabled();
    // A developer's choice for the run (--keep-log): printing stays on whatever the game asks.
    static void KeepOutputOn(bool keep);

    // Returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // "debug", "info", "warning", "error", "off"; false for anything else.
    static bool ParseLevel(const std::string& text, LogLevel& out);
};

// Str("a", 1, 'b') == "a1b": builds log messages without a formatting library.
template <class... Args>
std::string Str(const Args&... args) {
    std::ostringstream out;
    if constexpr (sizeof...(Args) > 0) (out << ... << args);
    return out.str();
}

// The text with control and other non-printable bytes (and bytes that are not UTF-8)
// written as \xNN, fit to echo in a message.
std::string Printable(const std::string& text);

}  // namespace cs
