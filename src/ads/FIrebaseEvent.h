// FIrebaseEvent: a screen's "shown" and "hidden" events. Enabled, it sends the active scene's
// name + "_Start" (and the design event in lower case + "_start"); disabled, the name +
// "_End" (design: lower case + "_End"). The name is the active scene's, whatever object
// carries it.
#pragma once

#include "platform/core/Behaviour.h"

namespace cs {

class FIrebaseEvent : public Behaviour {
public:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace cs
