// SelectionMarks: shows what is chosen on the free style screen. One mark sits on the button
// of the stored "ModeNumber", another on that of "CaseNumber", and each follows the store as
// the buttons change it. A stored value that has no button (a save from a version with more
// cases, a hand-edited store) is an error naming the key and the value: the choice falls back
// to 0 and the store is set to match, so what is marked is what will be played.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

class SelectionMarks : public Behaviour {
public:
    static constexpr const char* kModeKey = "ModeNumber";
    static constexpr const char* kCaseKey = "CaseNumber";

    // ---- set by the scene ----
    std::vector<Handle<SceneObject>> modeButtons;  // by mode number
    std::vector<Handle<SceneObject>> caseButtons;  // by case number
    Handle<SceneObject> modeMark;                  // put on the chosen mode button, centred
    Handle<SceneObject> caseMark;                  // put on the chosen case button, centred

    void RequireFields(RequiredFields& fields) const override;
    void OnStarted() override;
    void OnFrame() override;

private:
    struct Group {
        const char* key;
        std::vector<Handle<SceneObject>>* buttons;
        Handle<SceneObject>* mark;
        const char* markField;
        int shown = 0;
        bool placed = false;  // shown holds the choice the mark was put on
    };
    void Follow(Group& group);

    Group mode_{kModeKey, &modeButtons, &modeMark, "modeMark"};
    Group case_{kCaseKey, &caseButtons, &caseMark, "caseMark"};
};

}  // namespace cs
