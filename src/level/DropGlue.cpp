#include "level/DropGlue.h"

#include "level/levelGlue.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collision.h"

namespace cs {

void DropGlue::OnCollisionStart(const Collision& collision) {
    if (!collision.OtherObject().CompareTag(levelGlue::kGlueTag)) return;
    Object().SetActive(false);
    for (auto& o : enables)
        if (SceneObject* p = o.Get()) p->SetActive(true);
    for (auto& o : disables)
        if (SceneObject* p = o.Get()) p->SetActive(false);
}

void DropGlue::OnDisabled() {
    FadeOutSprite(Object(), kFadeSeconds);
}

}  // namespace cs
