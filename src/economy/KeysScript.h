// KeysScript: the reward panel's continue actions, which carry the level-advance rules.
// Next() after the level-complete panel, ClaimReward() after the key chest. Both move
// "LevelNumber" on (levels 1-15 always; above 15 and for special or rewarded levels only
// onto a level already unlocked), then leave through "Loading" to the cut scene, a level
// list, mode selection or free style.
#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace cs {

class KeysScript : public Behaviour {
public:
    void Next();
    void ClaimReward();

    const OperationTable* Operations() const override;

private:
    // Moves "LevelNumber" on by the advance rule; true when it moved.
    bool Advance(int& level, bool special, bool rewarded);
    void Leave(const std::string& target);
};

}  // namespace cs
