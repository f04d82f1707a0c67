/*
 * Uses up a cell by disabling one collider; the object stays active, so its other components go
 * on.
 */
#include "level/Cells.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"

namespace cs {

void SwitchOffCell(Collider& touched) {
    if (auto* box = touched.Object().Get<BoxCollider>())
        box->SetEnabled(false);
    else
        touched.SetEnabled(false);
}

}  // namespace cs
