/*
 * Sorts one pointer press into a click or a scroll. OnPressBegan records the press point and the
 * scroll view above, OnPressDragged passes the gesture to that view once it has travelled far
 * enough, and OnPressReleased either ends the drag or calls Click. The flags pressed_ and
 * dragging_ carry the state between these calls; starting a drag clears pressed_, so one release
 * never does both.
 */
#include "platform/ui/Button.h"

#include "platform/base/Log.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiSystem.h"

namespace cs {

namespace {
UiSystem& Ui(const Behaviour& b) {
    return b.Object().GetEngine().System<UiSystem>();
}
}  // namespace

bool Button::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && GroupsInteractable(Object());
}

void Button::Bind(Behaviour& target, std::string operation, OpArg argument) {
    bindings_.push_back({Handle<Behaviour>(&target), std::move(operation), std::move(argument)});
}

// The reference points into bindings_ and lasts only until the bindings change; with none bound it
// refers to a shared static empty string.
const std::string& Button::BoundOperation() const {
    static const std::string none;
    return bindings_.empty() ? none : bindings_.front().operation;
}

void Button::SetTargetGraphic(UiImage* image) {
    graphic_ = Handle<UiImage>(image);
}

// Falls back to the image on this object when no graphic was set or the one set is gone; may still
// return null.
UiImage* Button::TargetGraphic() const {
    if (auto* g = graphic_.Get()) return g;
    return Object().Get<UiImage>();
}

void Button::SetEdge(SceneObject* edge) {
    edge_ = Handle<SceneObject>(edge);
}

void Button::Click() {
    if (!IsInteractable()) return;
    // A bound operation may destroy this button or rebind it: work on a copy.
    std::vector<Binding> calls = bindings_;
    for (auto& b : calls) {
        if (Behaviour* t = b.target.Get())
            t->CallOperation(b.operation, b.argument);
        else
            Log::Error(Str("button '", Name(), "': the target of '", b.operation, "' is gone"));
    }
    clicked_.Call();
}

void Button::SetPressedLook(bool on) {
    if (UiImage* g = TargetGraphic(); g && pressedSprite) {
        if (on) {
            // Remembered at each press rather than once, so a sprite the game sets between presses
            // is the one restored.
            releasedSprite_ = g->GetSprite();
            g->SetSprite(pressedSprite);
        } else if (g->GetSprite() == pressedSprite) {
            g->SetSprite(releasedSprite_);  // unless the game swapped it meanwhile
        }
    }
    if (SceneObject* e = edge_.Get()) e->SetActive(!on);
}

// The press point and scroll view are recorded before the interactable check, so a list can still
// be scrolled by a drag that starts on a disabled button.
void Button::OnPressBegan() {
    pressAt_ = Ui(*this).PointerScreen();
    dragging_ = false;
    SceneObject* parent = Object().Parent();
    scroll_ = Handle<ScrollView>(parent ? parent->GetInParent<ScrollView>() : nullptr);
    if (!IsInteractable()) return;
    pressed_ = true;
    SetPressedLook(true);
}

void Button::OnPressDragged() {
    Vec2 at = Ui(*this).PointerScreen();
    ScrollView* sv = scroll_.Get();
    if (dragging_) {
        if (sv) sv->Drag(at);
        return;
    }
    if (!sv || !sv->IsActiveAndEnabled()) return;
    const Camera& cam = Camera::Main();
    // Both points are converted from screen to canvas units first, so the threshold means the same
    // distance at different screen resolutions.
    float moved = Distance(cam.ScreenToCanvas(at), cam.ScreenToCanvas(pressAt_));
    if (moved <= kDragThreshold) return;
    // The finger is scrolling the list, not tapping this button.
    dragging_ = true;
    if (pressed_) {
        pressed_ = false;
        SetPressedLook(false);
    }
    // The drag begins at the original press point, so the travel made before the threshold was
    // passed is handed over too.
    sv->BeginDrag(pressAt_);
    sv->Drag(at);
}

void Button::OnPressReleased() {
    if (dragging_) {
        dragging_ = false;
        if (ScrollView* sv = scroll_.Get()) sv->EndDrag();
        return;
    }
    if (!pressed_) return;
    // The press is ended before Click runs, because a bound operation may disable or destroy this
    // button.
    pressed_ = false;
    SetPressedLook(false);
    UiSystem& ui = Ui(*this);
    if (ui.PointerCancelled()) return;
    if (ui.HitTest(ui.PointerScreen()) == &Object()) Click();
}

// Ends a press in progress, so a button hidden while held does not come back looking pressed, and
// a later release finds nothing to do.
void Button::OnDisabled() {
    if (pressed_) {
        pressed_ = false;
        SetPressedLook(false);
    }
    dragging_ = false;
}

}  // namespace cs
