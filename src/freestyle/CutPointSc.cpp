/*
 * Two triggers that work one after the other along a cut path: the first activates the object that
 * ends the path, the second closes the cut. Both ignore colliders without the cutter's tag and
 * finish by deactivating their own object, so neither reacts again until something reactivates it.
 */
#include "freestyle/CutPointSc.h"

#include "level/DragCutter.h"
#include "level/LevelRefs.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/spline/SplineFollower.h"
#include "platform/tween/Tweens.h"

namespace cs {

void CutPointSc::RequireFields(RequiredFields& fields) const {
    fields.Need("EndPoint", EndPoint);
}

void CutPointSc::OnTriggerStart(Collider& other) {
    if (!other.Object().CompareTag(kCutterTag)) return;
    ShowNeeded(*this, EndPoint, "EndPoint", true);
    Object().SetActive(false);
}

void EndCut::RequireFields(RequiredFields& fields) const {
    fields.NeedAll("disables", disables);
    fields.Need("Patrrans", Patrrans);
    fields.Need("panal", panal);
}

void EndCut::OnTriggerStart(Collider& other) {
    if (!other.Object().CompareTag(kCutterTag)) return;
    if (SpriteRenderer* pattern = Needed(*this, Patrrans, "Patrrans"))
        pattern->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    for (const Handle<SceneObject>& shown : enables) ShowIfThere(shown, true);
    // This loop runs after the one for `enables`, so an object in both lists ends up hidden.
    for (const Handle<SceneObject>& hidden : disables) ShowIfThere(hidden, false);
    if (SceneObject* panel = Needed(*this, panal, "panal"))
        Tweens::LocalMoveY(panel->GetTransform(), kPanelLocalY, kPanelSeconds);
    // The carrier has just been switched off as disables[0]; its components and transform are
    // changed while it is inactive.
    ParkCutter();
    Object().SetActive(false);
}

void EndCut::ParkCutter() {
    // The empty list is tested first, since reading element 0 of an empty vector is undefined.
    SceneObject* carrier = disables.empty() ? nullptr : disables[0].Get();
    if (!carrier) {
        Log::Error(
            Str("EndCut on '", Object().Name(), "': disables[0] ",
                disables.empty() ? "is missing (the list is empty)" : MissingWord(disables[0]),
                "; the cutter stays where it is"));
        return;
    }
    if (auto* follower = carrier->Get<SplineFollower>()) {
        // The follower is stopped and reset before the rest pose is written below. In the other
        // order the reset would move the carrier back to the start of the path.
        follower->SetEnabled(false);
        follower->Reset();
    } else {
        Log::Error(Str("EndCut on '", Object().Name(), "': disables[0] '", carrier->Name(),
                       "' has no SplineFollower"));
    }
    // A carrier without a follower is logged but still gets its drag tool and rest pose.
    carrier->Add<DragCutter>();
    carrier->GetTransform().SetPosition(kCutterRest);
    carrier->GetTransform().SetRotation(kCutterRestRotation);
}

}  // namespace cs
