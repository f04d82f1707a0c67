// The camera as a component: it marks the scene object that stands for the camera, so that
// behaviours on that object can reach the camera's stages (command lists, image effects) through
// the renderer. There is one camera today, so every scene camera is the main camera.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Camera.h"

namespace cs {

// The scene object that stands for the camera.
class SceneCamera : public Behaviour {
public:
    Camera& View() const { return Camera::Main(); }
};

}  // namespace cs
