#include "platform/app/AppOptions.h"

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <map>

namespace cs {
namespace {

bool ParseNumber(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return *end == '\0';
}

// Digits only, every value of 64 bits exactly (a seed read back from a report must replay).
bool ParseSeed(const std::string& text, uint64_t& out) {
    if (text.empty() || text.size() > 20) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    errno = 0;
    char* end = nullptr;
    unsigned long long v = std::strtoull(text.c_str(), &end, 10);
    if (errno == ERANGE || *end != '\0') return false;
    out = static_cast<uint64_t>(v);
    return true;
}

}  // namespace

const char* AppUsage() {
    return "usage: casestudio [options]\n"
           "  --headless            run without a window, at a fixed 1/60 s step\n"
           "  --frames N            headless: run N frames, then quit\n"
           "  --seconds S           run S seconds of game time, then quit\n"
           "  --data-dir DIR        keep the settings store and logs in DIR\n"
           "  --log-level LEVEL     debug, info, warning, error or off\n"
           "  --seed N              seed for random numbers (default: a fresh one each run)\n"
           "  --script FILE         play a scenario script (with --headless)\n"
           "  --report OUT.json     where the scenario report is written\n"
           "  --screenshot FILE     render one frame to a PNG and quit\n"
           "  --scene NAME          open this scene first\n"
           "  --after S             screenshot: run S simulated seconds first\n"
           "  --render              scripted runs: draw frames (needed by 'screenshot')\n"
           "  --keep-log            keep printing the log after the game switches it off\n"
           "  --help                this text\n";
}

std::string ParseAppOptions(const std::vector<std::string>& args, AppOptions& o) {
    using Setter = std::function<std::string(const std::string&)>;
    auto number = [](const char* flag, auto& field, double min) {
        return Setter([flag, &field, min](const std::string& v) -> std::string {
            double d;
            if (!ParseNumber(v, d) || d < min)
                return std::string(flag) + ": not a valid number: '" + v + "'";
            field = static_cast<std::remove_reference_t<decltype(field)>>(d);
            return "";
        });
    };
    auto text = [](auto& field) {
        return Setter([&field](const std::string& v) -> std::string {
            field = v;
            return "";
        });
    };
    std::map<std::string, Setter> valued = {
        {"--frames", number("--frames", o.frames, 0)},
        {"--seconds", number("--seconds", o.seconds, 0)},
        {"--seed",
         [&o](const std::string& v) -> std::string {
             uint64_t seed = 0;
             if (!ParseSeed(v, seed))
                 return "--seed: not a whole number from 0 to 2^64 - 1: '" + v + "'";
             o.seed = seed;
             return "";
         }},
        {"--after", number("--after", o.after, 0)},
        {"--data-dir", text(o.dataDir)},
        {"--script", text(o.script)},
        {"--report", text(o.report)},
        {"--screenshot", text(o.screenshot)},
        {"--scene", text(o.scene)},
        {"--log-level",
         [&o](const std::string& v) -> std::string {
             return Log::ParseLevel(v, o.logLevel) ? "" : "--log-level: unknown level '" + v + "'";
         }},
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--render") {
            o.render = true;
        } else if (a == "--keep-log") {
            o.keepLog = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (auto it = valued.find(a); it != valued.end()) {
            if (i + 1 >= args.size()) return a + ": needs a value";
            std::string err = it->second(args[++i]);
            if (!err.empty()) return err;
        } else {
            return "unknown option '" + a + "'";
        }
    }
    if (!o.script.empty() && o.report.empty()) return "--script needs --report OUT.json";
    return "";
}

}  // namespace cs
