// What every drawing behaviour shares (sprite renderers, meshes): colour, sorting, mask
// interaction and material. It is registered with the engine's renderer while it is enabled
// and draws from its object's world transform (z is its depth). A subclass overriding
// OnEnabled / OnDisabled must call these, or it stops drawing (or draws after it is gone).
//
// Fields are public: scenes and tweens set them directly, the next frame shows the change.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/render/DrawParams.h"
#include "platform/render/Drawable.h"
#include "platform/render/MaskInteraction.h"
#include "platform/render/Material.h"

namespace cs {

class Texture;

// What every drawing behaviour shares: colour, sorting and mask interaction.
class RendererBehaviour : public Behaviour, public Drawable {
public:
    Color color{};
    int sortingLayer = 0;
    int sortingOrder = 0;
    MaskInteraction maskInteraction = MaskInteraction::None;
    int maskGroup = 0;     // the masks this renderer is tested against
    MaterialPtr material;  // null: the default sprite shader

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    // Inline: every sprite and mesh asks for it each frame.
    DrawParams Params(const Texture* texture) const {
        DrawParams p;
        p.texture = texture;
        p.material = material.get();
        p.color = color;
        p.sortingLayer = sortingLayer;
        p.sortingOrder = sortingOrder;
        p.depth = GetTransform().Position().z;
        p.mask = maskInteraction;
        p.maskGroup = maskGroup;
        p.owner = &Object();
        return p;
    }
};

}  // namespace cs
