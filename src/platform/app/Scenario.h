// The scenario driver: plays a script (see ScenarioScript.h) against a booted engine in
// simulated time at the fixed step and writes a report (see Report.h).
//
// Exit codes: 0 every command ran; 1 an `until` timed out or a command failed (the run
// stops there, the report is still written, with ok = false and the failing line);
// 2 the script cannot be read or has errors (each printed to stderr as FILE:LINE:
// message) or the report cannot be written: nothing is run. A SIGTERM or SIGINT (see
// InstallQuitSignals) stops the run at the next frame; the report is written with a
// failure "interrupted by SIGTERM" at the line that was running.
//
// Time: `wait S` runs S seconds of play (Engine::RunTime, an advert on screen included);
// `until ... within S` allows S seconds of the game's own time (Engine::Now), which stands
// still under an advert, plus at most a minute more while an advert holds the game.
//
// Pointer commands use finger 0 and go through Input like a real finger, so a press
// lands on whatever the hit testers report at that point (an interface element over
// the object wins, as it would for the player). Moves are spread evenly over the frames
// of their duration; a move without a duration takes one frame.
#pragma once

#include <string>

#include "platform/app/ScenarioScript.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace cs {

struct ScenarioOptions {
    std::string scriptPath;
    std::string reportPath;  // empty: no report is written
};

// Tuning of the scripted pointer.
struct ScenarioPointer {
    static constexpr int kFinger = 0;
    static constexpr float kScrubPassSeconds = 0.3f;       // one sweep across the area's width
    static constexpr int kScrubRows = 6;                   // width sweeps per sweep of the height
    static constexpr float kScrubApproachSeconds = 0.25f;  // press point to the area's corner
};

// Where a scrub's finger is `seconds` into its sweep of `area`: back and forth across the
// width once per pass while it travels down and up the height, starting top left.
Vec2 ScrubPoint(const ScreenRect& area, float seconds);

int RunScenario(Engine& engine, const ScenarioOptions& options);
// Runs an already parsed script (tests parse from text); same exit codes.
int RunScript(Engine& engine, Script script, const std::string& reportPath);

}  // namespace cs
