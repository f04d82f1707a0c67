/*
 * Lets a tool be picked up, dragged and sent home by tweens, with the level's gate deciding
 * whether it may move. The home position and scale are recorded once at the start, and the return
 * tweens rely on them. The gate is asked again at each drag and release, so permission can change
 * while the tool is held.
 */
#include "gestures/DragGen.h"

#include "gestures/LevelGate.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/Tweens.h"

namespace cs {
namespace {
bool MovePermitted() {
    LevelGate* gate = LevelGate::Current();
    return gate && gate->MovePermitted();
}
}  // namespace

void DragGen::OnStarted() {
    startposition = GetTransform().LocalPosition();
    StartScale = GetTransform().LocalScale();
}

// The press does not ask the gate, so listeners can get a down event with no move or up event
// after it.
void DragGen::OnPressBegan() {
    if (SceneObject* hint = Indicator.Get()) hint->SetActive(false);
    // Set ahead of Press, so the drag has its depth from the first touch.
    drag_.depth = screenPoint.z;
    drag_.Press(GetTransform());
    if (inpanal) Tweens::Scale(GetTransform(), ScaleTo, kTweenTime);
    ActionDownEvent.Call();
}

void DragGen::OnPressDragged() {
    if (!MovePermitted()) return;
    drag_.Drag(GetTransform());
    ActionMoveEvent.Call();
}

void DragGen::OnPressReleased() {
    if (!MovePermitted()) return;
    Transform& transform = GetTransform();
    if (inpanal) {
        Tweens::LocalMove(transform, startposition, kTweenTime);
        LevelGate* gate = LevelGate::Current();
        if (!gate || !gate->AccessoryCollided()) Tweens::Scale(transform, StartScale, kTweenTime);
    } else {
        // The start is kept as a local position and used here as a world one: the two
        // agree for a tool whose parent sits at the origin unscaled.
        Tweens::Move(transform, startposition, kTweenTime);
    }
    drag_.Release();
    ActionUpEvent.Call();
}

// Goes home by local position whether or not the tool is in a panel, unlike a release, which uses
// a world move outside one.
void DragGen::OnDestroyed() {
    Transform& transform = GetTransform();
    Tweens::LocalMove(transform, startposition, kTweenTime);
    drag_.Release();
    if (inpanal) Tweens::Scale(transform, StartScale, kTweenTime);
    // The fade's callbacks capture the sprite and not this, because the tween goes on after the
    // behaviour is gone.
    if (SpriteRenderer* sprite = Object().Get<SpriteRenderer>())
        Tweens::Fade(
            TweenTarget(sprite), [sprite] { return sprite->GetColor(); },
            [sprite](Color color) { sprite->SetColor(color); }, kRemovedAlpha, kFadeTime);
    if (LevelGate* gate = LevelGate::Current()) gate->PermitMove();
}

}  // namespace cs
