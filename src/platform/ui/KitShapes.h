// The pieces the kit builders draw with: smooth rounded rectangles of any size and the kit's
// pictures. A rounded rectangle is laid out from plain rectangles and four quarter-disc
// corners (assets/ui/corner_*.svg) that never overlap, so a translucent shape (a shadow)
// shows one even alpha. No piece catches presses: the element that owns a shape decides.
#pragma once

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace cs {

class SceneObject;
class UiImage;

namespace Kit {

// A kit picture (an asset path such as "ui/play.svg") for interface images. A missing
// file is logged with its path by the asset store and shows as a placeholder.
SpritePtr LoadUiSprite(Engine& engine, const std::string& path);

// A rounded rectangle centred at `centre` of `parent` (canvas units); the radius is capped
// at half the shorter side (half of it: a circle or a pill).
SceneObject& MakeRoundedRect(Engine& engine, SceneObject& parent, const std::string& name,
                             Vec2 centre, Vec2 size, float radius, Color color);
// Recolours every piece of a shape made by MakeRoundedRect.
void SetShapeColor(SceneObject& shape, Color color);

// An image element that takes no presses.
UiImage& MakePicture(Engine& engine, SceneObject& parent, const std::string& name,
                     const std::string& path, Vec2 centre, Vec2 size, Color tint = {});

}  // namespace Kit
}  // namespace cs
