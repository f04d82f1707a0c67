/*
 * Checks the key once at start; any value but 1 leaves the lock as the scene set it.
 */
#include "menus/LevelUnlock.h"

#include "platform/core/SceneObject.h"
#include "platform/store/SettingsStore.h"

namespace cs {

void LevelUnlock::OnStarted() {
    if (SettingsStore::Current().GetInt(Object().Name()) != 1) return;
    if (SceneObject* lock = lockBtn.Get()) lock->SetActive(false);
}

}  // namespace cs
