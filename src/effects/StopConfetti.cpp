/*
 * Schedules its own object's destruction once, at start, with a delay.
 */
#include "effects/StopConfetti.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

namespace cs {

void StopConfetti::OnStarted() {
    Object().GetEngine().Destroy(&Object(), kLifetime);
}

}  // namespace cs
