/*
 * Answers what the canvas groups around an element do to it by walking from the element itself up
 * to the scene root, looking at each enabled group on the way.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/SceneObject.h"

namespace cs {

float GroupAlpha(const SceneObject& o) {
    float a = 1;
    // Nested groups multiply: 0.5 below 0.5 gives 0.25, and no group at all gives 1.
    for (const SceneObject* p = &o; p; p = p->Parent())
        for (auto* g : p->GetAll<CanvasGroup>())
            if (g->Enabled()) a *= g->alpha;
    return a;
}

bool GroupsInteractable(const SceneObject& o) {
    for (const SceneObject* p = &o; p; p = p->Parent())
        for (auto* g : p->GetAll<CanvasGroup>())
            if (g->Enabled() && !g->interactable) return false;
    return true;
}

bool GroupsBlockRaycasts(const SceneObject& o) {
    for (const SceneObject* p = &o; p; p = p->Parent())
        for (auto* g : p->GetAll<CanvasGroup>())
            if (g->Enabled() && !g->blocksRaycasts) return false;
    return true;
}

}  // namespace cs
