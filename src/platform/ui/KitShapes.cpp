/*
 * Makes the images the kit is assembled from. Shapes and pictures both go through Piece, which
 * creates one element with one image and turns its raycast flag off. A rounded rectangle is an
 * empty holder with up to seven such pieces directly beneath it, which is what lets SetShapeColor
 * recolour it by walking the holder's children.
 */
#include "platform/ui/KitShapes.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/render/Assets.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"

namespace cs::Kit {

namespace {

// Corners are drawn at up to twice their design size (128 px): sharp up to 256 px radius.
constexpr float kCornerRaster = 2.0f;

// A null sprite is used for the plain rectangles of a shape; corners and pictures pass a loaded
// one.
UiImage& Piece(Engine& engine, SceneObject& parent, const std::string& name, Vec2 centre, Vec2 size,
               SpritePtr sprite, Color color) {
    UiElementDef d;
    d.name = name;
    d.anchoredPosition = centre;
    d.sizeDelta = size;
    SceneObject& o = CreateUiElement(engine, parent, d);
    auto& image = o.Add<UiImage>(std::move(sprite));
    image.raycastTarget = false;
    image.SetColor(color);
    return image;
}

}  // namespace

SpritePtr LoadUiSprite(Engine& engine, const std::string& path) {
    SpriteOptions o;
    o.pixelsPerUnit = kReferencePixelsPerUnit;
    o.space = DrawSpace::Canvas;
    return engine.System<Renderer>().GetAssets().LoadSprite(path, o);
}

SceneObject& MakeRoundedRect(Engine& engine, SceneObject& parent, const std::string& name,
                             Vec2 centre, Vec2 size, float radius, Color color) {
    UiElementDef d;
    d.name = name;
    d.anchoredPosition = centre;
    d.sizeDelta = size;
    SceneObject& shape = CreateUiElement(engine, parent, d);

    // The cap keeps opposite corners from overlapping: 100 by 40 with radius 60 gives 20. The
    // outer max stops a negative radius or side from producing a negative r.
    const float r = std::max(0.0f, std::min({radius, size.x / 2, size.y / 2}));
    const float midW = size.x - 2 * r, midH = size.y - 2 * r;
    // The middle takes the full height between the corner columns. For 420 by 150 with radius 60
    // it is 300 by 150, the side strips are 60 by 30 and the corners 60 by 60. A circle has no
    // middle or sides, only its four corners.
    if (midW > 0) Piece(engine, shape, "Middle", {0, 0}, {midW, size.y}, nullptr, color);
    if (midH > 0 && r > 0) {
        // Half the width less half the radius is the centre of the outer column: 210 - 30 = 180 in
        // that example.
        float x = size.x / 2 - r / 2;
        Piece(engine, shape, "Left", {-x, 0}, {r, midH}, nullptr, color);
        Piece(engine, shape, "Right", {x, 0}, {r, midH}, nullptr, color);
    }
    if (r > 0) {
        SpriteOptions o;
        o.pixelsPerUnit = kReferencePixelsPerUnit;
        o.space = DrawSpace::Canvas;
        o.rasterScale = kCornerRaster;
        Assets& assets = engine.System<Renderer>().GetAssets();
        float x = size.x / 2 - r / 2, y = size.y / 2 - r / 2;
        struct Corner {
            const char* file;
            Vec2 at;
        };
        const Corner corners[] = {
            {"tl", {-x, y}}, {"tr", {x, y}}, {"bl", {-x, -y}}, {"br", {x, -y}}};
        for (const Corner& c : corners) {
            std::string file = std::string("ui/corner_") + c.file + ".svg";
            Piece(engine, shape, std::string("Corner_") + c.file, c.at, {r, r},
                  assets.LoadSprite(file, o), color);
        }
    }
    return shape;
}

void SetShapeColor(SceneObject& shape, Color color) {
    // Only direct children are visited. A picture placed straight on a shape, as MakeLevelButton
    // does with its video icon, would be recoloured as well.
    for (Transform* t : shape.GetTransform().Children())
        if (auto* image = t->Object().Get<UiImage>()) image->SetColor(color);
}

UiImage& MakePicture(Engine& engine, SceneObject& parent, const std::string& name,
                     const std::string& path, Vec2 centre, Vec2 size, Color tint) {
    return Piece(engine, parent, name, centre, size, LoadUiSprite(engine, path), tint);
}

}  // namespace cs::Kit
