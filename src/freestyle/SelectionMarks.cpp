/*
 * Keeps one mark on each of two button groups, matching the numbers in the settings store. Both
 * groups go through Follow at the start and again every frame, so a button only has to write the
 * store and needs no link to this class.
 */
#include "freestyle/SelectionMarks.h"

#include "level/LevelRefs.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/store/SettingsStore.h"

namespace cs {

void SelectionMarks::RequireFields(RequiredFields& fields) const {
    fields.Need("modeMark", modeMark);
    fields.Need("caseMark", caseMark);
    fields.Need("modeButtons", !modeButtons.empty());
    fields.Need("caseButtons", !caseButtons.empty());
}

void SelectionMarks::OnStarted() {
    Follow(mode_);
    Follow(case_);
}

void SelectionMarks::OnFrame() {
    Follow(mode_);
    Follow(case_);
}

void SelectionMarks::Follow(Group& group) {
    SettingsStore& store = SettingsStore::Current();
    int chosen = store.GetInt(group.key);
    const std::vector<Handle<SceneObject>>& buttons = *group.buttons;
    // shown starts at 0, so without placed a stored 0 would look already handled and the first
    // mark would never be put on.
    if (group.placed && chosen == group.shown) return;
    if (chosen < 0 || chosen >= static_cast<int>(buttons.size()) || !buttons[chosen]) {
        Log::Error(Str("SelectionMarks on '", Object().Name(), "': stored ", group.key, " ", chosen,
                       " has no button; ", group.key, " 0 is chosen instead"));
        // With three buttons, a stored 5 is logged and replaced by 0 in the store too, so the next
        // frame reads 0, matches shown and does not log again.
        chosen = 0;
        store.SetInt(group.key, chosen);
    }
    group.shown = chosen;  // a scene without buttons is told once, at the build's check
    // Recorded before the mark is looked up, so a missing mark is reported once per choice and not
    // every frame.
    group.placed = true;
    // Tested again because the fallback 0 can itself lack a button, when the list is empty or its
    // first entry is gone.
    if (chosen >= static_cast<int>(buttons.size()) || !buttons[chosen]) return;
    SceneObject* mark = Needed(*this, *group.mark, group.markField);
    if (!mark) return;
    // On the button itself, so the mark rides along when the button slides or pops, and draws
    // over it.
    Transform& ring = mark->GetTransform();
    ring.SetParent(&buttons[chosen]->GetTransform(), false);
    ring.SetLocalPosition({0, 0, 0});
    mark->SetActive(true);
}

}  // namespace cs
