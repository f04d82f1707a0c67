/*
 * Moves a pressed sticker through drag_ and ties the state of its selection frame to the same
 * gesture. A press cancels the pending closes and opens the frame, and a release adds one timed
 * close, with the ids kept in pendingCloses_. The per-frame hook then works on whatever position
 * the gesture left, so the limits hold however the sticker was moved.
 */
#include "gestures/Dragobj.h"

#include <algorithm>

#include "ads/VideoPanals.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"

namespace cs {

void Dragobj::RequireFields(RequiredFields& fields) const {
    fields.Need("spriteRenderer", spriteRenderer);
}

void Dragobj::OnStarted() {
    instance = this;
}

void KeepWithinCase(Transform& item) {
    Vec3 position = item.LocalPosition();
    Vec2 clamped{std::clamp(position.x, -Dragobj::kLimitX, Dragobj::kLimitX),
                 std::clamp(position.y, -Dragobj::kLimitY, Dragobj::kLimitY)};
    // Written back only when a limit was passed, so a sticker inside them keeps its z: (1, 2, 4)
    // is left alone, while (3, -5, 4) becomes (2.5, -4.5, 0).
    if (clamped.x != position.x || clamped.y != position.y)
        item.SetLocalPosition({clamped.x, clamped.y, 0});
}

void Dragobj::OnFrame() {
    KeepWithinCase(GetTransform());
    SpriteRenderer* picture = missingPicture_.Get(spriteRenderer, *this);
    if (!picture) return;
    SceneObject* cage = Cage.Get();
    picture->SetSortingOrder(cage && cage->ActiveInHierarchy() ? kSelectedOrder : kRestingOrder);
}

void Dragobj::OnPressBegan() {
    if (!VideoPanals::touch) return;
    // This must come before the sticker's own frame is opened: the object found by name may be
    // that very frame, and the later SetActive(true) then opens it again.
    if (SceneObject* openFrame = Object().GetEngine().Find(kFrameName)) openFrame->SetActive(false);
    // An older close left running would shut the newly opened frame too early.
    stopthecort();
    if (SceneObject* cage = Cage.Get()) cage->SetActive(true);
    drag_.depth = screenPoint.z;
    drag_.Press(GetTransform());
    ActionDownEvent.Call();
}

void Dragobj::OnPressDragged() {
    if (!VideoPanals::touch) return;
    drag_.Drag(GetTransform());
    ActionMoveEvent.Call();
}

void Dragobj::OnPressReleased() {
    startthecort();
    drag_.Release();
    ActionUpEvent.Call();
}

void Dragobj::stopthecort() {
    StopAllRoutines();
    pendingCloses_.clear();
}

void Dragobj::startthecort() {
    Wait();
}

void Dragobj::Wait() {
    // Closes already on their way keep running: each one shuts the frame at its own time.
    RoutineRunner& routines = Object().GetEngine().Routines();
    // Finished ids are dropped before the new one is added, so repeated releases don't make the
    // list grow without end.
    pendingCloses_.erase(std::remove_if(pendingCloses_.begin(), pendingCloses_.end(),
                                        [&](RoutineId id) { return !routines.IsRunning(id); }),
                         pendingCloses_.end());
    if (RoutineId id = StartRoutine(CloseFrameLater())) pendingCloses_.push_back(id);
}

bool Dragobj::FrameClosePending() const {
    const RoutineRunner& routines = Object().GetEngine().Routines();
    // Ids of finished closes stay listed until the next Wait, so a list that isn't empty proves
    // nothing and each id is asked for.
    return std::any_of(pendingCloses_.begin(), pendingCloses_.end(),
                       [&](RoutineId id) { return routines.IsRunning(id); });
}

Routine Dragobj::CloseFrameLater() {
    co_await WaitSeconds{kFrameCloseDelay};
    // The handle is read after the delay because the frame may have been destroyed meanwhile.
    if (SceneObject* cage = Cage.Get()) cage->SetActive(false);
}

const OperationTable* Dragobj::Operations() const {
    static const OperationTable table = OperationTable::Of<Dragobj>()
                                            .Add("stopthecort", &Dragobj::stopthecort)
                                            .Add("startthecort", &Dragobj::startthecort)
                                            .Add("Wait", &Dragobj::Wait);
    return &table;
}

}  // namespace cs
