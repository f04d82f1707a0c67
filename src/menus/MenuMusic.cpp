/*
 * A static flag shared by all instances lets the first one started ask for the tune.
 */
#include "menus/MenuMusic.h"

#include "platform/core/ResetList.h"
#include "state/SoundManager.h"

namespace cs {

bool MenuMusic::Started = false;

namespace {
ResetEntry resetMenuMusic{[] { MenuMusic::Started = false; }};
}  // namespace

void MenuMusic::OnStarted() {
    if (Started) return;
    // Set before the manager is looked up, so a missing SoundManager still uses up the chance.
    Started = true;
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->PlayBGMusic(sounds->BG.Get());
}

}  // namespace cs
