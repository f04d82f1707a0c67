// SpacialLevelScripts: the special-level offer popup of the reward panel. Every third time it
// starts in a run (GameManager.SpecialLvlIndux counts the starts) the popup opens; its play
// button asks Coinscripts for a special level paid by a rewarded video, its no-thanks button
// closes it. The key "SpecialLvlOpenIndux" is only kept: nothing reads its value.
// SpecialLvelPopUP and Animator must be set; the two clips may be empty (nothing plays).
#pragma once

#include <string>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

class SpacialLevelScripts : public Behaviour {
public:
    int SpacialLvlOpenIndux = 0;  // stored under "SpecialLvlOpenIndux" when that key is absent
    Handle<SceneObject> SpecialLvelPopUP;
    Handle<cs::Animator> Animator;  // states "SpecialLvlAnim", "specialvlBackAnim", clipName
    std::string clipName;
    ClipRef popUpOpenAudio;
    ClipRef popUpCloseAudio;

    void PlaySpecialLvlWithReward();
    void NothanksFun();
    void ShowSpacialLvel();

    void OnStarted() override;
    void RequireFields(RequiredFields& fields) const override;
    const OperationTable* Operations() const override;

private:
    // Shows the popup and plays `state` at `speed`; false when a reference is missing.
    bool Open(const std::string& state, float speed);
};

}  // namespace cs
