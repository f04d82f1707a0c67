#include "ads/AdmobAdsManager.h"

#include "platform/core/ResetList.h"

namespace cs {

Listeners<> AdmobAdsManager::OnAppOpenHide;
std::string AdmobAdsManager::AdPlacement;

namespace {
ResetEntry resetAdmob{[] {
    AdmobAdsManager::OnAppOpenHide.Clear();
    AdmobAdsManager::AdPlacement.clear();
}};
}  // namespace

}  // namespace cs
