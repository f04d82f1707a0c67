// What the advert facade needs of the coin rewards: when a rewarded advert has been watched
// for an offer whose callBackObject carries a behaviour with this interface, the facade asks
// it to pay, with GameManager.RewardIndux as it read it once at the hand-over, so one
// hand-over pays exactly one reward.
#pragma once

namespace cs {

class RewardedCoinsTarget {
public:
    virtual ~RewardedCoinsTarget() = default;
    // Pays the pending coin reward `rewardIndux`: 1 double coins, 2 the special level, 3 the
    // chest.
    virtual void PayRewardedCoins(int rewardIndux) = 0;
};

}  // namespace cs
