// Example: the coin fly-out of the reward panel. OnClickMoney flies 10 coins (25 for the
// doubled payout) from PointofCoinsSpown into the counter, with a flight picked at random,
// pulsing TargetCoinsEffects on each arrival. Coinscripts calls it for each payout.
#pragma once

#include <string>

#include "economy/GetItemEffect.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace cs {

class Example : public Behaviour {
public:
    static constexpr int kCoins = 10;
    static constexpr int kDoubledCoins = 25;

    int mGetItemEffectType = 0;
    std::string mItemName;
    int mItemNumber = 0;
    Handle<SceneObject> TargetCoinsEffects;
    Handle<GetItemEffect> itemEffect;
    Handle<RectTransform> PointofCoinsSpown;

    void OnClickMoney(bool IsDoubleCoins);

    void RequireFields(RequiredFields& fields) const override;
    // "OnClickMoney" takes an int: non-zero for the doubled payout.
    const OperationTable* Operations() const override;

private:
    void OnClickMoneyByNumber(int doubled);
};

}  // namespace cs
