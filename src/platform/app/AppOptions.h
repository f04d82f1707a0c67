// The command line of casestudio. Parsing never exits the process: it returns an error
// message naming the flag or value at fault, and the caller prints it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Log.h"

namespace cs {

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
    bool help = false;
};

// Returns an empty string on success, else the problem.
std::string ParseAppOptions(const std::vector<std::string>& args, AppOptions& out);
const char* AppUsage();

}  // namespace cs
