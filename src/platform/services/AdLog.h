// The advert log: every advert request, load and show, in order, with its simulated time,
// kept in memory for tests and scenario reports. It only records: a caller must not expect it to
// show, load or schedule an advert.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace cs {

struct AdRecord {
    double time = 0;  // simulated seconds
    // "request" (the game asked), "load", "loaded", "failed", "show", "close", "reward",
    // "paid"; "fail" (a rewarded show that failed at once)
    std::string action;
    std::string placement;  // the name the game asked with, e.g. "LevelScene_inter"
    // "banner", "big-banner", "interstitial", "rewarded", "app-open"
    std::string kind;
    std::string network;  // "admob", "mediation"; "" for the game's own requests
    std::string tier;     // AdMob's "high", "medium", "all"; "" without tiers
    // The format when the kind alone does not say it: "rewarded-interstitial" (of the kind
    // "rewarded"); "" otherwise.
    std::string format;
};

class AdLog : public EngineSystem {
public:
    explicit AdLog(Engine& engine) : engine_(engine) {}
    void Record(const std::string& action, const std::string& placement, const std::string& kind,
                const std::string& network = "", const std::string& tier = "",
                const std::string& format = "");
    const std::vector<AdRecord>& Records() const { return records_; }

private:
    Engine& engine_;
    std::vector<AdRecord> records_;
};

}  // namespace cs
