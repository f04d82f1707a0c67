/*
 * Puts the object away at start when the store holds 1 under its name, and otherwise leaves it for
 * its two operations, which open the reward views.
 */
#include "economy/ClaimReward.h"

#include "platform/core/SceneObject.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/UiImage.h"

namespace cs {

void ClaimReward::OnStarted() {
    if (SettingsStore::Current().GetInt(Object().Name()) != 1) return;
    // The sprite is set although the object is hidden next, so it shows as collected if it is
    // activated later.
    if (auto* image = Object().Get<UiImage>()) image->SetSprite(Collected);
    Object().SetActive(false);
}

void ClaimReward::OpenPanal() {
    ShowIfThere(RewardObejct, true);
    ShowIfThere(Panal, true);
}

// Unlike OpenPanal, leaves Panal as it is.
void ClaimReward::OpenPanalAlreadyOpend() {
    ShowIfThere(RewardObejct, true);
}

const OperationTable* ClaimReward::Operations() const {
    static const OperationTable table =
        OperationTable::Of<ClaimReward>()
            .Add("OpenPanal", &ClaimReward::OpenPanal)
            .Add("OpenPanalAlreadyOpend", &ClaimReward::OpenPanalAlreadyOpend);
    return &table;
}

}  // namespace cs
