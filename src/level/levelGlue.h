// levelGlue: a glue target (a solid collider and a sprite) that vanishes, with its hint,
// when a body whose object is tagged "Glue" collides with it; its sprite fades out when it
// is switched off.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

class levelGlue : public Behaviour {
public:
    static constexpr float kFadeSeconds = 1.0f;
    static constexpr const char* kGlueTag = "Glue";

    Handle<SceneObject> Indicator;  // optional: hidden with the target

    void OnCollisionStart(const Collision& collision) override;
    void OnDisabled() override;
};

}  // namespace cs
