// What the outside services were asked to do, kept for tests and scenario reports.
//
// AnalyticsLog: every analytics event (simulated time, channel such as "firebase",
// "gameanalytics" or "adjust", name, string parameters) in order, in memory, and with a
// file path also appended to a JSON-lines file, one event a line, flushed and synced
// before Record returns. ReadFile gives them back and skips a torn last line.
// AdLog: every advert request and show. SimulationSettings: what a tester set for the
// remote configuration and the advert stand-ins (key -> text), read by those services.
#pragma once

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"

namespace cs {

using EventParams = std::vector<std::pair<std::string, std::string>>;

struct AnalyticsEvent {
    double time = 0;  // simulated seconds
    std::string channel;
    std::string name;
    EventParams params;
};

class AnalyticsLog : public EngineSystem {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // `path` empty: memory only.
    explicit AnalyticsLog(Engine& engine, std::string path = "");
    ~AnalyticsLog() override;

    void Record(const std::string& channel, const std::string& name, EventParams params = {});
    const std::vector<AnalyticsEvent>& Events() const { return events_; }
    // Events of one channel, in order.
    std::vector<AnalyticsEvent> OfChannel(const std::string& channel) const;
    const std::string& Path() const { return path_; }

    // Every complete event in a log file, in order; unreadable lines are skipped.
    static std::vector<AnalyticsEvent> ReadFile(const std::string& path);

private:
    Engine& engine_;
    std::string path_;
    std::FILE* file_ = nullptr;
    std::vector<AnalyticsEvent> events_;
};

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

class SimulationSettings : public EngineSystem {
public:
    using Map = std::map<std::string, std::string>;

    void SetRemote(const std::string& key, const std::string& value) { remote_[key] = value; }
    void SetAds(const std::string& key, const std::string& value) { ads_[key] = value; }
    const Map& Remote() const { return remote_; }
    const Map& Ads() const { return ads_; }
    // The value set for `key`, or `fallback`.
    std::string RemoteValue(const std::string& key, const std::string& fallback = "") const;
    std::string AdsValue(const std::string& key, const std::string& fallback = "") const;

private:
    Map remote_;
    Map ads_;
};

// Adds the service systems. `dataDir` empty: the analytics log stays in memory.
void InstallServices(Engine& engine, const std::string& dataDir);

}  // namespace cs
