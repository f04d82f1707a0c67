/*
 * Destroys the sticker a pressed cross belongs to and lowers the shared static counter to match.
 */
#include "gestures/CrossBtn.h"

#include "gestures/Dragobj.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "state/SoundManager.h"

namespace cs {

void CrossBtn::RequireFields(RequiredFields& fields) const {
    fields.Need("StickerCase", StickerCase);
}

void CrossBtn::OnPressBegan() {
    SoundManager::PlayTabSoundIfAny();
    SceneObject* sticker = StickerCase.Get();
    if (!sticker) {
        Log::Error(Str("CrossBtn on '", Object().Name(), "': StickerCase is not set or gone"));
        // Leaving here keeps the counter unchanged when there was nothing to remove.
        return;
    }
    Object().GetEngine().Destroy(sticker);
    --Dragobj::a;
}

}  // namespace cs
