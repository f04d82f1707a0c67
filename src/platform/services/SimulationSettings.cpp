/*
 * Answers what the simulated services should do by laying scenario commands over the settings
 * file. The command values are kept as raw text in two maps and are checked only when read, so a
 * bad one is logged at each read that meets it. The timed and two-way answers start from the
 * file's value and let a private helper replace it, while Outcome searches the commands and then
 * the file, from the most precise key to the broadest.
 */
#include "platform/services/SimulationSettings.h"

#include <cmath>
#include <cstdlib>

#include "platform/base/Log.h"

namespace cs {
namespace {
constexpr double kLongestAdvert = 3600;  // seconds

// With `rewardedWords`, "grant" is accepted beside "ok", and "fail" means a show that fails after
// a good load. Without it, "fail" means the load fails and "grant" is unknown. On an unknown word
// `out` is untouched.
bool ReadOutcome(const std::string& text, bool rewardedWords, UnitOutcome& out) {
    if (text == "ok" || (rewardedWords && text == "grant"))
        out = UnitOutcome::Ok;
    else if (text == "fail")
        out = rewardedWords ? UnitOutcome::ShowFails : UnitOutcome::Fail;
    else if (text == "none")
        out = UnitOutcome::None;
    else
        return false;
    return true;
}
}  // namespace

std::string SimulationSettings::RemoteValue(const std::string& key,
                                            const std::string& fallback) const {
    auto it = remote_.find(key);
    return it == remote_.end() ? fallback : it->second;
}

std::string SimulationSettings::AdsValue(const std::string& key,
                                         const std::string& fallback) const {
    auto it = ads_.find(key);
    return it == ads_.end() ? fallback : it->second;
}

bool SimulationSettings::Seconds(const char* key, double& out) const {
    auto it = ads_.find(key);
    if (it == ads_.end()) return false;
    char* end = nullptr;
    const double v = std::strtod(it->second.c_str(), &end);
    // The whole text must be a number: "2.5" passes, while "2s" stops at the "s" and is refused.
    // Empty text needs its own test, since strtod then stops at the terminator just as it does
    // after a good number. The finite test is for "inf" and "nan", which strtod accepts.
    if (it->second.empty() || *end != '\0' || !std::isfinite(v) || v < 0 || v > kLongestAdvert) {
        Log::Error(Str("ads setting '", key, "' is '", Printable(it->second),
                       "', not seconds from 0 to ", kLongestAdvert, "; the file's value is used"));
        return false;
    }
    out = v;
    return true;
}

bool SimulationSettings::Choice(const char* key, const char* yes, const char* no, bool& out) const {
    auto it = ads_.find(key);
    if (it == ads_.end()) return false;
    if (it->second != yes && it->second != no) {
        Log::Error(Str("ads setting '", key, "' is '", Printable(it->second), "', not ", yes,
                       " or ", no, "; the file's value is used"));
        return false;
    }
    out = it->second == yes;
    return true;
}

double SimulationSettings::AdvertSeconds(bool rewarded) const {
    double s = rewarded ? config_.ads.rewardedSeconds : config_.ads.interstitialSeconds;
    // The result can be ignored: on a missing or bad value `s` keeps the file's number. The single
    // key "length" overrides both kinds of advert.
    Seconds("length", s);
    return s;
}

double SimulationSettings::LoadLatency() const {
    double s = config_.ads.latency;
    Seconds("latency", s);
    return s;
}

bool SimulationSettings::CloseManually() const {
    bool manual = config_.ads.closeManually;
    Choice("close", "manual", "auto", manual);
    return manual;
}

bool SimulationSettings::ConsentGranted() const {
    bool granted = config_.ads.consentGranted;
    Choice("consent", "granted", "denied", granted);
    return granted;
}

bool SimulationSettings::ReviewRates() const {
    bool rate = config_.ads.reviewRates;
    Choice("review", "rate", "dismiss", rate);
    return rate;
}

UnitOutcome SimulationSettings::Outcome(const std::string& network, const std::string& format,
                                        const std::string& tier) const {
    // Most precise first: the unit, its format on that network, the format everywhere.
    const std::string keys[3] = {tier.empty() ? "" : network + "." + format + "." + tier,
                                 network + "." + format, format};
    // The source outranks precision: the command `ads rewarded none` wins over
    // "admob.rewarded.high": "ok" in the file.
    for (const Map* source : {&ads_, &config_.ads.outcomes}) {
        for (int k = 0; k < 3; ++k) {
            if (keys[k].empty()) continue;
            auto it = source->find(keys[k]);
            if (it == source->end()) continue;
            // `rewarded` alone keeps its older words: grant, fail (at show), none.
            const bool olderWords = k == 2 && format == "rewarded";
            UnitOutcome out = UnitOutcome::Ok;
            if (ReadOutcome(it->second, olderWords, out)) return out;
            Log::Error(Str("ads setting '", keys[k], "' is '", Printable(it->second),
                           "', not ok, fail or none; nothing is ready"));
            // A bad word ends the search; broader keys and the file are not consulted.
            return UnitOutcome::None;
        }
    }
    return UnitOutcome::Ok;
}

}  // namespace cs
