/*
 * A collision with a glue-tagged object switches this one off, which raises OnDisabled and with it
 * the sprite's fade; switching it off from elsewhere starts the same fade.
 */
#include "level/levelGlue.h"

#include "level/LevelRefs.h"
#include "level/SpriteFade.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/Tweens.h"

namespace cs {

void levelGlue::OnCollisionStart(const Collision& collision) {
    if (!collision.OtherObject().CompareTag(kGlueTag)) return;
    Object().SetActive(false);
    ShowIfThere(Indicator, false);
}

void levelGlue::OnDisabled() {
    FadeOutSprite(Object(), kFadeSeconds);
}

}  // namespace cs
