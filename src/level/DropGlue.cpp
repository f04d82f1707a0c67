#include "level/DropGlue.h"

#include "level/levelGlue.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collision.h"

namespace cs {

void DropGlue::OnCollisionStart(const Collision& collision) {
    if (!collision.OtherObject().CompareTag(levelGlue::kGlueTag)) return;
    Object().SetActive(false);
    for (SceneObject* o : enables)
        if (o) o->SetActive(true);
    for (SceneObject* o : disables)
        if (o) o->SetActive(false);
}

void DropGlue::OnDisabled() {
    FadeOutSprite(Object(), kFadeSeconds);
}

}  // namespace cs
