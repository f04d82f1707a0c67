/*
 * Passes presses to a ToolDrag and ties the delete cross to them: a press cancels a pending hide
 * and shows the cross, a release starts the routine that hides it. hideCross_ links the two,
 * holding the id of the waiting routine and empty when none waits.
 */
#include "level/Accesseries.h"

#include "gestures/Dragobj.h"
#include "level/LevelRefs.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace cs {

void Accesseries::RequireFields(RequiredFields& fields) const {
    fields.Need("Cross", Cross);
}

void Accesseries::OnFrame() {
    KeepWithinCase(GetTransform());
}

void Accesseries::OnPressBegan() {
    if (SceneObject* openFrame = Object().GetEngine().Find(Dragobj::kFrameName))
        openFrame->SetActive(false);
    stopthecort();
    ShowNeeded(*this, Cross, "Cross", true);
    drag_.Press(GetTransform());
    ActionDownEvent.Call();
}

void Accesseries::OnPressDragged() {
    drag_.Drag(GetTransform());
    ActionMoveEvent.Call();
}

void Accesseries::OnPressReleased() {
    startthecort();
    drag_.Release();
    ActionUpEvent.Call();
}

void Accesseries::stopthecort() {
    StopAllRoutines();
    hideCross_ = {};
}

void Accesseries::startthecort() {
    // This can also be called by name with no press before it; stopping the earlier wait gives the
    // cross its full time.
    if (hideCross_) StopRoutine(hideCross_);
    hideCross_ = StartRoutine(HideCrossLater());
}

Routine Accesseries::HideCrossLater() {
    co_await WaitSeconds{kCrossShowTime};
    // Cleared before the routine ends, so a later startthecort does not stop one that has
    // finished.
    hideCross_ = {};
    ShowNeeded(*this, Cross, "Cross", false);
}

const OperationTable* Accesseries::Operations() const {
    static const OperationTable table = OperationTable::Of<Accesseries>()
                                            .Add("stopthecort", &Accesseries::stopthecort)
                                            .Add("startthecort", &Accesseries::startthecort);
    return &table;
}

}  // namespace cs
