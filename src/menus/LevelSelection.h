// LevelSelection: the list of the 23 levels. Each level button's object is named after its
// unlock key ("Level" + n); the last unlocked button of the unbroken run from the first one
// bobs up and down for ever. Choosing a level stores "LevelNumber", marks a rewarded slot
// (isRward) on GameManager, and leaves for the customer's arrival in "LevelCut".
#pragma once

#include <vector>

#include "menus/LevelBob.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

class LevelSelection : public Behaviour {
public:
    static constexpr float kBobHeight = level_bob::kHeight;      // canvas units
    static constexpr float kBobHalfTime = level_bob::kHalfTime;  // seconds each way

    Handle<SceneObject> panal;                  // a closable panel
    Handle<SceneObject> panalbg;                // its backdrop
    std::vector<Handle<SceneObject>> myLevels;  // level buttons in display order
    std::vector<bool> isRward;                  // by level number (index 0 unused): a rewarded slot
    Handle<SceneObject> obj;                    // the button that bobs

    void OnStarted() override;
    void RequireFields(RequiredFields& f) const override { f.NeedAll("myLevels", myLevels); }

    void ChoseLevel(int PrefabKey);
    void Modebutton();
    void CloseBtn();

    const OperationTable* Operations() const override;

private:
    void HighlightCurrent();
};

}  // namespace cs
