#include "level/GliterBehave.h"

#include "level/SpriteFade.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"

namespace cs {

void GliterBehave::RequireFields(RequiredFields& fields) const {
    fields.Need("Pic", Pic != nullptr);
}

void GliterBehave::OnTriggerStart(Collider& other) {
    SceneObject& cell = other.Object();
    if (!cell.CompareTag(kCellTag)) return;
    auto* renderer = cell.Get<SpriteRenderer>();
    if (!renderer) {
        Log::Error(Str("GliterBehave on '", Object().Name(), "': glitter cell '", cell.Name(),
                       "' has no sprite renderer"));
        return;
    }
    if (!Pic) {
        if (!toldNoPicture_)
            Log::Error(Str("GliterBehave on '", Object().Name(), "': Pic is not set"));
        toldNoPicture_ = true;
        return;
    }

    SpritePtr picture = Pic;
    Handle<SpriteRenderer> shown = renderer;
    if (cell.Name() == kShownName) {
        // Both fades start now on the same alpha; the later one wins, so the cell stays lit
        // and only its picture changes, when the first fade ends.
        FadeSprite(*renderer, 0, kFadeTime).OnComplete([shown, picture] {
            if (SpriteRenderer* r = shown.Get()) r->SetSprite(picture);
        });
        FadeSprite(*renderer, 1, kFadeTime);
        return;
    }
    renderer->SetSprite(picture);
    Handle<SceneObject> opened = &cell;
    FadeSprite(*renderer, 1, kFadeTime).OnComplete([opened] {
        if (SceneObject* c = opened.Get()) c->SetName(kShownName);
    });
}

}  // namespace cs
