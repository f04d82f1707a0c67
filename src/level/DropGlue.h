// DropGlue: a glue target like levelGlue that, when a body tagged "Glue" collides with it,
// hides itself and switches other objects on and off; its sprite fades out when it is
// switched off.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

class DropGlue : public Behaviour {
public:
    static constexpr float kFadeSeconds = 1.0f;

    // Entries not set or gone are skipped.
    std::vector<Handle<SceneObject>> enables;   // shown when glue arrives
    std::vector<Handle<SceneObject>> disables;  // hidden when glue arrives

    void OnCollisionStart(const Collision& collision) override;
    void OnDisabled() override;
};

}  // namespace cs
