// The analytics log: every analytics event the game sent, kept for tests and scenario reports.
// With a file, each event is handed to the system before Record returns, so a crash of the
// game loses none, and a worker puts it on the disk right after (BackgroundSync). Do not
// write to that file from anywhere else; ReadFile reads it back.
//
// An event has its simulated time, channel ("firebase", "gameanalytics", "adjust"), name and
// string parameters; events are kept in order, in memory, and with a file path also appended
// to a JSON-lines file, one event a line. ReadFile skips a torn last line.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/services/BackgroundSync.h"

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
    // The disk syncs of the log file completed so far (0 without a file).
    int SyncsDone() const { return sync_ ? sync_->Done() : 0; }

    // Every complete event in a log file, in order; unreadable lines are skipped.
    static std::vector<AnalyticsEvent> ReadFile(const std::string& path);

private:
    Engine& engine_;
    std::string path_;
    std::FILE* file_ = nullptr;
    std::unique_ptr<BackgroundSync> sync_;
    std::vector<AnalyticsEvent> events_;
};

}  // namespace cs
