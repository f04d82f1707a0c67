/*
 * Gives the bottom banner leave to hide before asking for the hide, with the top one shown in
 * between.
 */
#include "ads/PlayBanners.h"

#include "ads/AdsManager.h"

namespace cs {

void MoveBannerToTop() {
    AdsManager* ads = AdsManager::Instance.Get();
    if (!ads) return;
    ads->SetCanBannerHideBottom(true);
    ads->ShowBannerTop();
    ads->HideBannerBottom();
}

}  // namespace cs
