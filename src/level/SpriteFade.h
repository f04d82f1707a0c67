// Fades of a sprite renderer's alpha, as the level's tools, layers and glue targets use them.
#pragma once

#include "platform/tween/Tween.h"

namespace cs {

class SceneObject;
class SpriteRenderer;

// Fades `renderer` to `alpha` over `seconds`; the tween's target is the renderer.
Tween FadeSprite(SpriteRenderer& renderer, float alpha, float seconds);
// Fades the sprite renderer of `object` to alpha 0 over `seconds` (nothing without one).
void FadeOutSprite(SceneObject& object, float seconds);

}  // namespace cs
