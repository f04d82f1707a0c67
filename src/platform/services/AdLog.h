// The advert log: every advert request and show, in order, with its simulated time, kept in
// memory for tests and scenario reports. It only records: a caller must not expect it to show,
// load or schedule an advert.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace cs {

struct AdRecord {
    double time = 0;        // simulated seconds
    std::string action;     // "request" or "show"
    std::string placement;  // e.g. "LevelScene_inter"
    std::string kind;       // "interstitial", "rewarded", "banner"
};

class AdLog : public EngineSystem {
public:
    explicit AdLog(Engine& engine) : engine_(engine) {}
    void Record(const std::string& action, const std::string& placement, const std::string& kind);
    const std::vector<AdRecord>& Records() const { return records_; }

private:
    Engine& engine_;
    std::vector<AdRecord> records_;
};

}  // namespace cs
