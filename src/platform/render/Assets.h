// Art and fonts: SVG and PNG sprites through SDL2_image (SVG rasterised at the size the
// screen needs), fonts found by name, text rendered to textures. Everything is loaded once
// and shared (sprites by path and options, fonts by file and size).
//
// Promise: a missing or unreadable asset never crashes. The error names the file; a sprite
// comes back as a visible placeholder (magenta and white checks) of 100 x 100 pixels, a font
// as null, text with a null font as an empty texture.
// Paths are relative to the asset folder (Assets::Root), absolute paths are taken as given.
#pragma once

#include <map>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/DrawSpace.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace cs {

class Renderer;

// Art is drawn for the 1080 x 1920 reference screen, 192 reference pixels per world unit:
// sprites loaded with this show at the size they were drawn.
constexpr float kReferencePixelsPerUnit = 192.0f;

struct SpriteOptions {
    float pixelsPerUnit = kDefaultPixelsPerUnit;
    Vec2 pivot{0.5f, 0.5f};
    // Texture pixels per design pixel. 0: what the screen needs now (from the main camera's
    // view height; World sprites by pixels per unit, Canvas sprites by reference pixels).
    float rasterScale = 0;
    DrawSpace space = DrawSpace::World;
    bool smooth = true;
};

struct TextImage {
    TexturePtr texture;  // white text on transparent; tint it with DrawParams::color
    int width = 0;       // pixels
    int height = 0;
};

class Assets {
public:
    explicit Assets(Renderer& renderer) : renderer_(renderer) {}
    ~Assets();

    // The asset folder: $CASESTUDIO_ASSETS, else the source tree's assets/.
    static std::string Root();
    static void SetRoot(const std::string& dir);
    static std::string Resolve(const std::string& path);

    SpritePtr LoadSprite(const std::string& path, const SpriteOptions& options = {});
    // Reads a PNG or SVG into pixels (SVG at `scale` times its design size). False and an
    // error naming the file when it cannot. designSize receives the SVG's own size (or the
    // PNG's pixel size).
    static bool LoadImage(const std::string& path, float scale, Image& out, Vec2* designSize);
    // The design size of an SVG from its width/height or viewBox; false when unreadable.
    static bool SvgDesignSize(const std::string& svgText, Vec2& size);

    // ---- fonts ----
    // "Comfortaa-Bold", "Quicksand", "DejaVuSans"...: the file of that name (or name-Regular)
    // in the asset fonts folder or the system font folders. Empty and an error when missing.
    static std::string FindFont(const std::string& name);
    TTF_Font* Font(const std::string& name, int pixelSize);
    // Size in pixels the text would take (0,0 when the font is missing).
    Vec2 MeasureText(const std::string& font, int pixelSize, const std::string& utf8);
    // wrapWidth > 0 wraps lines at that many pixels.
    TextImage RenderText(const std::string& font, int pixelSize, const std::string& utf8,
                         int wrapWidth = 0);

    size_t CachedSprites() const { return sprites_.size(); }

private:
    SpritePtr Placeholder(const std::string& path, const SpriteOptions& o);
    static bool SvgSizeOnly(const std::string& path, Image& out, Vec2& design);

    Renderer& renderer_;
    std::map<std::string, SpritePtr> sprites_;
    std::map<std::string, TTF_Font*> fonts_;
    bool ttfStarted_ = false;
};

// PNG files (through SDL2_image). Errors name the file.
bool SavePng(const Image& image, const std::string& path);
bool LoadPng(const std::string& path, Image& out);

}  // namespace cs
