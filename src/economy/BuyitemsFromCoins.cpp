/*
 * Sells one item for RequiredCoins and also accepts a watched video for it; both end in
 * Unlock(true), while an item already owned at start goes through Unlock(false). GameManager holds
 * the balance and the item_unlock helpers hold the lock state. A purchase tests ownership, then
 * the balance, and takes the coins before it unlocks.
 */
#include "economy/BuyitemsFromCoins.h"

#include "ads/ItemUnlock.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "state/GameManager.h"
#include "state/SoundManager.h"

namespace cs {

void BuyitemsFromCoins::RequireFields(RequiredFields& fields) const {
    fields.Need("CoinsText", CoinsText);
    if (IsTick) fields.Need("tickBtn", tickBtn);
}

void BuyitemsFromCoins::OnEnabled() {
    // Asked at each enabling, so an unlock made under the same store key while this object was
    // disabled shows its tick when it returns.
    if (IsTick) ShowIfThere(tickBtn, item_unlock::IsUnlocked(Object()));
}

void BuyitemsFromCoins::OnStarted() {
    if (item_unlock::IsUnlocked(Object())) {
        Unlock(false);
        return;
    }
    if (UiText* price = CoinsText.Get()) price->SetText(RequiredCoins);
    item_unlock::SetInteraction(Object(), false);
    item_unlock::SetCollider(childDrag, false);
    if (IsTick) ShowIfThere(tickBtn, false);
}

void BuyitemsFromCoins::BuyItemThroughCoins() {
    // A second tap on a price that is still showing, or a purchase already made in an
    // earlier run: the item is the player's, so nothing is charged.
    if (item_unlock::IsUnlocked(Object())) return;
    GameManager* game = GameManager::Instance.Get();
    CS_FAIL_IF(!game, "BuyitemsFromCoins '", Name(), "': no GameManager to pay with; not bought");
    // A balance equal to the price is enough: 50 coins buy an item at 50 and leave 0, while 49
    // only play the EnouhCoins sound.
    if (game->Coins() < RequiredCoins) {
        if (SoundManager* sounds = SoundManager::instance.Get())
            if (AudioSource* short_ = sounds->EnouhCoins.Get()) short_->Play();
        return;
    }
    SoundManager::PlayTabSoundIfAny();
    // The unlock that follows marks the item, which is what makes the ownership test above turn
    // the next tap away.
    game->RemoveCoins(RequiredCoins);
    Unlock(true);
}

// Takes no coins and makes no ownership test; Unlock works out for itself whether this is the
// first unlock.
void BuyitemsFromCoins::VideoWatches() {
    Unlock(true);
}

void BuyitemsFromCoins::Unlock(bool fresh) {
    SceneObject& item = Object();
    // Has to be read before MarkUnlocked at the end, which changes the answer.
    const bool firstUnlock = !item_unlock::IsUnlocked(item);
    item_unlock::SetInteraction(item, true);
    // With a lock cover dropped, CoinsIcon is left untouched, so leaving it unset is an error only
    // for an item without one.
    if (!item_unlock::DropLockCover(item, childDrag)) {
        if (SceneObject* icon = CoinsIcon.Get())
            icon->SetActive(false);
        else
            Log::Error(
                Str("BuyitemsFromCoins '", Name(), "': CoinsIcon is not set; the price stays"));
    }
    item_unlock::GiveUnlocked(item, firstUnlock, fresh, IsTick, tickBtn, Particle);
    item_unlock::MarkUnlocked(item);
}

const OperationTable* BuyitemsFromCoins::Operations() const {
    static const OperationTable table =
        OperationTable::Of<BuyitemsFromCoins>()
            .Add("BuyItemThroughCoins", &BuyitemsFromCoins::BuyItemThroughCoins)
            .Add("VideoWatches", &BuyitemsFromCoins::VideoWatches);
    return &table;
}

}  // namespace cs
