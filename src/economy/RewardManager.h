// RewardManager: listens to the daily reward. When a day's prize is claimed it logs the day's
// amount; it pays nothing (the daily reward pays its own coins through its payer, which the
// boot step wires to GameManager). One per run: the first survives scene loads, a later one
// destroys its own scene object. Subscribed while enabled.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Listeners.h"

namespace cs {

class RewardManager : public Behaviour {
public:
    static Handle<RewardManager> instance;

    void OnClaimDailyPrize(int day);

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    Subscription prizeClaimed_;
};

}  // namespace cs
