/*
 * Arranges the entries of a choice panel by random draws into alternating sibling positions, and
 * separately activates unlocked items. The shuffle uses up the Normal and Rewarded lists as it
 * goes. The unlock pass reads Items and keeps its memory in the settings store, so neither step
 * depends on the other.
 */
#include "level/OnAccessories.h"

#include "platform/base/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/store/SettingsStore.h"

namespace cs {

namespace {
void MoveTo(const Handle<SceneObject>& entry, int position) {
    if (SceneObject* moved = entry.Get()) moved->GetTransform().SetSiblingIndex(position);
}
}  // namespace

void OnAccessories::ShufleItems() {
    for (int position = kFirstPosition; position <= kLastPosition; ++position) {
        // Positions 9, 11, 13, 15 and 17 take ordinary entries, and 10, 12, 14 and 16 rewarded
        // ones.
        bool ordinary = (position - kFirstPosition) % 2 == 0;
        if (ordinary) {
            // Drawing the first entry leaves the position as it is and keeps that entry.
            int drawn = Random::Range(0, static_cast<int>(Normal.size()));
            if (drawn == 0) continue;
            MoveTo(Normal[static_cast<size_t>(drawn)], position);
            Normal.erase(Normal.begin() + drawn);
        } else {
            if (Rewarded.empty()) {
                Log::Error(Str("OnAccessories: no rewarded entry left for position ", position));
                continue;
            }
            int drawn = Random::Range(0, static_cast<int>(Rewarded.size()));
            MoveTo(Rewarded[static_cast<size_t>(drawn)], position);
            // Erasing keeps an entry from being drawn twice, and an entry that is gone uses up its
            // position too. With exactly four rewarded entries the list ends empty, so a further
            // run logs an error at each even position.
            Rewarded.erase(Rewarded.begin() + drawn);
        }
    }
}

void OnAccessories::EnableAccessories() {
    SettingsStore& store = SettingsStore::Current();
    for (auto& entry : Items) {
        SceneObject* item = entry.Get();
        if (!item) continue;
        RewardNamed* named = nullptr;
        // The loop stops at the first match; without one, the last failed cast leaves `named`
        // null.
        for (auto& behaviour : item->Behaviours())
            if ((named = dynamic_cast<RewardNamed*>(behaviour.get()))) break;
        if (!named) {
            Log::Error(Str("OnAccessories: '", item->Name(), "' has no unlock behaviour"));
            continue;
        }
        const std::string key = named->RewardKey();
        if (store.GetInt(key) == 1 && store.GetInt(key + "Shown") == 0) {
            store.SetInt(key + "Shown", 1);
            item->SetActive(true);
        }
    }
}

const OperationTable* OnAccessories::Operations() const {
    static const OperationTable table =
        OperationTable::Of<OnAccessories>()
            .Add("ShufleItems", &OnAccessories::ShufleItems)
            .Add("EnableAccessories", &OnAccessories::EnableAccessories);
    return &table;
}

}  // namespace cs
