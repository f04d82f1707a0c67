/*
 * Reads the command line into AppOptions and checks the values and paths it names. ParseAppOptions
 * looks each flag up in a table of setters, which convert one value and store it in its field;
 * numbers go through ReadNumber and its table of ranges. Problems travel back as text, with an
 * empty string for success, and the first one ends the work. Parsing leaves the file system alone;
 * CheckAppPaths does that part separately, on options already filled in.
 */
#include "platform/app/AppOptions.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "platform/base/Assert.h"

namespace cs {
namespace {

namespace fs = std::filesystem;

// What each kind of number may be. Whole kinds take digits with an optional sign; the others
// a decimal fraction with an optional exponent (never "nan", "inf" or hexadecimal).
struct NumberRule {
    NumberKind kind;
    bool whole;
    // Both bounds are allowed values.
    double min, max;
    // Quoted in error messages through DescribeNumber, so it has to change together with the
    // bounds.
    const char* description;
};
// Each NumberKind needs a row here, or RuleFor asserts. The whole kinds stay within int, which a
// double holds exactly, so casting an accepted value back to int loses nothing.
const NumberRule kNumberRules[] = {
    {NumberKind::Frames, true, 0, INT_MAX, "a whole number of frames from 0 to 2147483647"},
    {NumberKind::Duration, false, 0, kMaxRunSeconds,
     "a number of seconds from 0 to 86400 (one simulated day)"},
    {NumberKind::Distance, false, -1e6, 1e6, "a number from -1000000 to 1000000"},
    {NumberKind::Integer, true, INT_MIN, INT_MAX, "a whole number from -2147483648 to 2147483647"},
};

const NumberRule& RuleFor(NumberKind kind) {
    for (const NumberRule& r : kNumberRules)
        if (r.kind == kind) return r;
    CS_ASSERT(false, "no rule for a number kind");
    return kNumberRules[0];
}

// A plain comparison does not depend on the locale and accepts negative char values, for which
// std::isdigit is undefined.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Only the characters a decimal number is written with, and at least one digit.
bool LooksDecimal(const std::string& text, bool whole) {
    // This is a filter, not a full grammar: "1.2.3" and "1e" pass for a fraction, and ReadNumber
    // turns them down when strtod stops early. Empty text or a lone sign fails for want of a
    // digit.
    bool digit = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (IsDigit(c)) {
            digit = true;
        } else if (c == '+' || c == '-') {
            // A sign may come first or, in a fraction, right after the exponent letter: "-5" and
            // "1e-3" pass, "5-3" does not.
            if (i != 0 && (whole || (text[i - 1] != 'e' && text[i - 1] != 'E'))) return false;
        } else if (whole || (c != '.' && c != 'e' && c != 'E')) {
            return false;
        }
    }
    return digit;
}

}  // namespace

NumberFault ReadNumber(const std::string& text, NumberKind kind, double& out) {
    const NumberRule& rule = RuleFor(kind);
    // Filtering comes first because strtoll and strtod skip leading blanks, and strtod also takes
    // "inf", "nan" and hexadecimal.
    if (!LooksDecimal(text, rule.whole)) return NumberFault::NotANumber;
    // The C functions set errno on failure but never clear it, so an old ERANGE would be mistaken
    // for a new one.
    errno = 0;
    char* end = nullptr;
    double v = 0;
    if (rule.whole) {
        long long whole = std::strtoll(text.c_str(), &end, 10);
        // Too many digits even for long long; the sign tells which end was passed.
        if (errno == ERANGE) return text[0] == '-' ? NumberFault::TooSmall : NumberFault::TooLarge;
        // Very large values may round here, but they lie so far outside the int ranges that the
        // comparisons below come out the same.
        v = static_cast<double>(whole);
    } else {
        v = std::strtod(text.c_str(), &end);  // an overflow gives +-HUGE_VAL, caught below
    }
    // The whole text must have been used: "1.2.3" stops at the second point and is refused.
    if (end != text.c_str() + text.size() || std::isnan(v)) return NumberFault::NotANumber;
    if (v < rule.min) return NumberFault::TooSmall;
    if (v > rule.max) return NumberFault::TooLarge;
    out = v;
    return NumberFault::None;
}

std::string DescribeNumber(NumberKind kind) {
    return RuleFor(kind).description;
}

