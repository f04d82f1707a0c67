// The interface image: a sprite (or a plain rectangle of its colour without one) drawn in its
// RectTransform rect, whole or filled part way (FillMethod, see FillGeometry.h); the fill
// amount is kept in 0..1. It reads its sprite every frame, and sprites are shared: do not
// change a loaded sprite to change one image.
#pragma once

#include <utility>
#include <vector>

#include "platform/render/MeshVertex.h"
#include "platform/render/Sprite.h"
#include "platform/ui/FillGeometry.h"
#include "platform/ui/Graphic.h"

namespace cs {

struct UiDrawContext;

enum class ImageType { Simple, Filled };

class UiImage : public Graphic {
public:
    UiImage() = default;
    explicit UiImage(SpritePtr sprite) : sprite_(std::move(sprite)) {}

    // Null draws a plain rectangle of the colour.
    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr s) { sprite_ = std::move(s); }
    // The rect takes the sprite's design size in pixels (canvas units).
    void SetNativeSize();

    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // see FillGeometry.h
    bool fillClockwise = true;
    bool preserveAspect = false;

    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) { fillAmount_ = Clamp01(v); }

    // The triangles this image draws, in its local space (empty when nothing shows).
    std::vector<MeshVertex> Geometry();
    void Draw(UiDrawContext& ctx) override;

private:
    SpritePtr sprite_;
    float fillAmount_ = 1;
};

}  // namespace cs
