/*
 * Turns a payout into one request to GetItemEffect, choosing the number of pictures and the
 * flight.
 */
#include "economy/Example.h"

#include "platform/base/Log.h"
#include "platform/core/Random.h"

namespace cs {

namespace {
constexpr int kFlightTypes = 3;  // GetItemEffectType 0, 1, 2
}  // namespace

void Example::RequireFields(RequiredFields& fields) const {
    fields.Need("itemEffect", itemEffect);
    fields.Need("PointofCoinsSpown", PointofCoinsSpown);
}

void Example::OnClickMoney(bool IsDoubleCoins) {
    mItemNumber = IsDoubleCoins ? kDoubledCoins : kCoins;
    mGetItemEffectType = Random::Range(0, kFlightTypes);
    GetItemEffect* effect = itemEffect.Get();
    CS_FAIL_IF(!effect, "Example '", Name(), "': itemEffect is not set; no coins fly");
    // Set before the launch, because arrivals pulse whichever counter is set at that time.
    effect->AnimTransfrom(TargetCoinsEffects.Get());
    // No destination is passed: the effect takes it from its own entries whose name equals
    // mItemName, so a name without a match flies nothing.
    effect->GetItem(mItemName, mItemNumber, PointofCoinsSpown.Get(), nullptr,
                    static_cast<GetItemEffectType>(mGetItemEffectType));
}

void Example::OnClickMoneyByNumber(int doubled) {
    OnClickMoney(doubled != 0);
}

const OperationTable* Example::Operations() const {
    static const OperationTable table =
        OperationTable::Of<Example>().Add("OnClickMoney", &Example::OnClickMoneyByNumber);
    return &table;
}

}  // namespace cs