// The largest seed, 18446744073709551615, has 20 digits, hence the length limit, which also counts
// leading zeros. Larger numbers of 20 digits are caught by ERANGE. Digits are checked first
// because strtoull would accept "-1" and wrap it round. ReadNumber would not do, since a double is
// exact only up to 2^53.
bool ReadSeed(const std::string& text, uint64_t& out) {
    if (text.empty() || text.size() > 20) return false;
    for (char c : text)
        if (!IsDigit(c)) return false;
    errno = 0;
    char* end = nullptr;
    unsigned long long v = std::strtoull(text.c_str(), &end, 10);
    if (errno == ERANGE || *end != '\0') return false;
    out = static_cast<uint64_t>(v);
    return true;
}

// On failure neither key nor value is changed.
std::string ReadStoreSetting(const std::string& text, std::string& key,
                             SettingsStore::Value& value) {
    const std::string shown = "--set '" + text + "': ";
    // The first equals sign splits the text, so "a=b=c" gives key "a" and value "b=c".
    size_t eq = text.find('=');
    if (eq == std::string::npos) return shown + "expected KEY=VALUE";
    if (eq == 0) return shown + "empty key";
    std::string v = text.substr(eq + 1);
    // "007" is stored as the integer 7 and "1.5" as text. A whole number too big for an int, such
    // as 3000000000, is an error and does not fall back to text.
    if (LooksDecimal(v, true)) {
        double number = 0;
        if (ReadNumber(v, NumberKind::Integer, number) != NumberFault::None)
            return shown + "the value is not " + DescribeNumber(NumberKind::Integer);
        value = static_cast<int>(number);
    } else {
        value = v;
    }
    key = text.substr(0, eq);
    return "";
}

std::string CheckScriptFile(const std::string& path) {
    std::error_code ec;
    fs::file_status st = fs::status(path, ec);
    if (!fs::exists(st)) return "no such file";
    if (fs::is_directory(st)) return "a folder, not a script file";
    if (!fs::is_regular_file(st)) return "not a regular file";
    std::uintmax_t size = fs::file_size(path, ec);
    // Opening the file is the real test of read access, which the file status alone does not
    // settle.
    if (ec || !std::ifstream(path, std::ios::binary)) return "cannot be read";
    // A file of exactly 1048576 bytes is still accepted.
    if (size > kMaxScriptBytes) return "larger than " + std::to_string(kMaxScriptBytes) + " bytes";
    return "";
}

std::string CheckWritablePath(const std::string& path) {
    const std::string shown = "'" + Printable(path) + "'";
    if (path.empty()) return "empty path";
    std::error_code ec;
    fs::path file(path);
    fs::path folder = file.parent_path();
    // A bare name such as "out.json" has no parent part and means the current folder.
    if (folder.empty()) folder = ".";
    fs::file_status folderStatus = fs::status(folder, ec);
    const std::string folderShown = "'" + Printable(folder.string()) + "'";
    if (!fs::exists(folderStatus)) return shown + ": no folder " + folderShown;
    if (!fs::is_directory(folderStatus)) return shown + ": " + folderShown + " is not a folder";
    fs::file_status st = fs::status(file, ec);
    if (fs::is_directory(st)) return shown + " is a folder";
    // Noted before the probe below, which creates a missing file; afterwards nothing would tell a
    // new file from the user's own.
    bool existed = fs::exists(st);
    // Opening to append changes nothing in a file that exists; a new one is removed again.
    bool ok = static_cast<bool>(std::ofstream(path, std::ios::binary | std::ios::app));
    // The temporary stream has closed by now. Only a file the probe itself made is removed.
    if (ok && !existed) fs::remove(file, ec);
    return ok ? "" : shown + ": cannot write there";
}

std::string CheckAppPaths(const AppOptions& o) {
    if (!o.script.empty()) {
        std::string e = CheckScriptFile(o.script);
        if (!e.empty()) return "--script '" + Printable(o.script) + "': " + e;
    }
    if (!o.report.empty()) {
        std::string e = CheckWritablePath(o.report);
        if (!e.empty()) return "--report: " + e;
    }
    if (!o.screenshot.empty()) {
        std::string e = CheckWritablePath(o.screenshot);
        if (!e.empty()) return "--screenshot: " + e;
    }
    return "";
}

