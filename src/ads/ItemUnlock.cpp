/*
 * Holds the steps by which an item goes from locked to usable: reading and storing the unlock,
 * switching its input, removing the cover and giving the result. The functions keep no state of
 * their own; the settings store remembers the unlock and the scene objects carry the rest.
 */
#include "ads/ItemUnlock.h"

#include "platform/anim/Particles.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"

namespace cs::item_unlock {

bool IsUnlocked(const SceneObject& item) {
    // Only exactly 1 counts as unlocked. The key is the bare object name, so items with equal
    // names share one unlock and renaming an item loses it.
    return SettingsStore::Current().GetInt(item.Name()) == 1;
}

void MarkUnlocked(const SceneObject& item) {
    SettingsStore::Current().SetInt(item.Name(), 1);
}

void SetInteraction(SceneObject& item, bool on) {
    if (Button* button = item.Get<Button>()) button->SetEnabled(on);
    if (BoxCollider* box = item.Get<BoxCollider>()) box->SetEnabled(on);
}

void SetCollider(const Handle<SceneObject>& object, bool on) {
    if (SceneObject* o = object.Get())
        if (BoxCollider* box = o->Get<BoxCollider>()) box->SetEnabled(on);
}

void PlayBurst(const Handle<ParticleSystem>& particle) {
    ParticleSystem* burst = particle.Get();
    if (!burst) return;
    burst->Object().SetActive(true);
    if (AudioSource* sound = burst->Object().Get<AudioSource>()) sound->Play();
    burst->Play();
}

bool DropLockCover(SceneObject& item, const Handle<SceneObject>& childDrag) {
    if (!childDrag) return false;
    SetCollider(childDrag, true);
    item.GetEngine().Destroy(item.Child(0));
    return true;
}

void GiveUnlocked(SceneObject& item, bool firstUnlock, bool fresh, bool withTick,
                  const Handle<SceneObject>& tickBtn, const Handle<ParticleSystem>& particle) {
    // The scene is tested first, so a tick is ignored in free style. Elsewhere a tick item with
    // firstUnlock false shows its tick without the burst, and an item with neither tick nor fresh
    // gets nothing.
    if (item.GetEngine().Scenes().ActiveName() == kFreeStyleScene) {
        if (firstUnlock)
            if (SceneObject* reveal = item.Child(0)) reveal->SetActive(true);
    } else if (withTick) {
        if (firstUnlock) PlayBurst(particle);
        ShowIfThere(tickBtn, true);
    } else if (fresh) {
        if (Button* button = item.Get<Button>()) button->Click();
    }
}

}  // namespace cs::item_unlock
