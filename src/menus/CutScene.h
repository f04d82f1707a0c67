// CutScene: the controller of "LevelCut". For now only its direction flag, which level
// completion and the level lists write before the cut scene opens.
#pragma once

#include "platform/core/Behaviour.h"

namespace cs {

class CutScene : public Behaviour {
public:
    // true: a customer arrives (from a level list); false: the finished cover is handed over.
    static bool Loop;
};

}  // namespace cs
