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

void DragGen::OnPressBegan() {
    if (Indicator) Indicator->SetActive(false);
    drag_.depth = screenPoint.z;
    drag_.Press(GetTransform());
    if (inpanal && Tweens::Current()) Tweens::Scale(GetTransform(), ScaleTo, kTweenTime);
    ActionDownEvent.Call();
}

void DragGen::OnPressDragged() {
    if (!MovePermitted()) return;
    drag_.Drag(GetTransform());
    ActionMoveEvent.Call();
}

void DragGen::OnPressReleased() {
    if (!MovePermitted()) return;
    if (Tweens::Current()) {
        Transform& t = GetTransform();
        if (inpanal) {
            Tweens::LocalMove(t, startposition, kTweenTime);
            if (LevelGate* gate = LevelGate::Current(); !gate || !gate->AccessoryCollided()) Tweens::Scale(t, StartScale, kTweenTime);
        } else {
            // The start is kept as a local position and used here as a world one: the two
            // agree for a tool whose parent sits at the origin unscaled.
            Tweens::Move(t, startposition, kTweenTime);
        }
    }
    drag_.Release();
    ActionUpEvent.Call();
}

void DragGen::OnDestroyed() {
    Transform& t = GetTransform();
    Tweens* tweens = Tweens::Current();
    if (tweens) Tweens::LocalMove(t, startposition, kTweenTime);
    drag_.Release();
    if (tweens && inpanal) Tweens::Scale(t, StartScale, kTweenTime);
    if (SpriteRenderer* r = Object().Get<SpriteRenderer>(); r && tweens)
        Tweens::Fade(
            TweenTarget(r), [r] { return r->color; }, [r](Color c) { r->color = c; }, kRemovedAlpha,
            kFadeTime);
    if (LevelGate* gate = LevelGate::Current()) gate->PermitMove();
}

}  // namespace cs
