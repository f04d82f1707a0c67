// LevelUnlock: on a level button named after its unlock key ("Level" + n); once started, an
// unlocked level (key 1) hides its lock picture.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

class LevelUnlock : public Behaviour {
public:
    Handle<SceneObject> lockBtn;

    void OnStarted() override;
    void RequireFields(RequiredFields& f) const override { f.Need("lockBtn", lockBtn); }
};

}  // namespace cs
