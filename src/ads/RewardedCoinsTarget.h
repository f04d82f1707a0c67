// What the advert facade needs of the coin rewards: when a rewarded advert has been watched
// for an offer whose callBackObject carries a behaviour with this interface, the facade asks
// it to pay. The payer reads GameManager.RewardIndux to know which reward was pending.
#pragma once

namespace cs {

class RewardedCoinsTarget {
public:
    virtual ~RewardedCoinsTarget() = default;
    // Pays the pending coin reward: double coins, the special level or the chest.
    virtual void PayRewardedCoins() = 0;
};

}  // namespace cs
