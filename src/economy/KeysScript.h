// KeysScript: the keys, the reward chest and the continue actions of the reward panel.
// When the panel opens it lights one more of three keys per finished level ("TotalKeys"
// 1 -> 2 -> 3, kept at 3 until a chest is claimed), offers the next unclaimed chest reward
// ("Reward" + p still 0) and, with three keys, makes it claimable for a rewarded video; then it
// asks Coinscripts to pay the level's coins. Next() after the level-complete panel and
// ClaimReward() after the key chest move "LevelNumber" on (levels 1-15 always; above 15 and
// for special or rewarded levels only onto a level already unlocked), then leave through
// "Loading" to the cut scene, a level list, mode selection or free style.
//
// Every reference is optional: a display whose objects are missing (a level beyond the end of
// RewardBtn, Keys shorter than the key count) is skipped.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"

namespace cs {

class KeysScript : public Behaviour {
public:
    // Entries 1-3 are the key slots (0 unused); child 0 of a slot is its lit key.
    std::vector<Handle<SceneObject>> Keys;
    // Entries 1... are the chest rewards in order (0 unused); child 0 of each is its animated
    // open-chest button.
    std::vector<Handle<Button>> Rewarded;
    // Indexed by level number; each carries a ClaimReward and is named after its key.
    std::vector<Handle<Button>> RewardBtn;
    std::vector<Handle<SceneObject>> ObjectOf;  // hidden after a claim
    Handle<UiImage> ImageDisable;               // disabled after a claim
    Handle<SceneObject> RewardPanal;            // the chest panel
    Handle<SceneObject> ParticeloBJECT;         // shown by a claim
    Handle<SceneObject> particle;               // shown while the chest is claimable
    Handle<SceneObject> claimBtn;

    void Next();
    void ClaimReward();
    // After 1.5 s, Next().
    void LevelMove();
    // Hides the chest panel.
    void NoThanksOnReward();
    // Grants the chest reward: the claimed reward button's key becomes 1, the keys start over.
    void ClaimRewardCallBack();

    void OnStarted() override;
    const OperationTable* Operations() const override;

private:
    void NextReward();
    void SetKeys(int total);
    // Moves "LevelNumber" on by the advance rule; true when it moved.
    bool Advance(int& level, bool special, bool rewarded);
    void Leave(const std::string& target);
};

}  // namespace cs
