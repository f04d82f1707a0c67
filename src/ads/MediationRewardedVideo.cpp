/*
 * Loads and shows the mediation network's rewarded video, with AdMob as the button's fallback. A
 * show reports back through events: the reward and the close are raised separately, and both the
 * close and a failure pass through Ended, which prepares the next video. One loading flag keeps
 * requests from overlapping.
 */
#include "ads/MediationRewardedVideo.h"

#include "ads/AdmobAdsManager.h"
#include "ads/AdsManager.h"
#include "ads/MediationInitialization.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/ResetList.h"
#include "platform/services/AdNetworks.h"

namespace cs {
namespace {
bool loading = false;
ResetEntry resetMediationRewarded{[] { loading = false; }};

constexpr float kUnblockDelay = 1.0f;  // seconds from the close to the app-open unblock
// The mediation SDK's name of the rewarded ad unit.
constexpr const char* kAdUnit = "rewarded_video";

AdNetwork& Mediation() {
    return Engine::Current().System<AdNetworks>().Mediation();
}

bool Ready() {
    return Mediation().IsLoaded(AdFormat::Rewarded, "");
}

// The close, and a show that could not go up: the block lifts 1 s later and the next loads.
void Ended() {
    // Listeners hear of the close first; the unblock and the next load follow.
    AdmobAdsManager::OnRewardedAdClose.Call();
    if (AdmobAdsManager* admob = AdmobAdsManager::Instance.Get())
        admob->Invoke("unblockAppOpen", kUnblockDelay);
    MediationRewardedVideo::LoadRewardedVideo();
}
}  // namespace

void MediationRewardedVideo::LoadRewardedVideo() {
    // A ready video is kept rather than requested again.
    if (loading || !MediationInitialization::Running() || Ready()) return;
    loading = true;
    Mediation().Load(
        AdFormat::Rewarded, "", AdmobAdsManager::AdPlacement,
        [](bool loaded, const std::string& error) {
            // Cleared whether or not a video came, otherwise one failure would block every later
            // load. The retry waits for the next request.
            loading = false;
            if (!loaded) Log::Info(Str("MediationRewardedVideo: no video loaded (", error, ")"));
        });
}

bool MediationRewardedVideo::IsRewardedAvailable() {
    if (!AdmobBase::IsValidSDK() || !MediationInitialization::Running()) return false;
    if (Ready()) return true;
    LoadRewardedVideo();
    return false;
}

void MediationRewardedVideo::ShowRewardedVideo() {
    if (!Ready()) {
        Log::Error(Str("MediationRewardedVideo: show for '", AdmobAdsManager::AdPlacement,
                       "' with no video ready; dropped"));
        return;
    }
    AdShowEvents events;
    // The reward has its own event, so a video closed early raises only the close.
    events.rewarded = [] { AdmobAdsManager::OnRewardedVideoCompleted.Call(); };
    events.closed = [] { Ended(); };
    events.failed = [](const std::string& error) {
        Log::Info(Str("MediationRewardedVideo: the video could not show (", error, ")"));
        Ended();
    };
    events.paid = [](double value, const std::string& currency) {
        ReportMediationRevenue(kAdUnit, value, currency);
    };
    // Raised before the show: should the failure event come during the call, Ended has then
    // scheduled the unblock after the block, not before it.
    AdmobAdsManager::blockAppOpen = true;
    Mediation().Show(AdFormat::Rewarded, "", AdmobAdsManager::AdPlacement, events);
    // The result of Show is not consulted, so the interval restarts for a failed show too.
    if (AdsManager* ads = AdsManager::Instance.Get()) ads->StartTimer();
}

void MediationRewardedVideo::ShowRewardedVideoButtonClicked() {
    if (!AdmobBase::IsValidSDK()) return;
    // When no video is ready, the question itself starts a load: AdMob serves this press, and
    // mediation may serve the next.
    if (IsRewardedAvailable())
        ShowRewardedVideo();
    else
        AdmobAdsManager::ShowRewardedVideo();
}

}  // namespace cs
