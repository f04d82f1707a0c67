/*
 * Stamps each reported advert step with the engine's time and appends it; nothing is checked,
 * merged or dropped.
 */
#include "platform/services/AdLog.h"

namespace cs {

void AdLog::Record(const std::string& action, const std::string& placement, const std::string& kind,
                   const std::string& network, const std::string& tier, const std::string& format) {
    records_.push_back({engine_.Now(), action, placement, kind, network, tier, format});
}

}  // namespace cs
