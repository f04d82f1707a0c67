#include "level/levelGlue.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collision.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/Tweens.h"

namespace cs {

void FadeOutSprite(SceneObject& object, float seconds) {
    auto* r = object.Get<SpriteRenderer>();
    if (!r) return;
    Tweens::Fade(
        TweenTarget(r), [r] { return r->color; }, [r](Color c) { r->color = c; }, 0, seconds);
}

void levelGlue::OnCollisionStart(const Collision& collision) {
    if (!collision.OtherObject().CompareTag(kGlueTag)) return;
    Object().SetActive(false);
    if (SceneObject* hint = Indicator.Get()) hint->SetActive(false);
}

void levelGlue::OnDisabled() {
    FadeOutSprite(Object(), kFadeSeconds);
}

}  // namespace cs
