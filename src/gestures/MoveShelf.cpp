/*
 * Both operations feed one slide routine with a page position and a flag for the button state to
 * follow. The tween's completion applies that flag, so the buttons keep their earlier state while
 * the content is moving.
 */
#include "gestures/MoveShelf.h"

#include "platform/base/Assert.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

namespace cs {

void MoveShelf::RequireFields(RequiredFields& fields) const {
    fields.Need("target", target);
    fields.Need("Next", Next);
    fields.Need("Priv", Priv);
}

void MoveShelf::NextPanal() {
    Slide(kSecondPageX, false);
}

void MoveShelf::PrivPanal() {
    Slide(kFirstPageX, true);
}

void MoveShelf::Slide(float contentX, bool nextOpen) {
    SceneObject* content = target.Get();
    CS_FAIL_IF(!content, "MoveShelf on '", Object().Name(), "': target is not set or gone");
    // Linked to the shelf, so the callback never outlives it; a content destroyed on the way
    // ends the slide without it.
    Tweens::LocalMoveX(content->GetTransform(), contentX, kSlideTime)
        .SetLink(*this)
        .OnComplete([this, nextOpen] { SwapButtons(nextOpen); });
}

// One flag sets both buttons to opposite states: NextPanal passes false, which turns Next off and
// Priv on.
void MoveShelf::SwapButtons(bool nextOpen) {
    SetInteractable(Next, "Next", nextOpen);
    SetInteractable(Priv, "Priv", !nextOpen);
}

// The buttons are looked up one at a time, so a missing one is logged without keeping the other
// from being set.
void MoveShelf::SetInteractable(const Handle<Button>& button, const char* field, bool on) const {
    if (Button* found = button.Get())
        found->SetInteractable(on);
    else
        Log::Error(Str("MoveShelf on '", Object().Name(), "': ", field, " is not set or gone"));
}

const OperationTable* MoveShelf::Operations() const {
    static const OperationTable table = OperationTable::Of<MoveShelf>()
                                            .Add("NextPanal", &MoveShelf::NextPanal)
                                            .Add("PrivPanal", &MoveShelf::PrivPanal);
    return &table;
}

}  // namespace cs
