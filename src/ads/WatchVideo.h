// WatchVideo: the one entry point through which a rewarded offer asks for a rewarded advert.
// The offer first points `callBackObject` at its own scene object (the facade pays the reward
// to it once the advert has been watched) and then asks here; the request's placement is the
// active scene's name plus "_reward_" and what is offered. Without an AdsManager the request
// is a logged error and is dropped. With the remote switch "cancheckinternet" on, a request
// waits for the connectivity check (InternetConnectivity) and then goes ahead, whatever it said.
#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

class WatchVideo : public Behaviour {
public:
    static Handle<SceneObject> callBackObject;
    static Handle<WatchVideo> instance;  // set when it starts

    // Placement: scene + "_reward_" + the name of callBackObject; nothing without one.
    void CallRewardedAd();
    // Placement by GameManager.RewardIndux: 1 "_reward_doublecoins", 2 "_reward_specialvl",
    // 3 "_reward_reward"; any other value requests nothing.
    void CallRewardedAdCoin();

    void OnStarted() override;
    void OnDestroyed() override;
    const OperationTable* Operations() const override;

private:
    // With the remote switch "cancheckinternet" on, the connectivity check comes first.
    void AfterConnectivityCheck(void (WatchVideo::*play)());
    void PlayForCallBackObject();
    void PlayCoinReward();
    void Request(const std::string& suffix);
};

}  // namespace cs
