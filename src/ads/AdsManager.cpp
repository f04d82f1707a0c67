#include "ads/AdsManager.h"

#include "platform/core/Engine.h"
#include "platform/core/ResetList.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Singleton.h"

namespace cs {

Handle<AdsManager> AdsManager::Instance;
bool AdsManager::ShowAd = false;

namespace {
ResetEntry resetAdsManager{[] {
    AdsManager::Instance = nullptr;
    AdsManager::ShowAd = false;
}};
}  // namespace

void AdsManager::OnCreated() {
    if (!ClaimSingleton(Instance, *this)) return;
}

void AdsManager::OnDestroyed() {
    if (Instance.Get() == this) Instance = nullptr;
}

void AdsManager::ShowBannerTop() {
    calls.push_back("ShowBannerTop");
}
void AdsManager::HideBannerTop() {
    calls.push_back("HideBannerTop");
}
void AdsManager::ShowBannerBottom() {
    calls.push_back("ShowBannerBottom");
}
void AdsManager::HideBannerBottom() {
    calls.push_back("HideBannerBottom");
}
void AdsManager::DisableLastActive() {
    calls.push_back("DisableLastActive");
}
void AdsManager::ShowBigBannnerAll() {
    calls.push_back("ShowBigBannnerAll");
}
void AdsManager::HideBigBannnerAll() {
    calls.push_back("HideBigBannnerAll");
}
void AdsManager::ShowVideoAdOnTimerOnLoading(const std::string& placement) {
    calls.push_back("ShowVideoAdOnTimerOnLoading " + placement);
}
void AdsManager::ShowVideoAdOnTimerOnLoadingFixed(const std::string& placement) {
    calls.push_back("ShowVideoAdOnTimerOnLoadingFixed " + placement);
}

const OperationTable* AdsManager::Operations() const {
    static const OperationTable table =
        OperationTable::Of<AdsManager>()
            .Add("ShowBannerTop", &AdsManager::ShowBannerTop)
            .Add("HideBannerTop", &AdsManager::HideBannerTop)
            .Add("ShowBannerBottom", &AdsManager::ShowBannerBottom)
            .Add("HideBannerBottom", &AdsManager::HideBannerBottom)
            .Add("DisableLastActive", &AdsManager::DisableLastActive)
            .Add("ShowBigBannnerAll", &AdsManager::ShowBigBannnerAll)
            .Add("HideBigBannnerAll", &AdsManager::HideBigBannnerAll);
    return &table;
}

}  // namespace cs
