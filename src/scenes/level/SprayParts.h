// The pieces of the spray step that every scene with a spray bottle builds the same way: the
// bottle with its nozzle, spray collider, mist and sound; the grid of unpainted cells on a
// case; the paint spot template; the spray's particles.
#pragma once

#include "platform/anim/Particles.h"
#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"

namespace cs {

class DragScript;

// Where a bottle sprays: a share of the picture from its centre, plus a reach in world units.
struct SprayPoint {
    Vec2 share;       // of the picture's width and height, from its centre
    Vec2 reach;       // world units beyond that
    float direction;  // degrees: where the particles fly
};
// The paint bottle's nozzle points left from the top of the bottle (tools/spray_bottle).
inline constexpr SprayPoint kPaintSpray{{-0.375f, 0.324f}, {-0.1f, 0}, 180};
// The glitter shaker sprinkles up out of its cap.
inline constexpr SprayPoint kGlitterSpray{{0, 0.5f}, {0, 0.15f}, 90};

struct BottleParts {
    DragScript* drag = nullptr;
    SceneObject* nozzle = nullptr;  // carries the spray collider; spots appear here
};

// Dresses `bottle` as a spray bottle: press box, the nozzle with the spray collider (off),
// the mist (`mistPicture`, hidden) and the spray sound, and its DragScript. The bottle stays
// where the builder put it, at its size.
BottleParts DressBottle(Engine& engine, SceneObject& bottle, const SpritePtr& picture,
                        const SpritePtr& mistPicture, const SprayPoint& sprayAt);

// The unpainted cells over `phone` (about a hundred, under a child "PaintCells") and, when
// the case has no collider yet, a disabled outline box: scripts and tests locate the case by
// it, and being off it takes no presses and no contacts.
void AddCells(Engine& engine, SceneObject& phone);

// A paint spot cloned from `prefab`'s sprite as it is when the clone is made (picture,
// colour, order, mask), fitted to the spot size, tagged "Paints", with its box collider.
Template PaintSpotTemplate(SceneObject* prefab);

// Sets `particles` up as a spray in `colour` flying toward `direction` (degrees).
ParticleSystem& SprayParticles(ParticleSystem& particles, ColorRange colour, float direction);

}  // namespace cs
