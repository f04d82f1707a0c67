// ClaimReward: a reward button of the reward panel. Its scene object's name is its key in the
// settings store: once that key is 1 the reward was collected, and when the button starts it
// shows the Collected picture and hides itself. RewardObejct is what the reward shows when
// opened; both references and the picture are optional.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/render/Sprite.h"

namespace cs {

class ClaimReward : public Behaviour {
public:
    Handle<SceneObject> Panal;
    Handle<SceneObject> RewardObejct;
    SpritePtr Collected;

    // Shows RewardObejct and Panal.
    void OpenPanal();
    // Shows RewardObejct.
    void OpenPanalAlreadyOpend();

    void OnStarted() override;
    const OperationTable* Operations() const override;
};

}  // namespace cs
