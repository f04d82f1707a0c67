// BuyitemsFromCoins: an item the player unlocks for good with coins. Its unlock is the store
// key named after the item's own object (the key a video unlock of the item would use too).
// Locked, the item takes no presses and shows its price beside the coin icon; the price's
// button calls BuyItemThroughCoins, which takes the coins from the saved balance (GameManager's,
// kept in the store's "coins") and unlocks.
//
// Buying charges once: an item already unlocked is never charged again (a double tap, a buy
// button still showing). A fresh purchase celebrates (IsTick) or presses the item's button so
// the player gets what they paid for; an item already unlocked when it starts only takes its
// unlocked look. In free style an unlock reveals the item's first child instead.
// CoinsText must be set, and tickBtn with IsTick; CoinsIcon is hidden by the unlock unless a
// childDrag is set (then the item's first child, its lock cover, is destroyed instead).
#pragma once

#include "platform/anim/Particles.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/UiText.h"

namespace cs {

class BuyitemsFromCoins : public Behaviour {
public:
    Handle<SceneObject> childDrag;
    Handle<SceneObject> CoinsIcon;
    int RequiredCoins = 0;
    Handle<UiText> CoinsText;
    Handle<SceneObject> tickBtn;
    bool IsTick = false;
    Handle<ParticleSystem> Particle;  // with an audio source on its object

    void BuyItemThroughCoins();
    void VideoWatches();

    void OnEnabled() override;
    void OnStarted() override;
    void RequireFields(RequiredFields& fields) const override;
    const OperationTable* Operations() const override;

private:
    // The unlock; `fresh` for a purchase, not for an item that starts unlocked.
    void Unlock(bool fresh);
};

}  // namespace cs
