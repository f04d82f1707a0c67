/*
 * Guards a Transform target by its scene object's life; a null transform stays unguarded.
 */
#include "platform/tween/TweenTarget.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace cs {

TweenTarget::TweenTarget(Transform* transform) : key_(transform) {
    if (transform) {
        alive_ = transform->Object().Life().Watch();
        guarded_ = true;
    }
}

}  // namespace cs
