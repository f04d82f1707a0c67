// Shop: the "Shop" scene's catalogue of phone covers, one per level, and its customise mode.
// Opening it marks the normal player flow ("UserFlowCanged" 2), shows the banners and, on the
// first visit only ("shopToturial"), plays the customise hint and holds shopBtn back for a
// second; later visits let the catalogue scroll. The last cover of the unlocked run bobs as the
// level list's current level does. A cover plays its level ("LevelNumber"), through the
// customer's arrival; the home and free style buttons leave. Customize shows the customise
// slots (Buttoms), UnCustomize shrinks them away.
//
// Each cover's object is named after its unlock key ("Level" + n). The way out (a cover, home,
// free style) is taken once: presses while the scene is already leaving do nothing.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"

namespace cs {

class Shop : public Behaviour {
public:
    // Slot closings in this run (ShopImage.CloseBtn); the home button pulses after the second.
    static int HomeScale;

    static constexpr float kCloseTime = 0.3f;        // seconds: the panel shrinks away
    static constexpr float kUncustomiseTime = 0.4f;  // seconds: the slots shrink away
    static constexpr float kHintHold = 1.0f;         // seconds shopBtn waits on the first visit
    static constexpr float kMusicVolume = 0.7f;

    Handle<SceneObject> panal;
    Handle<SceneObject> panalbg;
    Handle<TweenAnimation> shopCustomAnim;  // id "playCustumAnimation"
    Handle<ScrollView> scroll;
    std::vector<Handle<SceneObject>> Buttoms;   // the customise slots
    std::vector<Handle<SceneObject>> myLevels;  // cover buttons in display order
    Handle<SceneObject> CustumizePanal;         // the customise hint
    Handle<SceneObject> CustumBtn;              // carries the scale pulse
    std::vector<bool> isRward;                  // by level number: a rewarded cover
    Handle<Button> shopBtn;

    void ChoseLevel(int PrefabKey);
    void HomeBtn();
    void goToFreeStyleMode();
    void Customize();
    void UnCustomize();
    void CloseBtn();

    void OnStarted() override;
    void RequireFields(RequiredFields& fields) const override;
    const OperationTable* Operations() const override;

private:
    // False (and nothing happens) once the scene is on its way out.
    bool Leave();
    void SetCustomisePulse(bool on);

    bool leaving_ = false;
    std::vector<Vec3> slotScales_;  // each slot's size when the scene started
};

}  // namespace cs
