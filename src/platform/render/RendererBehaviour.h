// What every drawing behaviour shares (sprite renderers, meshes): colour, sorting, mask
// interaction and material. It is registered with the engine's renderer while it is enabled
// and draws from its object's world transform (z is its depth). A subclass overriding
// OnEnabled / OnDisabled must call these, or it stops drawing (or draws after it is gone).
//
// Its values are set through the setters, which mark it changed, as does any change of its
// transform (or one above it): the next frame shows the change. A subclass that draws only when
// changed (Drawable::DrawOnlyWhenChanged) marks itself in its own setters too.
#pragma once

#include <utility>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/core/TransformWatcher.h"
#include "platform/render/DrawParams.h"
#include "platform/render/Drawable.h"
#include "platform/render/MaskInteraction.h"
#include "platform/render/Material.h"

namespace cs {

class Texture;

// What every drawing behaviour shares: colour, sorting and mask interaction.
class RendererBehaviour : public Behaviour, public Drawable, private TransformWatcher {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color c);
    void SetAlpha(float a) { SetColor({color_.r, color_.g, color_.b, a}); }
    int SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer);
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);
    MaskInteraction GetMaskInteraction() const { return maskInteraction_; }
    void SetMaskInteraction(MaskInteraction m);
    int MaskGroup() const { return maskGroup_; }  // the masks this renderer is tested against
    void SetMaskGroup(int group);
    const MaterialPtr& GetMaterial() const { return material_; }  // null: the default shader
    void SetMaterial(MaterialPtr m);

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    // Inline: every sprite and mesh asks for it when it draws.
    DrawParams Params(const Texture* texture) const {
        DrawParams p;
        p.texture = texture;
        p.material = material_.get();
        p.color = color_;
        p.sortingLayer = sortingLayer_;
        p.sortingOrder = sortingOrder_;
        p.depth = GetTransform().Position().z;
        p.mask = maskInteraction_;
        p.maskGroup = maskGroup_;
        p.owner = &Object();
        return p;
    }

private:
    void TransformChanged() override { MarkChanged(); }

    Color color_{};
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
    MaskInteraction maskInteraction_ = MaskInteraction::None;
    int maskGroup_ = 0;
    MaterialPtr material_;
};

}  // namespace cs
