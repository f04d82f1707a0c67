/*
 * Writes each recorded event as one JSON line, keeps a copy in memory, and parses such a file back
 * into events. The constructor alone decides whether there is a file: file_ and sync_ are either
 * both set or both null, so Record needs to test only file_. A failed write is logged and the
 * event still joins events_.
 */
#include "platform/services/AnalyticsLog.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/base/Log.h"

namespace cs {
namespace {
using Json = nlohmann::ordered_json;
}  // namespace

AnalyticsLog::AnalyticsLog(Engine& engine, std::string path)
    : engine_(engine), path_(std::move(path)) {
    if (path_.empty()) return;
    std::error_code ec;
    auto dir = std::filesystem::path(path_).parent_path();
    // A bare file name has no parent directory to create. The error_code overload keeps a failure
    // from throwing, and a directory that is still missing then shows as a failed fopen.
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    file_ = std::fopen(path_.c_str(), "ab");
    if (!file_)
        Log::Error(Str("analytics log '", path_, "' cannot be opened; events kept in memory"));
    else
        sync_ = std::make_unique<BackgroundSync>(fileno(file_));
}

// The syncer works on file_'s descriptor, so it must be gone before fclose gives that descriptor
// back.
AnalyticsLog::~AnalyticsLog() {
    sync_.reset();  // waits for the last line to reach the disk
    if (file_) std::fclose(file_);
}

void AnalyticsLog::Record(const std::string& channel, const std::string& name, EventParams params) {
    AnalyticsEvent e{engine_.Now(), channel, name, std::move(params)};
    if (file_) {
        Json p = Json::object();
        // A repeated key keeps only its last value in the file: a=1, a=2 is written as a=2, while
        // the copy in memory keeps both.
        for (auto& [k, v] : e.params) p[k] = v;
        Json line = {{"time", e.time}, {"channel", e.channel}, {"name", e.name}, {"params", p}};
        // Indent -1 keeps the event on one line, with newlines inside values escaped. Bytes that
        // are not UTF-8 are replaced instead of making dump throw.
        std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
        // Flushed, the line is the system's: a crash of the game cannot lose it from here on.
        if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() ||
            std::fflush(file_) != 0)
            Log::Error(Str("analytics log '", path_, "': write failed"));
        sync_->Request();
    }
    events_.push_back(std::move(e));
}

std::vector<AnalyticsEvent> AnalyticsLog::OfChannel(const std::string& channel) const {
    std::vector<AnalyticsEvent> out;
    for (auto& e : events_)
        if (e.channel == channel) out.push_back(e);
    return out;
}

std::vector<AnalyticsEvent> AnalyticsLog::ReadFile(const std::string& path) {
    std::vector<AnalyticsEvent> out;
    std::ifstream in(path);
    std::string text;
    while (std::getline(in, text)) {
        if (text.empty()) continue;
        Json j = Json::parse(text, nullptr, false);
        if (j.is_discarded() || !j.is_object()) continue;  // a line cut short by a crash
        AnalyticsEvent e;
        e.time = j.value("time", 0.0);
        e.channel = j.value("channel", "");
        e.name = j.value("name", "");
        // A parameter that is not a string comes back as its JSON text: the number 5 reads as "5".
        if (auto p = j.find("params"); p != j.end() && p->is_object())
            for (auto& [k, v] : p->items())
                e.params.emplace_back(k, v.is_string() ? v.get<std::string>() : v.dump());
        out.push_back(std::move(e));
    }
    return out;
}

}  // namespace cs
