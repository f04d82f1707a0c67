#include "gestures/MoveShelf.h"

#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

namespace cs {

void MoveShelf::NextPanal() {
    Slide(kSecondPageX, false);
}

void MoveShelf::PrivPanal() {
    Slide(kFirstPageX, true);
}

void MoveShelf::Slide(float x, bool nextOpen) {
    if (!target) {
        Log::Error(Str("MoveShelf on '", Object().Name(), "': no target"));
        return;
    }
    if (!Tweens::Current()) return;
    Handle<Button> next = Next, priv = Priv;
    Tweens::LocalMoveX(target->GetTransform(), x, kSlideTime)
        .SetLink(*this)
        .OnComplete([next, priv, nextOpen] {
            if (Button* n = next.Get()) n->SetInteractable(nextOpen);
            if (Button* p = priv.Get()) p->SetInteractable(!nextOpen);
        });
}

const OperationTable* MoveShelf::Operations() const {
    static const OperationTable table = OperationTable::Of<MoveShelf>()
                                            .Add("NextPanal", &MoveShelf::NextPanal)
                                            .Add("PrivPanal", &MoveShelf::PrivPanal);
    return &table;
}

}  // namespace cs
