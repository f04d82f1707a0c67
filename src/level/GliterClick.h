// GliterClick: one button of the glitter choice panel. changeimage() gives the bottle this
// choice's picture and particles (the others' particles are switched off first) and hands the
// spray collider this choice's glitter; ChangeScale() pops the choice panel from a third of
// its size back to its own scale.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"

namespace cs {

class AudioSource;
class GliterBehave;
class ParticleSystem;

class GliterClick : public Behaviour {
public:
    static constexpr float kPopFrom = 0.322f;  // of the panel's scale, on all axes
    static constexpr float kPopTime = 0.25f;   // seconds, linear

    // ---- set by the scene ----
    Handle<SceneObject> target;               // the bottle: sprite renderer and DragGlitters
    Handle<GliterBehave> Collider;            // the bottle's spray collider
    SpritePtr photo;                          // the bottle's picture for this choice
    Handle<ParticleSystem> SprayColor;        // this choice's particles
    std::vector<Handle<SceneObject>> Sprays;  // every choice's particle object
    SpritePtr PrefabImg;                      // the glitter laid on cells
    Handle<AudioSource> touch;                // the button's sound
    Handle<SceneObject> GliterBox;            // the choice panel, popped by ChangeScale

    // ---- operations ----
    void changeimage();
    void ChangeScale();

    void RequireFields(RequiredFields& fields) const override;
    void OnStarted() override;
    const OperationTable* Operations() const override;

private:
    Vec3 LocalScale{1, 1, 1};  // the panel's own scale, taken at start
    Tween pop_;
};

}  // namespace cs
