// The canvas group: fades and gates a subtree of the interface. Its alpha multiplies into every
// graphic below (groups nest by product), and it can keep buttons below from taking presses or
// let presses through. Only enabled groups count: disabling one undoes all of its effect.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"

namespace cs {

class SceneObject;

// A group that is not interactable makes buttons below it ignore presses; one that does not
// block raycasts lets presses through its subtree to what lies underneath.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    float Alpha() const { return alpha; }
    void SetAlpha(float a) { alpha = Clamp01(a); }
};

// The product of the alphas of the enabled canvas groups on `o` and its ancestors.
float GroupAlpha(const SceneObject& o);
// False when an enabled canvas group on `o` or above is not interactable.
bool GroupsInteractable(const SceneObject& o);
// False when an enabled canvas group on `o` or above does not block raycasts.
bool GroupsBlockRaycasts(const SceneObject& o);

}  // namespace cs
