// RewardPositioning: when it starts, `target` takes this object's local position (a reward
// picture put where its slot was laid out).
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

class SceneObject;

class RewardPositioning : public Behaviour {
public:
    Handle<SceneObject> target;

    void OnStarted() override;
    void RequireFields(RequiredFields& fields) const override;
};

}  // namespace cs
