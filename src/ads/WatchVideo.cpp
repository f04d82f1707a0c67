/*
 * Turns an offer's request into a placement name and hands it to AdsManager. Both public calls
 * pass through AfterConnectivityCheck, which runs the chosen Play method at once or from the
 * check's callback; that method picks the suffix and Request builds the full name. callBackObject
 * and RewardIndux are read only when the Play method runs, so after a check the values of that
 * later moment count.
 */
#include "ads/WatchVideo.h"

#include "ads/AdsManager.h"
#include "ads/InternetConnectivity.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/ResetList.h"
#include "state/GameManager.h"

namespace cs {

Handle<SceneObject> WatchVideo::callBackObject;
Handle<WatchVideo> WatchVideo::instance;

namespace {
ResetEntry resetWatchVideo{[] {
    WatchVideo::callBackObject = nullptr;
    WatchVideo::instance = nullptr;
}};

// The same numbering as RewardedCoinsTarget::PayRewardedCoins: the placement asked for here and
// the reward paid there depend on the two staying equal.
constexpr int kDoubleCoins = 1;
constexpr int kSpecialLevel = 2;
constexpr int kChest = 3;
}  // namespace

void WatchVideo::OnStarted() {
    instance = this;
}

void WatchVideo::OnDestroyed() {
    if (instance.Get() == this) instance = nullptr;
}

void WatchVideo::AfterConnectivityCheck(void (WatchVideo::*play)()) {
    InternetConnectivity* check = InternetConnectivity::_instance.Get();
    if (!check || !check->CanCheckInterConnection) {
        (this->*play)();
        return;
    }
    // The answer does not matter: the request goes ahead once the check is over.
    Handle<WatchVideo> self = this;
    // The callback holds a handle, not `this`, since the object may be destroyed while the check
    // runs; the request then ends silently.
    check->CheckInternetConnection([self, play](bool, int) {
        if (WatchVideo* me = self.Get()) (me->*play)();
    });
}

void WatchVideo::CallRewardedAd() {
    AfterConnectivityCheck(&WatchVideo::PlayForCallBackObject);
}

void WatchVideo::CallRewardedAdCoin() {
    AfterConnectivityCheck(&WatchVideo::PlayCoinReward);
}

void WatchVideo::PlayForCallBackObject() {
    SceneObject* target = callBackObject.Get();
    // An offer destroyed before this point leaves an empty handle, and no advert is requested for
    // it.
    if (!target) return;
    Request(target->Name());
}

void WatchVideo::PlayCoinReward() {
    GameManager* game = GameManager::Instance.Get();
    CS_FAIL_IF(!game, "WatchVideo '", Name(), "': no GameManager to say which coin reward; ",
               "rewarded request dropped");
    // Each test reads the value again.
    if (game->RewardIndux == kDoubleCoins) Request("doublecoins");
    if (game->RewardIndux == kSpecialLevel) Request("specialvl");
    if (game->RewardIndux == kChest) Request("reward");
}

void WatchVideo::Request(const std::string& suffix) {
    Engine& engine = Object().GetEngine();
    // In a scene "Shop" an offer object "Cat" gives "Shop_reward_Cat". Renaming a scene or an
    // offer object therefore changes its placement.
    const std::string placement = engine.Scenes().ActiveName() + "_reward_" + suffix;
    AdsManager* ads = AdsManager::Instance.Get();
    CS_FAIL_IF(!ads, "WatchVideo '", Name(), "': no AdsManager; rewarded request '", placement,
               "' dropped");
    ads->ShowRewardedVideo(placement);
}

const OperationTable* WatchVideo::Operations() const {
    static const OperationTable table =
        OperationTable::Of<WatchVideo>()
            .Add("CallRewardedAd", &WatchVideo::CallRewardedAd)
            .Add("CallRewardedAdCoin", &WatchVideo::CallRewardedAdCoin);
    return &table;
}

}  // namespace cs
