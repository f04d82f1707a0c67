// What a tester set (the scenario commands `remote` and `ads`) for the remote configuration
// and the advert stand-ins, key -> text, for those services and the scenario report. A key
// never set reads as the fallback given; values are kept as text, never checked or parsed.
#pragma once

#include <map>
#include <string>

#include "platform/core/Engine.h"

namespace cs {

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

}  // namespace cs
