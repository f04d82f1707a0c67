// ModeSelection: the choice between level mode ("LevelSelection") and free style
// ("FreeStyleSelection"), and the way back "Home", each through "Loading". Opening it clears
// the special and rewarded level flags.
#pragma once

#include "platform/core/Behaviour.h"

namespace cs {

class ModeSelection : public Behaviour {
public:
    void OnStarted() override;

    void homebutton();
    void movetohome();
    void freestylebutton();
    void movetofreestyle();
    void Levelbutton();
    void movetolevel();

    const OperationTable* Operations() const override;
};

}  // namespace cs
