/*
 * Switches the level from free dragging to following a path. The tagged cutter's contact runs
 * Dock, which does its work at once except for showing ActualComb; ShowTrailing does that a frame
 * later. OnFrame idles while ActualComb is inactive, so that activation is also what starts the
 * trailing.
 */
#include "level/collisionpath.h"

#include "gestures/DragGen.h"
#include "level/DragCutter.h"
#include "level/LevelRefs.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/spline/SplineFollower.h"
#include "platform/tween/Tweens.h"

namespace cs {

void collisionpath::RequireFields(RequiredFields& fields) const {
    fields.Need("DragCumb", DragCumb);
    fields.Need("ActualComb", ActualComb);
}

void collisionpath::OnFrame() {
    SceneObject* trailing = ActualComb.Get();
    SceneObject* guide = DragCumb.Get();
    if (!trailing || !guide || !trailing->ActiveSelf()) return;
    // The step is a share of the remaining gap, so the cutter slows as it nears the guide. At 10
    // per second and 60 frames a second t is about 0.17; from 0.1 s a frame upwards the clamp
    // holds it at 1, which lands on the guide without overshooting.
    float t = Clamp01(timeToFollow * Object().GetEngine().DeltaTime());
    Transform& at = trailing->GetTransform();
    at.SetPosition(Lerp(at.Position(), guide->GetTransform().Position(), t));
}

void collisionpath::OnTriggerStart(Collider& other) {
    if (!other.Object().CompareTag(DragCutter::kTag)) return;
    Dock(other.Object());
}

void collisionpath::Dock(SceneObject& cutter) {
    docked_ = true;
    Engine& engine = Object().GetEngine();
    if (SceneObject* panel = Panal.Get())
        Tweens::MoveY(panel->GetTransform(), kPanelY, kPanelSeconds).SetLink(*this);

    if (auto* drag = cutter.Get<DragCutter>()) {
        drag->SetEnabled(false);  // the drag stops now; its end events go out with this
        engine.Destroy(drag);
    } else {
        Log::Error(Str("collisionpath on '", Object().Name(), "': docked cutter '", cutter.Name(),
                       "' has no DragCutter"));
    }
    ShowIfThere(CutPoint, true);
    // With its box off, the docked cutter makes no further contacts through it.
    if (auto* box = cutter.Get<BoxCollider>()) box->SetEnabled(false);

    // Needed reports a missing guide; both guide blocks then test the pointer, so the remaining
    // docking steps still run without one.
    SceneObject* guide = Needed(*this, DragCumb, "DragCumb");
    if (guide) {
        if (auto* drag = guide->Get<DragGen>())
            engine.Destroy(drag);
        else
            Log::Warning(Str("collisionpath on '", Object().Name(), "': DragCumb '", guide->Name(),
                             "' has no DragGen to remove"));
    }
    ShowIfThere(Hand, false);

    // The routine outlives this call, so it takes a handle and not the reference: if the cutter is
    // gone by the next frame, ActualComb appears where it already stood.
    StartRoutine(ShowTrailing(Handle<SceneObject>(&cutter)));

    ShowIfThere(infinitySymbol, true);
    if (guide) {
        // Zero alpha hides the guide but leaves it active, because OnFrame still needs its moving
        // position.
        if (auto* sprite = guide->Get<SpriteRenderer>()) sprite->SetAlpha(0);
        if (auto* follower = guide->Get<SplineFollower>())
            follower->SetEnabled(true);
        else
            Log::Error(Str("collisionpath on '", Object().Name(), "': DragCumb '", guide->Name(),
                           "' has no SplineFollower"));
    }
    ShowIfThere(DragingScreen, true);
    for (const Handle<SceneObject>& contact : Collisions) ShowIfThere(contact, true);
}

Routine collisionpath::ShowTrailing(Handle<SceneObject> cutter) {
    co_await NextFrame{};
    SceneObject* trailing = Needed(*this, ActualComb, "ActualComb");
    if (!trailing) co_return;
    if (SceneObject* at = cutter.Get())
        trailing->GetTransform().SetPosition(at->GetTransform().Position());
    // Activation comes after the move; the other way round, ActualComb would show at its old place
    // and OnFrame would start easing from there.
    trailing->SetActive(true);
}

}  // namespace cs
