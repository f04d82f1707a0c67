/*
 * Compares the balance each frame and writes the label only on a change; shown_ starts at -1, so a
 * balance of 0 is written too.
 */
#include "menus/CoinsText.h"

#include <string>

#include "state/GameManager.h"

namespace cs {

void CoinsText::OnFrame() {
    UiText* label = text.Get();
    GameManager* game = GameManager::Instance.Get();
    if (!label || !game) return;
    const int coins = game->Coins();
    if (coins == shown_) return;
    shown_ = coins;
    label->SetText(coins);
}

}  // namespace cs
