/*
 * Runs one endless routine per enabled face that swaps two lists of parts by turns. OnEnabled logs
 * the empty slots once, and Show then passes over them silently on every swap.
 */
#include "effects/EyeBlink.h"

#include "effects/EffectRandom.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"

namespace cs {
namespace {
void ReportMissing(const SceneObject& owner, const char* field,
                   const std::vector<Handle<SceneObject>>& parts) {
    for (size_t i = 0; i < parts.size(); ++i)
        if (!parts[i])
            Log::Error(Str("EyeBlink on '", owner.Name(), "': ", field, "[", i,
                           "] is not set or is gone; it is left out of the blinking"));
}
}  // namespace

void EyeBlink::OnEnabled() {
    ReportMissing(Object(), "OpenEye_Parts", OpenEye_Parts);
    ReportMissing(Object(), "CloseEye_Parts", CloseEye_Parts);
    StartRoutine(Blinking());
}

void EyeBlink::OnDisabled() {
    // Blinking has no end of its own; left running, it would overlap the loop that the next enable
    // starts.
    StopAllRoutines();
}

void EyeBlink::Show(const std::vector<Handle<SceneObject>>& parts, bool on) {
    for (const auto& part : parts)
        if (SceneObject* object = part.Get()) object->SetActive(on);
}

Routine EyeBlink::Blinking() {
    while (true) {
        // The wait comes first, so the face keeps the look it had for 0.4 to 0.5 s. A full cycle
        // takes 0.9 to 1.1 s.
        co_await WaitSeconds{EffectRandom::Range(kBeforeOpenMin, kBeforeOpenMax)};
        Show(OpenEye_Parts, true);
        Show(CloseEye_Parts, false);
        co_await WaitSeconds{EffectRandom::Range(kBeforeCloseMin, kBeforeCloseMax)};
        Show(OpenEye_Parts, false);
        Show(CloseEye_Parts, true);
    }
}

}  // namespace cs
