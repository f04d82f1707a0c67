// What a tester set for the simulated outside services: the settings file (ServicesConfig,
// read at boot) and, over it, the scenario commands `remote KEY VALUE` and `ads KEY VALUE`,
// key -> text, for those services and the scenario report. Remote and Ads hold only what the
// commands set; a key never set reads as the fallback given.
//
// The advert answers below read the `ads` keys first, then the file:
//   length S              how long every advert plays (interstitialSeconds, rewardedSeconds)
//   latency S             seconds from a load to its answer
//   close manual|auto     headless adverts wait for their close button, or close by themselves
//   consent granted|denied, review rate|dismiss
//   NETWORK.FORMAT[.TIER] ok|fail|none, and FORMAT alone for every network: what a load of
//                         that unit gets; `rewarded` also takes grant (ok) and its own fail:
//                         the advert loads but its show fails at once. FORMAT is one of
//                         banner, big-banner, interstitial, rewarded, app-open and (AdMob
//                         only) rewarded-interstitial; AdMob's TIER is high, medium or all
// A value the commands could not have set (a test writing nonsense) is a logged error naming
// key and value, and the file's setting is used.
#pragma once

#include <map>
#include <string>

#include "platform/core/Engine.h"
#include "platform/services/ServicesConfig.h"

namespace cs {

enum class UnitOutcome {
    Ok,        // the load succeeds
    Fail,      // the load fails
    None,      // no fill: the load fails with nothing to show
    ShowFails  // loads, but the show fails at once (`ads rewarded fail`)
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

    void SetConfig(ServicesConfig config) { config_ = std::move(config); }
    const ServicesConfig& Config() const { return config_; }

    double AdvertSeconds(bool rewarded) const;
    double LoadLatency() const;
    bool CloseManually() const;
    bool ConsentGranted() const;
    bool ReviewRates() const;
    // `tier` empty for a network without tiers.
    UnitOutcome Outcome(const std::string& network, const std::string& format,
                        const std::string& tier) const;

private:
    bool Seconds(const char* key, double& out) const;
    // True when `key` is set to `yes` or `no`; `out` says which.
    bool Choice(const char* key, const char* yes, const char* no, bool& out) const;

    Map remote_;
    Map ads_;
    ServicesConfig config_;
};

}  // namespace cs