// The limit of 86400 is spelled out in this text, so a change to kMaxRunSeconds must be made here
// too.
const char* AppUsage() {
    return "usage: casestudio [options]\n"
           "  --headless            run without a window, at a fixed 1/60 s step\n"
           "  --frames N            headless: run N frames, then quit\n"
           "  --seconds S           run S seconds of game time (at most 86400), then quit\n"
           "  --data-dir DIR        keep the settings store and logs in DIR\n"
           "  --log-level LEVEL     debug, info, warning, error or off\n"
           "  --seed N              seed for random numbers (default: a fresh one each run)\n"
           "  --script FILE         play a scenario script (with --headless)\n"
           "  --report OUT.json     where the scenario report is written\n"
           "  --screenshot FILE     render one frame to a PNG and quit\n"
           "  --scene NAME          open this scene first\n"
           "  --after S             screenshot: run S simulated seconds first (at most 86400)\n"
           "  --render              scripted runs: draw frames (needed by 'screenshot')\n"
           "  --keep-log            keep printing the log after the game switches it off\n"
           "  --set KEY=VALUE       write a setting to the store before the first scene\n"
           "                        (repeatable; a whole number is stored as an integer,\n"
           "                        anything else as text)\n"
           "  --help                this text\n"
           "Durations (--seconds, --after and a script's wait, within, over and for) are\n"
           "simulated seconds from 0 to 86400, one simulated day. SIGTERM or SIGINT ends a run\n"
           "within a frame; a scripted run still writes its report.\n";
}

namespace {
// Fields are filled as the arguments are read, so after an error those before it are already set.
// A repeated flag overwrites its earlier value, except --set, which adds to the list.
std::string ParseArguments(const std::vector<std::string>& args, AppOptions& o) {
    using Setter = std::function<std::string(const std::string&)>;
    // Setters keep a reference to their field, so they must not outlive the options; they live in
    // the map below and go when this function returns.
    auto number = [](const char* flag, NumberKind kind, auto& field) {
        return Setter([flag, kind, &field](const std::string& v) -> std::string {
            double d = 0;
            if (ReadNumber(v, kind, d) != NumberFault::None)
                return std::string(flag) + ": not " + DescribeNumber(kind) + ": '" + v + "'";
            // The value is cast to the field's own type, so the kind chosen for a flag must have a
            // range that fits it.
            field = static_cast<std::remove_reference_t<decltype(field)>>(d);
            return "";
        });
    };
    auto text = [](const char* flag, auto& field) {
        return Setter([flag, &field](const std::string& v) -> std::string {
            // An empty string in AppOptions means the option was not given, so an empty value
            // would be lost without a word.
            if (v.empty()) return std::string(flag) + ": empty value ''";
            field = v;
            return "";
        });
    };
    std::map<std::string, Setter> valued = {
        {"--frames", number("--frames", NumberKind::Frames, o.frames)},
        {"--seconds", number("--seconds", NumberKind::Duration, o.seconds)},
        {"--seed",
         [&o](const std::string& v) -> std::string {
             uint64_t seed = 0;
             if (!ReadSeed(v, seed))
                 return "--seed: not a whole number from 0 to 2^64 - 1: '" + v + "'";
             o.seed = seed;
             return "";
         }},
        {"--after", number("--after", NumberKind::Duration, o.after)},
        {"--data-dir", text("--data-dir", o.dataDir)},
        {"--script", text("--script", o.script)},
        {"--report", text("--report", o.report)},
        {"--screenshot", text("--screenshot", o.screenshot)},
        {"--scene", text("--scene", o.scene)},
        {"--set",
         [&o](const std::string& v) -> std::string {
             std::string key;
             SettingsStore::Value value;
             std::string err = ReadStoreSetting(v, key, value);
             if (err.empty()) o.storeValues.emplace_back(key, value);
             return err;
         }},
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
            // Only recorded; reading goes on, so a bad argument after it is still reported.
            o.help = true;
        } else if (auto it = valued.find(a); it != valued.end()) {
            if (i + 1 >= args.size()) return a + ": needs a value";
            // The next argument is taken as the value whatever it looks like: "--after -5" reaches
            // the range check, and "--scene --render" asks for a scene called "--render".
            std::string err = it->second(args[++i]);
            if (!err.empty()) return err;
        } else {
            return "unknown option '" + a + "'";
        }
    }
    // Checked after the loop so that the two flags may come in either order.
    if (!o.script.empty() && o.report.empty()) return "--script needs --report OUT.json";
    return "";
}
}  // namespace

// Messages quote arguments as they were typed, so the result goes through Printable once here.
std::string ParseAppOptions(const std::vector<std::string>& args, AppOptions& o) {
    return Printable(ParseArguments(args, o));
}

}  // namespace cs
