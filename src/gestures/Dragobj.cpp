#include "gestures/Dragobj.h"

#include <algorithm>

#include "ads/VideoPanals.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"

namespace cs {

void Dragobj::OnStarted() {
    instance = this;
}

void Dragobj::OnFrame() {
    Transform& t = GetTransform();
    Vec3 p = t.LocalPosition();
    Vec3 c{std::clamp(p.x, -kLimitX, kLimitX), std::clamp(p.y, -kLimitY, kLimitY), p.z};
    if (c.x != p.x || c.y != p.y)
        t.SetLocalPosition({c.x, c.y, 0});  // a clamped sticker sits on z 0
    if (spriteRenderer)
        spriteRenderer->sortingOrder =
            Cage && Cage->ActiveInHierarchy() ? kSelectedOrder : kRestingOrder;
}

void Dragobj::OnPressBegan() {
    if (!VideoPanals::touch) return;
    if (SceneObject* open = Object().GetEngine().Find(kFrameName)) open->SetActive(false);
    stopthecort();
    if (Cage) Cage->SetActive(true);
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
    close_ = {};
}

void Dragobj::startthecort() {
    // One pending close at a time: the last release decides when the frame closes.
    if (close_) StopRoutine(close_);
    close_ = StartRoutine(CloseFrameLater());
}

bool Dragobj::FrameClosePending() const {
    return close_ && Object().GetEngine().Routines().IsRunning(close_);
}

Routine Dragobj::CloseFrameLater() {
    co_await WaitSeconds{kFrameCloseDelay};
    close_ = {};
    if (Cage) Cage->SetActive(false);
}

const OperationTable* Dragobj::Operations() const {
    static const OperationTable table = OperationTable::Of<Dragobj>()
                                            .Add("stopthecort", &Dragobj::stopthecort)
                                            .Add("startthecort", &Dragobj::startthecort)
                                            .Add("Wait", &Dragobj::Wait);
    return &table;
}

}  // namespace cs
