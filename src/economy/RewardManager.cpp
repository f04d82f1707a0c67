/*
 * Keeps a single listener on the daily reward's claim event: creation settles which object owns
 * `instance`, enabling subscribes only that owner, and disabling ends the subscription.
 */
#include "economy/RewardManager.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/ResetList.h"
#include "platform/core/Singleton.h"
#include "platform/services/DailyReward.h"

namespace cs {

Handle<RewardManager> RewardManager::instance;

namespace {
ResetEntry resetRewardManager{[] { RewardManager::instance = nullptr; }};
}  // namespace

void RewardManager::OnCreated() {
    ClaimSingleton(instance, *this);
}

void RewardManager::OnDestroyed() {
    // A duplicate that is destroyed must not clear the handle of the surviving owner.
    if (instance.Get() == this) instance = nullptr;
}

void RewardManager::OnEnabled() {
    if (instance.Get() != this) return;  // a duplicate, on its way out
    // The callback holds a raw `this`, so the subscription is kept in a member for OnDisabled to
    // end.
    prizeClaimed_ = Object().GetEngine().System<DailyReward>().PrizeClaimed.Add(
        [this](int day, int) { OnClaimDailyPrize(day); });
}

void RewardManager::OnDisabled() {
    prizeClaimed_.Reset();
}

void RewardManager::OnClaimDailyPrize(int day) {
    const int amount = Object().GetEngine().System<DailyReward>().RewardAmount(day);
    Log::Info("Getting Daily Rewarde Coins././././././ : " + std::to_string(amount));
}

}  // namespace cs
