/*
 * Finds the button to highlight from stored unlock keys, then keeps it moving with a chain of
 * tweens in which each finished half starts the opposite one.
 */
#include "menus/LevelBob.h"

#include "platform/base/Log.h"
#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"
#include "platform/store/SettingsStore.h"
#include "platform/tween/Tweens.h"

namespace cs::level_bob {
namespace {
// A button at y 100 rises to 112, and the next half reads 112 and returns to 100. Reading the
// position afresh means a button moved between halves carries on from its new place. Local z is
// set to 0.
void BobHalf(Behaviour& owner, const Handle<SceneObject>& button, bool up) {
    SceneObject* target = button.Get();
    if (!target) return;
    Transform& t = target->GetTransform();
    const Vec3 at = t.LocalPosition();
    const float y = up ? at.y + kHeight : at.y - kHeight;
    // The tween is linked to the owner, so the callback never outlives it.
    Tweens::LocalMove(t, {at.x, y, 0}, kHalfTime).SetLink(owner).OnComplete([&owner, button, up] {
        BobHalf(owner, button, !up);
    });
}
}  // namespace

SceneObject* LastOfUnlockedRun(const std::vector<Handle<SceneObject>>& buttons,
                               const std::string& owner) {
    SceneObject* current = nullptr;
    for (const Handle<SceneObject>& entry : buttons) {
        SceneObject* button = entry.Get();
        if (!button) {
            Log::Error(Str(owner, ": a button of myLevels is gone"));
            break;
        }
        // Stops at the first locked button, so one unlocked beyond a gap is not considered.
        if (SettingsStore::Current().GetInt(button->Name()) == 0) break;
        current = button;
    }
    return current;
}

void BobForever(Behaviour& owner, const Handle<SceneObject>& button) {
    BobHalf(owner, button, true);
}

}  // namespace cs::level_bob
