/*
 * Fades a sprite by giving the tween one callback that reads the renderer's colour and one that
 * writes it back.
 */
#include "level/SpriteFade.h"

#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace cs {

Tween FadeSprite(SpriteRenderer& renderer, float alpha, float seconds) {
    SpriteRenderer* faded = &renderer;
    // Both callbacks are used after the return, so the renderer must still exist whenever one is
    // called.
    return Tweens::Fade(
        TweenTarget(faded), [faded] { return faded->GetColor(); },
        [faded](Color colour) { faded->SetColor(colour); }, alpha, seconds);
}

void FadeOutSprite(SceneObject& object, float seconds) {
    if (auto* renderer = object.Get<SpriteRenderer>()) FadeSprite(*renderer, 0, seconds);
}

}  // namespace cs
