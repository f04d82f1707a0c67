// MediationRewardedVideo: the mediation network's rewarded video. Like the SDK, it keeps one
// video loading or loaded once the mediation SDK runs (MediationInitialization starts the
// first load): asking whether one is ready starts a load when there is neither, and every
// close or failed show starts the next.
//
// A show holds the app-open block and restarts the facade's interval timer; the reward raises
// AdmobAdsManager's OnRewardedVideoCompleted, and the close raises OnRewardedAdClose and lifts
// the block 1 s later. A show that cannot go up (the tester's `ads rewarded fail`, or another
// advert on screen) ends like a close without a reward, so the offer waiting for it is open
// again. Paid impressions are reported as "ad_impression" (platform "ironSource") and as
// revenue.
#pragma once

namespace cs {

class MediationRewardedVideo {
public:
    // Starts a load unless one is ready or loading, or the mediation SDK is not running.
    static void LoadRewardedVideo();
    // A valid device, the mediation SDK running and a video ready; starts a load when none
    // is ready.
    static bool IsRewardedAvailable();
    // Shows the mediation video for AdmobAdsManager::AdPlacement (nothing without one ready).
    static void ShowRewardedVideo();
    // The mediation video if one is ready, else AdMob's rewarded show (ShowRewardedVideo).
    static void ShowRewardedVideoButtonClicked();
};

}  // namespace cs
