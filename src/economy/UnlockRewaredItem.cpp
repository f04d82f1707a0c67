/*
 * Checks two stored keys each time the item is enabled and deactivates its object unless both are
 * 1.
 */
#include "economy/UnlockRewaredItem.h"

#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/store/SettingsStore.h"

namespace cs {

void UnlockRewaredItem::OnEnabled() {
    if (RewardName.empty())
        Log::Error(
            Str("UnlockRewaredItem '", Name(), "': RewardName is empty; the item stays hidden"));
    SettingsStore& store = SettingsStore::Current();
    // An empty name short-circuits here, so the store is not asked for the keys "" and "Shown".
    const bool won = !RewardName.empty() && store.GetInt(RewardName) == 1 &&
                     store.GetInt(RewardName + "Shown") == 1;
    if (!won) Object().SetActive(false);
}

}  // namespace cs
