// The scenario report: what happened during a scripted run, written as JSON.
// While it exists it listens to scene loads and to every error logged (also while log
// printing is off), and it starts with the errors of the boot (BootErrors); at the end it adds the
// settings store, the analytics events and the advert records. Field names are stable: scripts and
// tests read them.
//
//   { "ok", "script", "seed", "frames", "seconds", "scenes": [{name, time}],
//     "store": {key: int | string}, "events": [{time, channel, name, params}],
//     "ads": [{time, action, placement, kind, network, tier[, format]}] (format only where the
//     kind does not say it: "rewarded-interstitial" on a record of the kind "rewarded"),
//     "errors": [{time, message}],
//     "failures": [{line, command, message}], "presses": [{time, line, selector, target, hit}],
//     "remote": {key: text}, "adsSettings": {key: text}, "quit",
//     "urls": [address] (every address the game asked to open, in order) }
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace cs {

class ScenarioReport {
public:
    struct SceneVisit {
        std::string name;
        double time;
    };
    struct Error {
        double time;
        std::string message;
    };
    struct Failure {
        int line;
        std::string command;
        std::string message;
    };
    struct Press {
        double time;
        int line;
        std::string selector;
        std::string target;  // the object the selector named
        std::string hit;     // the object that got the press ("" for none)
    };

    explicit ScenarioReport(Engine& engine, std::string script = "");
    ~ScenarioReport();
    ScenarioReport(const ScenarioReport&) = delete;
    ScenarioReport& operator=(const ScenarioReport&) = delete;

    void AddFailure(int line, const std::string& command, const std::string& message);
    void AddPress(int line, const std::string& selector, const std::string& target,
                  const std::string& hit);
    void SetQuit(bool quit) { quit_ = quit; }

    // No failed step, and the settings store kept every write (no open error, no failed write).
    bool Ok() const;
    const std::vector<SceneVisit>& Scenes() const { return scenes_; }
    const std::vector<Error>& Errors() const { return errors_; }
    const std::vector<Failure>& Failures() const { return failures_; }
    const std::vector<Press>& Presses() const { return presses_; }

    nlohmann::ordered_json ToJson() const;
    // Writes the report (parent folders made); false with a message on failure.
    bool Write(const std::string& path, std::string& error) const;

private:
    Engine& engine_;
    std::string script_;
    int logListener_ = 0;
    int sceneListener_ = 0;
    std::vector<SceneVisit> scenes_;
    std::vector<Error> errors_;
    std::vector<Failure> failures_;
    std::vector<Press> presses_;
    bool quit_ = false;
};

}  // namespace cs
