// AfterCharacterAni: the customer of a cut scene. Its animation calls AnimationStart as the
// customer starts walking (footsteps), Thought when an arriving customer reaches the counter
// (the thought bubble and the request show) and NextPerson when a customer who took the cover
// has walked out: NextPerson decides where the game goes next, by the first-run stage
// ("UserFlowCanged"), "oneTimeCaller" and a rewarded level, or shows the Next button.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

class AudioSource;
class SceneObject;

class AfterCharacterAni : public Behaviour {
public:
    // ---- set by the scene ----
    Handle<SceneObject> Thoughtobj;  // the thought bubble
    Handle<SceneObject> Dialoge;     // the spoken request
    bool Male = false;
    Handle<SceneObject> Next;   // the next-level button
    Handle<AudioSource> Steps;  // footsteps

    void AnimationStart();
    void Thought();
    void NextPerson();

    void RequireFields(RequiredFields& fields) const override;
    const OperationTable* Operations() const override;
};

}  // namespace cs
