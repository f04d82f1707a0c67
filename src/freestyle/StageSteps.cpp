/*
 * Picks a playable number from the store and switches panels as the player moves on. No current
 * stage is remembered: callers pass their arrays and numbers each time and must take the steps in
 * order. The steps look entries up through Entry, so a gap in the scene costs a log line and the
 * actions on that object.
 */
#include "freestyle/StageSteps.h"

#include "platform/base/Log.h"
#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/store/SettingsStore.h"

namespace cs {

// The caller supplies the test because cases and modes are valid under different rules. The
// fallback 0 is not tested, and the store keeps the refused number, so the error comes back at the
// next read until something overwrites it.
int StageSteps::StoredChoice(const char* key, const std::function<bool(int)>& usable) const {
    const int stored = SettingsStore::Current().GetInt(key);
    if (usable(stored)) return stored;
    Log::Error(Str(type_, " on '", owner_.Name(), "': stored \"", key, "\" ", stored,
                   " has no element in this scene; playing ", key, " 0 instead"));
    return 0;
}

// With five panels, modes 0 to 2 can pass, while 3 is refused although Panals[3] exists. The size
// test has to stay ahead of the indexing.
bool StageSteps::ModeUsable(const std::vector<Handle<SceneObject>>& panels, int mode) {
    return mode >= 0 && mode < kAccessoryPanel && mode < static_cast<int>(panels.size()) &&
           panels[mode];
}

// An index out of range and an empty handle both give null, so callers need just one check.
// Passing false for needed keeps an expected gap out of the log.
SceneObject* StageSteps::Entry(const std::vector<Handle<SceneObject>>& list, int index,
                               const char* field, bool needed) const {
    SceneObject* entry =
        index >= 0 && index < static_cast<int>(list.size()) ? list[index].Get() : nullptr;
    if (!entry && needed)
        Log::Error(
            Str(type_, " on '", owner_.Name(), "': ", field, "[", index, "] is not set or gone"));
    return entry;
}

void StageSteps::ToAccessories(const std::vector<Handle<SceneObject>>& panels, int mode,
                               const std::vector<Handle<SceneObject>>& cases,
                               int caseNumber) const {
    if (SceneObject* panel = Entry(panels, mode, "Panals")) panel->SetActive(false);
    if (SceneObject* panel = Entry(panels, kAccessoryPanel, "Panals")) panel->SetActive(true);
    SceneObject* shown = Entry(cases, caseNumber, "Cases");
    if (!shown) return;
    // The collider is optional and its absence passes silently, unlike a missing second child.
    if (auto* box = shown->Get<BoxCollider>()) box->SetEnabled(false);
    if (SceneObject* layer = shown->Child(1))
        layer->SetActive(false);
    else
        Log::Error(Str(type_, " on '", owner_.Name(), "': case '", shown->Name(),
                       "' has no second child to put away"));
}

// The mode's panel is not touched here, so ToAccessories has to run first or that panel stays up
// beside the stickers.
void StageSteps::ToStickers(const std::vector<Handle<SceneObject>>& panels) const {
    if (SceneObject* panel = Entry(panels, kAccessoryPanel, "Panals")) panel->SetActive(false);
    if (SceneObject* panel = Entry(panels, kStickerPanel, "Panals")) panel->SetActive(true);
}

}  // namespace cs
