/*
 * Reacts to glue by tag alone, and ties the fade to being switched off, whatever the cause.
 */
#include "level/DropGlue.h"

#include "level/LevelRefs.h"
#include "level/SpriteFade.h"
#include "level/levelGlue.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collision.h"

namespace cs {

void DropGlue::OnCollisionStart(const Collision& collision) {
    if (!collision.OtherObject().CompareTag(levelGlue::kGlueTag)) return;
    Object().SetActive(false);
    for (auto& shown : enables) ShowIfThere(shown, true);
    // Runs second, so an object in both lists ends hidden.
    for (auto& hidden : disables) ShowIfThere(hidden, false);
}

void DropGlue::OnDisabled() {
    FadeOutSprite(Object(), kFadeSeconds);
}

}  // namespace cs
