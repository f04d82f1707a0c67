#include "level/Accesseries.h"

#include <algorithm>

#include "level/LevelRefs.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace cs {

void Accesseries::RequireFields(RequiredFields& f) const {
    f.Need("Cross", Cross);
}

void Accesseries::OnFrame() {
    Transform& t = GetTransform();
    Vec3 p = t.LocalPosition();
    Vec3 clamped{std::clamp(p.x, -kLimitX, kLimitX), std::clamp(p.y, -kLimitY, kLimitY), p.z};
    if (clamped.x != p.x || clamped.y != p.y) {
        clamped.z = 0;
        t.SetLocalPosition(clamped);
    }
}

void Accesseries::OnPressBegan() {
    if (SceneObject* cage = Object().GetEngine().Find("Cage")) cage->SetActive(false);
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
    hide_ = {};
}

void Accesseries::startthecort() {
    if (hide_) StopRoutine(hide_);
    hide_ = StartRoutine(HideCrossLater());
}

Routine Accesseries::HideCrossLater() {
    co_await WaitSeconds{kCrossShowTime};
    hide_ = {};
    ShowNeeded(*this, Cross, "Cross", false);
}

const OperationTable* Accesseries::Operations() const {
    static const OperationTable table = OperationTable::Of<Accesseries>()
                                            .Add("stopthecort", &Accesseries::stopthecort)
                                            .Add("startthecort", &Accesseries::startthecort);
    return &table;
}

}  // namespace cs
