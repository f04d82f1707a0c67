#include "platform/app/Report.h"

#include <filesystem>
#include <fstream>

#include "platform/app/Boot.h"
#include "platform/base/Log.h"
#include "platform/core/Random.h"
#include "platform/services/AdLog.h"
#include "platform/services/AnalyticsLog.h"
#include "platform/services/SimulationSettings.h"
#include "platform/services/UrlService.h"
#include "platform/store/SettingsStore.h"

namespace cs {
namespace {
using Json = nlohmann::ordered_json;
constexpr int kIndent = 2;  // spaces in the written report
}  // namespace

ScenarioReport::ScenarioReport(Engine& engine, std::string script)
    : engine_(engine), script_(std::move(script)) {
    if (auto* boot = engine_.GetSystem<BootErrors>())
        for (auto& e : boot->Take()) errors_.push_back({e.time, e.message});
    logListener_ = Log::AddListener([this](LogLevel level, const std::string& m) {
        if (level == LogLevel::Error) errors_.push_back({engine_.Now(), m});
    });
    sceneListener_ = engine_.Scenes().AddLoadListener([this](const std::string& name) {
        scenes_.push_back({name, engine_.Now()});
    });
}

ScenarioReport::~ScenarioReport() {
    Log::RemoveListener(logListener_);
    engine_.Scenes().RemoveLoadListener(sceneListener_);
}

bool ScenarioReport::Ok() const {
    auto* store = engine_.GetSystem<SettingsStore>();
    return failures_.empty() && !(store && store->ProgressAtRisk());
}

void ScenarioReport::AddFailure(int line, const std::string& command, const std::string& message) {
    failures_.push_back({line, command, message});
}

void ScenarioReport::AddPress(int line, const std::string& selector, const std::string& target,
                              const std::string& hit) {
    presses_.push_back({engine_.Now(), line, selector, target, hit});
}

Json ScenarioReport::ToJson() const {
    Json j;
    j["ok"] = Ok();
    j["script"] = script_;
    j["seed"] = Random::CurrentSeed();  // --seed this replays the run
    j["frames"] = engine_.GetClock().Frame();
    j["seconds"] = engine_.Now();
    j["quit"] = quit_;

    j["scenes"] = Json::array();
    for (auto& s : scenes_) j["scenes"].push_back({{"name", s.name}, {"time", s.time}});

    j["store"] = Json::object();
    for (auto& [k, v] : engine_.System<SettingsStore>().All()) {
        if (auto* i = std::get_if<int>(&v))
            j["store"][k] = *i;
        else
            j["store"][k] = std::get<std::string>(v);
    }

    j["events"] = Json::array();
    for (auto& e : engine_.System<AnalyticsLog>().Events()) {
        Json p = Json::object();
        for (auto& [k, v] : e.params) p[k] = v;
        j["events"].push_back(
            {{"time", e.time}, {"channel", e.channel}, {"name", e.name}, {"params", p}});
    }

    j["ads"] = Json::array();
    for (auto& a : engine_.System<AdLog>().Records()) {
        Json record = {{"time", a.time}, {"action", a.action},   {"placement", a.placement},
                       {"kind", a.kind}, {"network", a.network}, {"tier", a.tier}};
        // Only the records whose kind does not tell their format carry one.
        if (!a.format.empty()) record["format"] = a.format;
        j["ads"].push_back(record);
    }

    j["errors"] = Json::array();
    for (auto& e : errors_) j["errors"].push_back({{"time", e.time}, {"message", e.message}});
    j["failures"] = Json::array();
    for (auto& f : failures_)
        j["failures"].push_back({{"line", f.line}, {"command", f.command}, {"message", f.message}});
    j["presses"] = Json::array();
    for (auto& p : presses_)
        j["presses"].push_back({{"time", p.time},
                                {"line", p.line},
                                {"selector", p.selector},
                                {"target", p.target},
                                {"hit", p.hit}});

    j["remote"] = Json::object();
    j["adsSettings"] = Json::object();
    const auto& sim = engine_.System<SimulationSettings>();
    for (auto& [k, v] : sim.Remote()) j["remote"][k] = v;
    for (auto& [k, v] : sim.Ads()) j["adsSettings"][k] = v;

    j["urls"] = Json::array();
    for (auto& url : engine_.System<UrlService>().Opened()) j["urls"].push_back(url);
    return j;
}

bool ScenarioReport::Write(const std::string& path, std::string& error) const {
    std::error_code ec;
    auto dir = std::filesystem::path(path).parent_path();
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    // Write beside, then rename: a reader never sees half a report.
    std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = "cannot write report '" + path + "'";
            return false;
        }
        out << ToJson().dump(kIndent, ' ', false, Json::error_handler_t::replace) << "\n";
        if (!out) {
            error = "writing report '" + path + "' failed";
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        error = "cannot write report '" + path + "': " + ec.message();
        return false;
    }
    return true;
}

}  // namespace cs
