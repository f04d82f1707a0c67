/*
 * Runs a chain of timed steps: OnEnabled starts a move and a scale tween together, the end of the
 * scale calls Landed, and Landed delays HandOver, which advances the level and switches the
 * indicators. With the default times HandOver comes 1.5 s after enabling.
 */
#include "effects/Fadein.h"

#include "effects/HelperFunctions.h"
#include "level/LevelScene.h"
#include "platform/base/Assert.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace cs {

void Fadein::OnEnabled() {
    SceneObject* target = circle.Get();
    CS_FAIL_IF(!target, "Fadein on '", Object().Name(), "': circle is not set or is gone");
    Transform& t = GetTransform();
    // Tweens from an earlier enable are dropped first, so that two moves never pull at the same
    // transform.
    move_.Kill();
    scale_.Kill();
    // The position is read once here; a circle that moves during the flight is not followed.
    move_ = Tweens::Move(t, target->GetTransform().Position(), kFlySeconds).SetLink(*this);
    // Only this tween reports completion. Both last kFlySeconds, so its end stands for the landing
    // of both.
    scale_ = Tweens::Scale(t, Vec3{kLandedScale, kLandedScale, 0}, kFlySeconds)
                 .SetLink(*this)
                 .OnComplete([this] { Landed(); });
    if (last) Show(panal, "panal", true);
}

void Fadein::Landed() {
    HelperFunctions::Invoke(
        *this, [this] { HandOver(); }, kHandOverDelay);
}

void Fadein::HandOver() {
    if (LevelScene* level = LevelScene::instance.Get())
        level->LevelFun3();
    else
        Log::Error(Str("Fadein on '", Object().Name(),
                       "': no level controller (LevelScene) in this scene; LevelFun3 skipped"));
    GetTransform().SetParent(nullptr, true);
    Show(AccessIndicator, "AccessIndicator", true);
    Show(nextIndicator, "nextIndicator", true);
    Show(thisIndicator, "thisIndicator", false);
}

void Fadein::Show(const Handle<SceneObject>& object, const char* field, bool on) {
    if (SceneObject* shown = object.Get())
        shown->SetActive(on);
    else if (object.Gone())
        Log::Error(Str("Fadein on '", Object().Name(), "': ", field, " is gone"));
}

void Fadein::RequireFields(RequiredFields& fields) const {
    fields.Need("circle", circle);
}

}  // namespace cs
