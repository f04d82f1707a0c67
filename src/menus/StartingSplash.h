// StartingSplash: the first scene's only job, moving on to "Splash" a tenth of a second after
// it starts (the persistent singletons are made by the boot step before it).
#pragma once

#include "platform/core/Behaviour.h"

namespace cs {

class StartingSplash : public Behaviour {
public:
    void OnStarted() override;
    void LoadSplash();

    const OperationTable* Operations() const override;
};

}  // namespace cs
