#include "economy/BuyitemsFromCoins.h"

#include "ads/ItemUnlock.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "state/GameManager.h"
#include "state/SoundManager.h"

namespace cs {

void BuyitemsFromCoins::RequireFields(RequiredFields& fields) const {
    fields.Need("CoinsText", CoinsText);
    if (IsTick) fields.Need("tickBtn", tickBtn);
}

void BuyitemsFromCoins::OnEnabled() {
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
    // The saved balance is what the player owns: spend that, whoever wrote it last.
    game->SetCoins(SettingsStore::Current().GetInt("coins"));
    if (game->Coins() < RequiredCoins) {
        if (SoundManager* sounds = SoundManager::instance.Get())
            if (AudioSource* short_ = sounds->EnouhCoins.Get()) short_->Play();
        return;
    }
    SoundManager::PlayTabSoundIfAny();
    game->RemoveCoins(RequiredCoins);
    Unlock(true);
}

void BuyitemsFromCoins::VideoWatches() {
    Unlock(true);
}

void BuyitemsFromCoins::Unlock(bool fresh) {
    SceneObject& item = Object();
    const bool firstUnlock = !item_unlock::IsUnlocked(item);
    Engine& engine = item.GetEngine();
    item_unlock::SetInteraction(item, true);
    if (childDrag) {
        item_unlock::SetCollider(childDrag, true);
        engine.Destroy(item.Child(0));
    } else if (SceneObject* icon = CoinsIcon.Get()) {
        icon->SetActive(false);
    } else {
        Log::Error(Str("BuyitemsFromCoins '", Name(), "': CoinsIcon is not set; the price stays"));
    }
    if (engine.Scenes().ActiveName() != item_unlock::kFreeStyleScene) {
        if (IsTick) {
            if (firstUnlock) item_unlock::PlayBurst(Particle);
            ShowIfThere(tickBtn, true);
        } else if (fresh) {
            // Only a purchase presses the item: a scene that starts with the item unlocked
            // must not act on the player's behalf.
            if (Button* button = item.Get<Button>()) button->Click();
        }
    } else if (firstUnlock) {
        // In free style the unlocked item is revealed, never pressed.
        if (SceneObject* reveal = item.Child(0)) reveal->SetActive(true);
    }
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
