// OnAccessories: the free-style accessory choice panel. When it starts it orders the panel's
// entries at sibling positions 9 to 17, ordinary and rewarded items in turn (ordinary first);
// EnableAccessories() shows each item unlocked by a rewarded video the first time it is found
// unlocked ("<RewardName>" is 1 and "<RewardName>Shown" is 0, which it then sets to 1).
#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

// What the panel needs of an item's unlock behaviour: the settings key of its unlock.
class RewardNamed {
public:
    virtual ~RewardNamed() = default;
    virtual std::string RewardKey() const = 0;
};

class OnAccessories : public Behaviour {
public:
    static constexpr int kFirstPosition = 9;  // sibling index of the first shuffled entry
    static constexpr int kLastPosition = 17;

    // Entries not set or gone are skipped.
    std::vector<Handle<SceneObject>> Items;     // each carries a RewardNamed behaviour
    std::vector<Handle<SceneObject>> Rewarded;  // entries unlocked by rewarded videos (at least 4)
    std::vector<Handle<SceneObject>> Normal;    // ordinary entries

    void ShufleItems();
    void EnableAccessories();

    void OnStarted() override { ShufleItems(); }
    const OperationTable* Operations() const override;
};

}  // namespace cs
