// UnlockRewaredItem: keeps an item out of sight until it has been won and presented: it hides
// its object whenever it is enabled unless the key RewardName is 1 and RewardName + "Shown"
// is 1 as well.
#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace cs {

class UnlockRewaredItem : public Behaviour {
public:
    std::string RewardName;

    void OnEnabled() override;
};

}  // namespace cs
