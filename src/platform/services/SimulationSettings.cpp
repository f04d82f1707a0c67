#include "platform/services/SimulationSettings.h"

namespace cs {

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

}  // namespace cs
