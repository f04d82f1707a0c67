// CutScene: the controller of "LevelCut", the scene between two levels. With `Loop` true a
// customer walks in and asks for a case (arrival); with it false the customer of the level
// just finished waits at the counter for the cover (return), which DragPhone hands over.
// The customers' animations call its operations by name: the arrival ends in "LevelScene"
// two seconds after the start panel shows, the return plays the thanks and the walk-out.
//
// The three lists are indexed by level number 0..23; entry 0 of Characters and Phones is a
// placeholder no level uses. The customer's level is "LevelNumber", one higher after a
// rewarded level or when "oneTimeCaller" is 1, kept within 1..23.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "state/Levels.h"

namespace cs {

class AudioSource;
class SceneObject;

class CutScene : public Behaviour {
public:
    static constexpr int kListSize = kLastLevel + 1;  // every list: entry per level, and 0
    static constexpr float kArrivalSpeed = 1.5f;      // the arriving customer's animator speed
    static constexpr float kSceneMusicVolume = 0.5f;  // background music while the scene runs
    static constexpr float kMusicVolume = 0.7f;       // ... and after it
    static constexpr float kPanelToLevelSeconds = 2.0f;
    static constexpr float kThanksToWalkOutSeconds = 1.2f;
    // Where a waiting customer stands at the counter (local to the customers' parent).
    static constexpr Vec3 kManAtCounter{44, -189, 0};
    static constexpr Vec3 kWomanAtCounter{55, 79, 0};
    static constexpr const char* kManWalkOut = "ManReturnAnimation";
    static constexpr const char* kWomanWalkOut = "CharacterBackAnimation";

    // true: a customer arrives (from a level list); false: the finished cover is handed over.
    static bool Loop;

    // ---- set by the scene ----
    std::vector<SpritePtr> Cases;                 // the finished case of each level
    std::vector<Handle<SceneObject>> Characters;  // each with an Animator and AfterCharacterAni
    std::vector<Handle<SceneObject>> Phones;      // each customer's phone, in the hand
    Handle<SceneObject> target;                   // the requested case: a UI image or a sprite
    Handle<SceneObject> CompletePhone;            // the finished phone: a UI image or a sprite
    Handle<SceneObject> Panal;                    // shown before the level starts
    Handle<SceneObject> tankUpPopup;              // the thank-you pop-up
    Handle<AudioSource> Man, Women;               // the request, by the customer's voice
    Handle<AudioSource> ManThanks, WomenThanks;   // the thanks

    // ---- set at run time ----
    int LvlNumber = 0;
    Handle<SceneObject> Tamp;  // the phone the cover goes onto

    // The customer's level by the store and the run flags, within 1..kLastLevel (a level
    // number of 0, no level ever chosen, counts as level 1).
    static int CustomerLevel();

    // ---- operations ----
    void MoveWithDely();  // shows the panel; the level follows 2 s later
    void MovetoScene();   // to "LevelScene" through the loading screen
    void ReturnAnimation();
    void ReturnAnim();  // the waiting customer walks out
    void PlayVoiceOver();
    void PlayThanks();
    // The Next button: the next customer arrives (through the loading screen).
    void NextCustomer();

    void RequireFields(RequiredFields& fields) const override;
    void OnStarted() override;
    void OnDisabled() override;
    const OperationTable* Operations() const override;

private:
    SceneObject* Customer(int level) const;
    bool IsMale(int level) const;
    void Arrive();
    void WaitAtCounter();
};

// Shows `picture` on `object`'s UI image at its design size, or else on its sprite renderer;
// logs an error naming `owner` and `field` when the object has neither.
void ShowPicture(const Behaviour& owner, SceneObject& object, const SpritePtr& picture,
                 const char* field);

}  // namespace cs
