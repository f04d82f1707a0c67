/*
 * Polls the fill image each frame and acts only on an exact 1.0, so 0.99 switches nothing. Showing
 * comes before hiding, so an object in both lists ends up hidden.
 */
#include "menus/ProgressBar.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UiImage.h"

namespace cs {

void ProgressBar::RequireFields(RequiredFields& fields) const {
    fields.Need("fill", fill);
}

void ProgressBar::OnFrame() {
    UiImage* bar = missingFill_.Get(fill, *this);
    if (!bar || bar->FillAmount() != 1.0f) return;
    for (const auto& shown : enables)
        if (SceneObject* object = shown.Get()) object->SetActive(true);
    for (const auto& hidden : disables)
        if (SceneObject* object = hidden.Get()) object->SetActive(false);
}

}  // namespace cs
