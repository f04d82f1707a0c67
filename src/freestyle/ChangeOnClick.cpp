/*
 * Restyles the object in `target` when a button is pressed, through two operations called by name.
 * ChangeScale moves and pops the target without touching its picture; changeimage swaps the sprite
 * and then runs Recolour, ShowPattern or both, as the flags `paint` and `Pattren` say. Both
 * operations first collect the references they need and stop if one is missing. Recolour and
 * ShowPattern rely on that check and use their handles untested, so they must be reached through
 * changeimage.
 */
#include "freestyle/ChangeOnClick.h"

#include "freestyle/FreeStyle.h"
#include "level/DragScript.h"
#include "level/SpriteFade.h"
#include "level/collisionScript.h"
#include "platform/anim/Gradient.h"
#include "platform/anim/Particles.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MaskInteraction.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/ScrollView.h"

namespace cs {

void ChangeOnClick::RequireFields(RequiredFields& fields) const {
    fields.Need("target", target);
    // The flags are tested independently, so a button with both set needs both groups of fields
    // and one with neither needs just the target.
    if (paint) NeededForColour(fields);
    if (Pattren) NeededForPattern(fields);
}

void ChangeOnClick::NeededForColour(RequiredFields& fields) const {
    fields.Need("sprayParticals", sprayParticals);
    fields.Need("spot", spot);
    fields.Need("colorPrefab", colorPrefab);
    fields.Need("sprayCollider", sprayCollider);
}

void ChangeOnClick::NeededForPattern(RequiredFields& fields) const {
    fields.Need("Cutter", Cutter);
}

bool ChangeOnClick::Ready(const RequiredFields& fields, const char* operation) const {
    // The whole list is walked before returning, so one press reports every missing field and not
    // just the first.
    for (const std::string& field : fields.Missing())
        Log::Error(Str("ChangeOnClick on '", Name(), "': ", operation, ": ", field,
                       " is not set or gone; nothing changed"));
    return fields.Missing().empty();
}

void ChangeOnClick::OnStarted() {
    // Start overwrites whatever the scene stored in these two fields, so the first ChangeScale
    // after it takes the branch that leaves the list.
    CallOnlyOnce = true;
    bottleLocalScele = kBottleScale;
}

void ChangeOnClick::ChangeScale() {
    RequiredFields fields;
    fields.Need("target", target);
    if (!Ready(fields, "ChangeScale")) return;
    Transform& bottle = target->GetTransform();
    if (CallOnlyOnce) {
        if (ScrollView* list = scrollRect.Get()) list->SetEnabled(true);
        // Detaching comes before the scale is written: without a parent the local scale is the
        // world scale, so 0.4 is not multiplied by the scale of the list.
        bottle.SetParent(nullptr, true);
        // The bottle bobs while it waits in the list; out of it, it stands still.
        if (TweenAnimation* bob = ScaleAnim.Get()) {
            bob->GetTween().Kill();
            bob->SetEnabled(false);
        }
        bottle.SetPosition(kBottlePlace);
        bottle.SetLocalScale(kBottleScale);
        CallOnlyOnce = false;
        if (DragScript* drag = dragScript.Get()) drag->removeTheParent();
    }
    // Every press pops the bottle: a quick swell back to its rest scale.
    Tweens::KillTweensOf(&bottle);
    // The rest scale is restored before the new tween is made, because the tween ends at the scale
    // it finds here. A press that interrupts a pop at 0.43 would otherwise leave the bottle at
    // 0.43 for good.
    bottle.SetLocalScale(bottleLocalScele);
    // From() makes kPopScale the starting value, so the scale runs from 0.45 down to 0.4 in a
    // quarter of a second.
    Tweens::Scale(bottle, kPopScale, kPopTime).From().SetEase(Ease::Linear);
}

void ChangeOnClick::changeimage() {
    RequiredFields fields;
    fields.Need("target", target);
    if (paint) NeededForColour(fields);
    if (Pattren) NeededForPattern(fields);
    if (!Ready(fields, "changeimage")) return;
    // The renderer is looked up before anything is changed, so a target without one leaves the
    // particles, the spot and the cutter as they were.
    SpriteRenderer* picture = target->Get<SpriteRenderer>();
    if (!picture) {
        Log::Error(Str("ChangeOnClick on '", Name(), "': target '", target->Name(),
                       "' has no sprite renderer; nothing changed"));
        return;
    }
    picture->SetSprite(photo);
    if (paint) Recolour();
    if (Pattren) ShowPattern();
}

void ChangeOnClick::Recolour() {
    if (AudioSource* sound = touch.Get()) sound->Play();
    ParticleSystem& particles = *sprayParticals;
    particles.startColor = ColorRange(paintcolor);
    if (!target->ActiveInHierarchy()) target->SetActive(true);
    particles.colorOverLifetimeEnabled = true;
    particles.colorOverLifetime = Gradient::FadeOut(paintcolor);
    // Nothing in this class shows the spot again; the colour set next stays on its renderer until
    // something else activates the object.
    spot->Object().SetActive(false);
    spot->SetColor(paintcolor);
    // The colour goes to the template's own renderer. A template without one is logged and the
    // remaining steps still run.
    if (auto* templatePicture = colorPrefab->Get<SpriteRenderer>())
        templatePicture->SetColor(paintcolor);
    else
        Log::Error(Str("ChangeOnClick on '", Name(), "': colorPrefab '", colorPrefab->Name(),
                       "' has no sprite renderer to take the colour"));
    // The body takes stickers and accessories again wherever the new colour goes.
    if (FreeStyle* controller = Object().GetEngine().FindBehaviour<FreeStyle>())
        controller->enableAllColliders();
    else
        Log::Error(Str("ChangeOnClick on '", Name(), "': no FreeStyle in the scene"));
    // The colour is stored before the colliders are switched on, so a contact made from then on
    // finds the new one.
    sprayCollider->bottleColor = paintcolor;
    sprayCollider->enablePrefabsCollider();
}

void ChangeOnClick::ShowPattern() {
    target->SetActive(true);
    if (auto* box = Cutter->Get<BoxCollider>())
        box->SetEnabled(true);
    else
        Log::Error(Str("ChangeOnClick on '", Name(), "': Cutter '", Cutter->Name(),
                       "' has no box collider"));
    if (auto* cutterPicture = Cutter->Get<SpriteRenderer>())
        FadeSprite(*cutterPicture, 1, kCutterFadeTime);
    else
        Log::Error(Str("ChangeOnClick on '", Name(), "': Cutter '", Cutter->Name(),
                       "' has no sprite renderer to fade in"));
    // No null test is needed here, since changeimage has already returned if the target has no
    // sprite renderer.
    target->Get<SpriteRenderer>()->SetMaskInteraction(MaskInteraction::None);
}

const OperationTable* ChangeOnClick::Operations() const {
    static const OperationTable table = OperationTable::Of<ChangeOnClick>()
                                            .Add("ChangeScale", &ChangeOnClick::ChangeScale)
                                            .Add("changeimage", &ChangeOnClick::changeimage);
    return &table;
}

}  // namespace cs
