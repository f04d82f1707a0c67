/*
 * Copies a local position once at start. The two objects coincide only if their parents' spaces
 * do, and later moves of this object are not followed.
 */
#include "effects/RewardPositioning.h"

#include "platform/base/Assert.h"
#include "platform/core/SceneObject.h"

namespace cs {

void RewardPositioning::OnStarted() {
    SceneObject* moved = target.Get();
    CS_FAIL_IF(!moved, "RewardPositioning on '", Object().Name(),
               "': target is not set or is gone");
    moved->GetTransform().SetLocalPosition(GetTransform().LocalPosition());
}

void RewardPositioning::RequireFields(RequiredFields& fields) const {
    fields.Need("target", target);
}

}  // namespace cs
