/*
 * Takes back the bottom banner's leave to hide before showing it, then shows the top one.
 */
#include "ads/ShowBannerInshop.h"

#include "ads/AdsManager.h"

namespace cs {

void ShowBannerInshop::OnStarted() {
    AdsManager* ads = AdsManager::Instance.Get();
    if (!ads) return;
    ads->SetCanBannerHideBottom(false);
    ads->ShowBannerBottom();
    ads->ShowBannerTop();
}

}  // namespace cs
