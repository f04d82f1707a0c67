#include "ads/AddTimerScripts.h"

#include "ads/AdsManager.h"
#include "platform/core/ResetList.h"

namespace cs {

Handle<AddTimerScripts> AddTimerScripts::Instance;

namespace {
ResetEntry resetAddTimerScripts{[] { AddTimerScripts::Instance = nullptr; }};

// No advert source is wired yet: nothing is ever ready to show.
bool AnyInterstitialReady() {
    return false;
}
}  // namespace

void AddTimerScripts::OnCreated() {
    Instance = this;
}

bool AddTimerScripts::ShowTimerCountDownShort(const std::string& placement) {
    AdPlacemnt = placement;
    if (!AdsManager::ShowAd || !AnyInterstitialReady()) return false;
    return true;
}

}  // namespace cs
