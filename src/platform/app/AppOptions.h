// The command line of casestudio. Parsing never exits the process: it returns an error
// message naming the flag or value at fault, and the caller prints it.
//
// Every number the game reads from outside (options here, durations and numbers of scenario
// scripts) goes through ReadNumber with one of the kinds below, so both agree on what is
// allowed: decimal only, no NaN or infinities, no trailing junk, within the kind's range.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/store/SettingsStore.h"

namespace cs {

// The longest simulated time one option or script command may ask for: one day.
constexpr double kMaxRunSeconds = 86400;
// The largest scenario script read, in bytes.
constexpr std::uintmax_t kMaxScriptBytes = 1 << 20;

enum class NumberKind {
    Frames,    // a whole number of frames, 0 .. INT_MAX
    Duration,  // simulated seconds, 0 .. kMaxRunSeconds
    Distance,  // a point or offset (world units or pixels), -1e6 .. 1e6
    Integer,   // a stored whole number, INT_MIN .. INT_MAX
};

enum class NumberFault { None, NotANumber, TooSmall, TooLarge };

// Reads `text` as a number of that kind; `out` is set only when the result is None.
NumberFault ReadNumber(const std::string& text, NumberKind kind, double& out);
// What a number of that kind must be: "a whole number from 0 to 2147483647".
std::string DescribeNumber(NumberKind kind);
// A seed: decimal digits only, every value of 64 bits exactly.
bool ReadSeed(const std::string& text, uint64_t& out);
// KEY=VALUE of --set: the key is not empty; VALUE written as a whole decimal number is an
// integer (it must fit one), anything else (also nothing) is text. Returns an empty string
// on success, else the problem naming the argument.
std::string ReadStoreSetting(const std::string& text, std::string& key,
                             SettingsStore::Value& value);

struct AppOptions {
    bool headless = false;
    int frames = -1;      // headless: run this many frames (-1: see seconds)
    double seconds = -1;  // headless: run this many simulated seconds
    std::string dataDir;  // empty: the default data directory
    LogLevel logLevel = LogLevel::Info;
    std::optional<uint64_t> seed;  // unset: a fresh seed each run (the report gives it)
    std::string script;            // scenario to play
    std::string report;            // where the scenario report goes
    std::string screenshot;        // render one frame to this PNG
    std::string scene;             // scene to open instead of the start scene
    double after = 0;              // screenshot: simulated seconds to run first
    bool render = false;           // scripted runs: draw with GL (for the screenshot command)
    bool keepLog = false;          // print the log even after the game switches it off
    // --set KEY=VALUE, in the order given: written to the store before the first scene.
    std::vector<std::pair<std::string, SettingsStore::Value>> storeValues;
    bool help = false;
};

// Returns an empty string on success, else the problem (printable).
std::string ParseAppOptions(const std::vector<std::string>& args, AppOptions& out);
// Checks the files the options name before anything runs: the script is a regular readable
// file of at most kMaxScriptBytes; the report's and the screenshot's folders exist and are
// writable. Returns an empty string when all is well, else the problem naming the path.
std::string CheckAppPaths(const AppOptions& options);
// Empty when `path` is a regular readable file of at most kMaxScriptBytes, else what it is
// instead ("a folder, not a script file").
std::string CheckScriptFile(const std::string& path);
// Empty when a file can be written at `path` (its folder exists and takes new files, and
// the path is not a folder), else why.
std::string CheckWritablePath(const std::string& path);
const char* AppUsage();

}  // namespace cs
