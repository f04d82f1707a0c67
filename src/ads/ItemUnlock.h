// What the two unlocks of an item (the coin unlock and the video unlock) share. An item's
// unlock is kept in the settings store under the name of the item's own scene object: 1 once
// unlocked, for good. A locked item takes no presses: its button and its box collider (each
// only if the object has one) are switched off until the unlock switches them on again.
#pragma once

#include <string>

#include "platform/core/Handle.h"

namespace cs {

class ParticleSystem;
class SceneObject;

namespace item_unlock {

// The scene the free style choice runs in: an unlock there reveals instead of pressing.
inline constexpr const char* kFreeStyleScene = "FreeStyleSelection";

bool IsUnlocked(const SceneObject& item);
void MarkUnlocked(const SceneObject& item);

// Switches the object's own button and box collider on or off (each if present).
void SetInteraction(SceneObject& item, bool on);
// Switches only the box collider of `object` (if set and present).
void SetCollider(const Handle<SceneObject>& object, bool on);

// The first unlock's celebration: the audio source on the particle's object, and the
// particles, whose object is shown first. Nothing when the particle is not set.
void PlayBurst(const Handle<ParticleSystem>& particle);

// With `childDrag` set, the item's first child (its lock cover) goes and childDrag's box
// collider takes presses again; returns false, doing nothing, without one.
bool DropLockCover(SceneObject& item, const Handle<SceneObject>& childDrag);

// What the player gets from an unlock once the lock is gone. In free style a first unlock
// reveals the item's first child and nothing is pressed. Elsewhere an item with a tick
// (`withTick`) shows it, celebrating a first unlock with `particle`; any other item is
// pressed, but only for a `fresh` unlock (paid for now), never for one it starts with.
void GiveUnlocked(SceneObject& item, bool firstUnlock, bool fresh, bool withTick,
                  const Handle<SceneObject>& tickBtn, const Handle<ParticleSystem>& particle);

}  // namespace item_unlock
}  // namespace cs
