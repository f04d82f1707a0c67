// VideoPanals: the shared panels of the rewarded offers and the program-wide input gate.
// `touch` is true when the program starts; while a panel is open it is false and every
// dragged tool and gesture ignores presses and drags (releases are never gated).
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

class VideoPanals : public Behaviour {
public:
    static bool touch;
    static bool ads;  // cleared by the mode buttons; nothing reads it
    static Handle<VideoPanals> instance;

    void OnStarted() override { instance = this; }
};

}  // namespace cs
