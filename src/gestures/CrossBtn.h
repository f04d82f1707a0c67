// CrossBtn: the cross on a placed free-style sticker. A press on it removes the sticker
// (`StickerCase`) with a tap sound, and the count of placed stickers goes down by one.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

class SceneObject;

class CrossBtn : public Behaviour {
public:
    Handle<SceneObject> StickerCase;  // the placed sticker the cross belongs to

    void RequireFields(RequiredFields& fields) const override;
    void OnPressBegan() override;
};

}  // namespace cs
