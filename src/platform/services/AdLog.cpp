#include "platform/services/AdLog.h"

namespace cs {

void AdLog::Record(const std::string& action, const std::string& placement,
                   const std::string& kind) {
    records_.push_back({engine_.Now(), action, placement, kind});
}

}  // namespace cs
