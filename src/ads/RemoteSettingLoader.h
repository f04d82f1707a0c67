// RemoteSettingLoader: the run's one fetch of the remote settings and their mapping onto the
// advert rules, the connectivity check and the in-game adverts switch. Until the fetch
// completes, and for good when it fails, every value keeps its built-in one.
//
// When it starts (with a network, after the services' start and an anonymous sign-in) it
// asks the remote configuration for the run's document. A fetch that succeeds is applied;
// so are a tester's `remote KEY VALUE` values when no source is set (they stand for the
// delivered document); a source that cannot be read or does not hold a JSON object is not
// applied at all. Applying reads, in this order (a missing key gives the default):
//
//   AdsTimerAB int 0, ABLvlToModTest int 0, the review switch named by
//   AdmobAdsManager::ReviewBool bool false, AdTimer int 30 (at least 1 s), PingThreshold int
//   120 (ms, not below 0), AdmobFirst, AdmobFirstInGame, UseInterstitialToUnlock,
//   UseVideoInterstitialToUnlock, hideBigBannerBool, IsMediationBottomBanner0.6,
//   CanAppOpenOrInter, IsInGameAdsOn, cancheckinternet (bools, false),
//
// then both A/B tests (ABTest_Script; the interval arm overrides AdTimer), then the switch
// "UseMediationBanner0.6", which turns the mediation banner on when the scene had not.
// A value out of range or of the wrong kind is a logged error naming key and value, and the
// default is used. One per run (static `Instance`); the fetch is made once a run.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

class RemoteSettingLoader : public Behaviour {
public:
    static constexpr int kDefaultAdTimer = 30;     // seconds
    static constexpr int kDefaultPingLimit = 120;  // milliseconds

    static Handle<RemoteSettingLoader> Instance;

    // Reads the fetched document (the fetch's listener).
    void ApplyRemoteSettings();

    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
};

}  // namespace cs
