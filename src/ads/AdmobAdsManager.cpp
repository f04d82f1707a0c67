#include "ads/AdmobAdsManager.h"

#include "platform/core/ResetList.h"

namespace cs {

Listeners<> AdmobAdsManager::OnAppOpenHide;

namespace {
ResetEntry resetAdmob{[] { AdmobAdsManager::OnAppOpenHide.Clear(); }};
}  // namespace

}  // namespace cs
