/*
 * Spreads one glitter choice over the objects that use it. The bottle gets the picture and,
 * through DragGlitters, the particle system; the spray collider's GliterBehave gets the picture it
 * lays on cells touched from then on. The panel pop is separate and relies on the scale stored at
 * start.
 */
#include "level/GliterClick.h"

#include "level/DragGlitters.h"
#include "level/GliterBehave.h"
#include "level/LevelRefs.h"
#include "platform/anim/Particles.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace cs {

void GliterClick::RequireFields(RequiredFields& fields) const {
    fields.Need("target", target);
    fields.Need("Collider", Collider);
    fields.Need("SprayColor", SprayColor);
    fields.Need("GliterBox", GliterBox);
}

void GliterClick::OnStarted() {
    if (SceneObject* box = GliterBox.Get()) LocalScale = box->GetTransform().LocalScale();
}

void GliterClick::changeimage() {
    // Has to come before SprayColor is switched on: Sprays holds this choice's particles too, and
    // the reverse order would hide them again.
    for (const Handle<SceneObject>& particles : Sprays) ShowIfThere(particles, false);
    if (AudioSource* sound = Needed(*this, touch, "touch")) sound->Play();

    if (SceneObject* bottle = Needed(*this, target, "target")) {
        if (auto* renderer = bottle->Get<SpriteRenderer>())
            renderer->SetSprite(photo);
        else
            Log::Error(Str("GliterClick on '", Object().Name(), "': target '", bottle->Name(),
                           "' has no sprite renderer"));
        if (auto* glitter = bottle->Get<DragGlitters>())
            glitter->ps = SprayColor;
        else
            Log::Error(Str("GliterClick on '", Object().Name(), "': target '", bottle->Name(),
                           "' has no DragGlitters"));
    }
    if (ParticleSystem* particles = Needed(*this, SprayColor, "SprayColor"))
        particles->Object().SetActive(true);
    if (GliterBehave* spray = Needed(*this, Collider, "Collider")) spray->Pic = PrefabImg;
}

void GliterClick::ChangeScale() {
    SceneObject* box = Needed(*this, GliterBox, "GliterBox");
    if (!box) return;
    Transform& panel = box->GetTransform();
    pop_.Kill();
    // The tween ends at the scale the panel has when it is created. Without this reset, a second
    // call in mid-pop would take the half-grown size as its end. With a stored scale of 1 it runs
    // from 0.322 to 1.
    panel.SetLocalScale(LocalScale);
    pop_ = Tweens::Scale(panel, kPopFrom, kPopTime).SetEase(Ease::Linear).From();
}

const OperationTable* GliterClick::Operations() const {
    static const OperationTable table = OperationTable::Of<GliterClick>()
                                            .Add("changeimage", &GliterClick::changeimage)
                                            .Add("ChangeScale", &GliterClick::ChangeScale);
    return &table;
}

}  // namespace cs
