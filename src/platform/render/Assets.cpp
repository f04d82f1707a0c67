/*
 * Turns asset paths and font names into sprites, opened fonts, text textures and raw pixels. A
 * sprite request resolves its path, settles the raster scale, looks in the sprite cache and only
 * then reads the file, falling back to a checkered sprite when that fails. Text goes from a font
 * name to a file, to a font opened at one pixel size, to a white image uploaded as a texture. The
 * sprite and font caches belong to one Assets object and last as long as it does, while the root
 * folder and the font paths already found are shared by the whole process.
 */
#include "platform/render/Assets.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/core/Camera.h"
#include "platform/render/Renderer.h"

#ifndef CS_ASSET_DIR
#define CS_ASSET_DIR "assets"
#endif

namespace cs {
namespace {

// LoadSprite clamps the scale to this range, so an SVG 540 design pixels wide is rasterised
// between 8 and 2160 pixels wide.
constexpr float kMinRasterScale = 1.0f / 64;  // texture pixels per design pixel
constexpr float kMaxRasterScale = 4.0f;
constexpr float kPlaceholderSize = 100.0f;  // design pixels

// Empty means not set, and Root() then falls back to the environment variable or the built-in
// folder.
std::string g_root;

// Binary mode keeps picture data byte for byte. ok tells only whether the file opened: an empty
// file gives an empty string with ok true.
std::string ReadFile(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    if (!ok) return {};
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool EndsWithNoCase(const std::string& s, const std::string& suffix) {
    if (s.size() < suffix.size()) return false;
    // tolower needs a value in the unsigned char range, so bytes above 127 are cast before the
    // call, here and in Lower.
    for (size_t i = 0; i < suffix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - suffix.size() + i])) !=
            std::tolower(static_cast<unsigned char>(suffix[i])))
            return false;
    return true;
}

std::string Lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Copies any SDL surface into straight-alpha RGBA, top row first.
bool SurfaceToImage(SDL_Surface* surface, Image& out) {
    // The conversion makes a new surface, freed below; the one passed in still belongs to the
    // caller.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Rows are copied one at a time because a surface's pitch may be larger than width * 4, while
    // Image packs its rows without gaps.
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
            static_cast<size_t>(rgba->w) * 4, out.Pixel(0, y));
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

// A number at the start of an SVG length ("540", "540px", "12.5"); percentages are refused.
bool ParseLength(const std::string& v, float& out) {
    char* end = nullptr;
    // strtof stops at the first character that is not part of the number: "540px" gives 540 and
    // leaves "px", which is accepted, while "100%" leaves "%" and is refused. A missing attribute
    // arrives as empty text, from which nothing is parsed, and gives false.
    out = std::strtof(v.c_str(), &end);
    if (end == v.c_str() || out <= 0) return false;
    return std::string(end).find('%') == std::string::npos;
}

// Finds the quoted value of an attribute inside one tag, or returns empty text. A match counts
// only after white space (or at the very start) and before an equals sign, so a search for "width"
// passes over "stroke-width".
std::string Attribute(const std::string& tag, const std::string& name) {
    size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string::npos) {
        bool boundary = pos == 0 || std::isspace(static_cast<unsigned char>(tag[pos - 1]));
        size_t eq = tag.find_first_not_of(" \t\r\n", pos + name.size());
        if (boundary && eq != std::string::npos && tag[eq] == '=') {
            size_t q = tag.find_first_of("\"'", eq);
            if (q == std::string::npos) return {};
            // The closing quote must be of the same kind as the opening one, so the value may
            // contain the other kind.
            size_t e = tag.find(tag[q], q + 1);
            if (e == std::string::npos) return {};
            return tag.substr(q + 1, e - q - 1);
        }
        pos += name.size();
    }
    return {};
}

}  // namespace

// Fonts must be closed before TTF_Quit. Null entries are files that could not be opened, kept by
// Font() as known failures.
Assets::~Assets() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    fonts_.clear();
    if (ttfStarted_) TTF_Quit();
}

// SetRoot wins over the environment variable, which wins over the compiled-in folder. The choice
// is made anew at each call, so a later SetRoot affects the paths resolved after it.
std::string Assets::Root() {
    if (!g_root.empty()) return g_root;
    if (const char* env = std::getenv("CASESTUDIO_ASSETS"); env && *env) return env;
    return CS_ASSET_DIR;
}

void Assets::SetRoot(const std::string& dir) {
    g_root = dir;
}

std::string Assets::Resolve(const std::string& path) {
    // An empty path stays empty instead of turning into the root folder itself.
    if (path.empty() || path[0] == '/') return path;
    return Root() + "/" + path;
}

bool Assets::SvgDesignSize(const std::string& svg, Vec2& size) {
    size_t start = svg.find("<svg");
    if (start == std::string::npos) return false;
    size_t end = svg.find('>', start);
    if (end == std::string::npos) return false;
    // Only the opening tag is searched, so the width or height of a shape inside the drawing
    // cannot be mistaken for the picture's size.
    std::string tag = svg.substr(start, end - start);
    float w = 0, h = 0;
    // Both lengths must be usable. With width="100%" or only one of the two present, the size
    // comes from the viewBox instead.
    if (ParseLength(Attribute(tag, "width"), w) && ParseLength(Attribute(tag, "height"), h)) {
        size = {w, h};
        return true;
    }
    std::string vb = Attribute(tag, "viewBox");
    // A viewBox may separate its numbers with commas or spaces. "0,0,540,960" becomes "0 0 540
    // 960" and gives 540 x 960; the first two numbers, the origin, are read but not used.
    for (auto& c : vb)
        if (c == ',') c = ' ';
    std::istringstream in(vb);
    float x = 0, y = 0;
    if (in >> x >> y >> w >> h && w > 0 && h > 0) {
        size = {w, h};
        return true;
    }
    return false;
}

bool Assets::LoadImage(const std::string& path, float scale, Image& out, Vec2* designSize) {
    std::string full = Resolve(path);
    bool ok = false;
    std::string bytes = ReadFile(full, ok);
    if (!ok) {
        Log::Error(Str("asset '", full, "': cannot open the file"));
        return false;
    }
    // The stream reads straight from bytes without copying, so bytes has to outlive it; each path
    // below closes rw before returning.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface = nullptr;
    Vec2 design;
    if (EndsWithNoCase(full, ".svg")) {
        if (!SvgDesignSize(bytes, design)) {
            SDL_RWclose(rw);
            Log::Error(Str("asset '", full, "': not an SVG with a width/height or viewBox"));
            return false;
        }
        // Rounding could reach zero: 20 design pixels at scale 1/64 are 0.31, which rounds to 0.
        // At least one pixel is kept in each direction.
        int w = std::max(1, static_cast<int>(std::lround(design.x * scale)));
        int h = std::max(1, static_cast<int>(std::lround(design.y * scale)));
        surface = IMG_LoadSizedSVG_RW(rw, w, h);
    } else {
        // The 0 leaves rw open, because the SDL_RWclose below closes it for both branches. The
        // scale is not applied here: such a picture keeps its own pixels, and they are its design
        // size.
        surface = IMG_Load_RW(rw, 0);
        if (surface) design = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
    }
    SDL_RWclose(rw);
    if (!surface) {
        Log::Error(Str("asset '", full, "': unreadable picture (", IMG_GetError(), ")"));
        return false;
    }
    bool converted = SurfaceToImage(surface, out);
    SDL_FreeSurface(surface);
    if (!converted) {
        Log::Error(Str("asset '", full, "': cannot convert its pixels (", SDL_GetError(), ")"));
        return false;
    }
    if (designSize) *designSize = design;
    return true;
}

// Without a GPU the pixels are never shown, and rasterising the art was most of a headless
// run's start: an SVG is read for its design size only and stands for one white texel. The
// errors are those LoadImage gives.
bool Assets::SvgSizeOnly(const std::string& path, Image& out, Vec2& design) {
    const std::string full = Resolve(path);
    bool ok = false;
    const std::string text = ReadFile(full, ok);
    if (!ok) {
        Log::Error(Str("asset '", full, "': cannot open the file"));
        return false;
    }
    if (!SvgDesignSize(text, design)) {
        Log::Error(Str("asset '", full, "': not an SVG with a width/height or viewBox"));
        return false;
    }
    // The sprite's size is taken from design and not from this texel, so layout is the same as
    // with a GPU.
    out.width = out.height = 1;
    out.rgba.assign(4, 255);
    return true;
}

SpritePtr Assets::Placeholder(const std::string& path, const SpriteOptions& o) {
    constexpr int kChecks = 8;  // texels per side
    Image img;
    img.width = img.height = kChecks;
    img.rgba.resize(kChecks * kChecks * 4);
    for (int y = 0; y < kChecks; ++y)
        for (int x = 0; x < kChecks; ++x) {
            uint8_t* p = img.Pixel(x, y);
            // Squares with an even x + y are magenta, the others white; the two differ only in the
            // green byte.
            bool magenta = ((x + y) & 1) == 0;
            p[0] = 255;
            p[1] = magenta ? 0 : 255;
            p[2] = 255;
            p[3] = 255;
        }
    auto s = std::make_shared<Sprite>();
    s->name = path;
    // Smoothing is off so that the 8 x 8 texels, each stretched to 12.5 design pixels, keep hard
    // edges.
    s->texture = renderer_.CreateTexture(img, false);
    s->pixelSize = {kPlaceholderSize, kPlaceholderSize};
    s->pivot = o.pivot;
    s->pixelsPerUnit = o.pixelsPerUnit > 0 ? o.pixelsPerUnit : kDefaultPixelsPerUnit;
    s->placeholder = true;
    return s;
}

// Returns the shared sprite for this path and these options, creating it at the first request. The
// result is not null even when loading fails.
SpritePtr Assets::LoadSprite(const std::string& path, const SpriteOptions& o) {
    float ppu = o.pixelsPerUnit > 0 ? o.pixelsPerUnit : kDefaultPixelsPerUnit;
    float scale = o.rasterScale;
    if (scale <= 0) {
        const Camera& cam = Camera::Main();
        // For World, pixels per world unit divided by design pixels per world unit: a view 1920
        // pixels high with a half height of 5 gives 1920 / 10 = 192, and with ppu 192 the scale is
        // 1. For Canvas, it is the view height over the reference height.
        scale = o.space == DrawSpace::World ? cam.ViewHeight() / (2 * cam.HalfHeight()) / ppu
                                            : cam.ViewHeight() / Camera::kReferenceHeight;
    }
    // Clamping comes before the key is built, so all scales beyond a limit share one cache entry.
    scale = std::clamp(scale, kMinRasterScale, kMaxRasterScale);
    bool isSvg = EndsWithNoCase(path, ".svg");
    // The scale is part of the key only for an SVG, because other pictures load the same at any
    // scale. An SVG asked for at a new scale gets a further entry; sprites already handed out keep
    // their texture.
    std::string key = Str(Resolve(path), '|', ppu, '|', o.pivot.x, ',', o.pivot.y, '|',
                          isSvg ? scale : 1.0f, '|', o.smooth);
    if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;

    Image img;
    Vec2 design;
    const bool loaded = isSvg && !renderer_.HasGpu() ? SvgSizeOnly(path, img, design)
                                                     : LoadImage(path, scale, img, &design);
    SpritePtr s;
    if (!loaded) {
        s = Placeholder(path, o);
    } else {
        auto made = std::make_shared<Sprite>();
        made->name = path;
        made->texture = renderer_.CreateTexture(img, o.smooth);
        made->pixelSize = design;
        made->pivot = o.pivot;
        made->pixelsPerUnit = ppu;
        s = std::move(made);
    }
    // A placeholder is cached as well, so a missing file is read and reported once per key and not
    // at every request.
    sprites_[key] = s;
    return s;
}

// ---------------------------------------------------------------- fonts

std::string Assets::FindFont(const std::string& name) {
    // Remembers successful searches only, by name, so the folders are not walked again for each
    // text. A missing font is searched for and reported at each request.
    static std::map<std::string, std::string> found;
    if (auto it = found.find(name); it != found.end()) return it->second;
    namespace fs = std::filesystem;
    std::vector<std::string> dirs = {Root() + "/fonts", "/usr/share/fonts",
                                     "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME"); home && *home) {
        dirs.push_back(std::string(home) + "/.local/share/fonts");
        dirs.push_back(std::string(home) + "/.fonts");
    }
    const std::string want[] = {Lower(name) + ".ttf", Lower(name) + "-regular.ttf",
                                Lower(name) + ".otf"};
    // The file name outranks the folder: name.ttf in a system folder is taken before
    // name-regular.ttf in the asset folder. For the same file name, the asset folder comes first.
    for (const auto& want1 : want)
        for (const auto& d : dirs) {
            std::error_code ec;
            if (!fs::is_directory(d, ec)) continue;
            // The error_code forms are used so that an unreadable folder ends its own walk without
            // an exception and the search goes on with the next one.
            for (auto it = fs::recursive_directory_iterator(
                     d, fs::directory_options::skip_permission_denied, ec);
                 !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
                if (!it->is_regular_file(ec)) continue;
                if (Lower(it->path().filename().string()) == want1) {
                    found[name] = it->path().string();
                    return found[name];
                }
            }
        }
    Log::Error(Str("font '", name, "': no file ", name, ".ttf in ", Root(),
                   "/fonts or the system font folders"));
    return {};
}

TTF_Font* Assets::Font(const std::string& name, int pixelSize) {
    std::string path = FindFont(name);
    if (path.empty()) return nullptr;
    pixelSize = std::max(pixelSize, 1);
    // The key uses the file found and not the name asked for, so two names that lead to the same
    // file share one opened font per size.
    std::string key = Str(path, '|', pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    // The font library starts with the first font needed. A failed start is not cached, so the
    // next request tries again.
    if (!ttfStarted_) {
        if (TTF_Init() != 0) {
            Log::Error(
                Str("font '", path, "': the font library did not start (", TTF_GetError(), ")"));
            return nullptr;
        }
        ttfStarted_ = true;
    }
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
    if (!f) Log::Error(Str("font '", path, "': unreadable (", TTF_GetError(), ")"));
    // A null is stored too, so an unreadable file is tried and logged once per size.
    fonts_[key] = f;
    return f;
}

Vec2 Assets::MeasureText(const std::string& font, int pixelSize, const std::string& utf8) {
    TTF_Font* f = Font(font, pixelSize);
    if (!f) return {};
    int w = 0, h = 0;
    // This measures the text without wrapping, so it does not predict the size of a RenderText
    // call that wraps.
    if (TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) return {};
    return {static_cast<float>(w), static_cast<float>(h)};
}

TextImage Assets::RenderText(const std::string& font, int pixelSize, const std::string& utf8,
                             int wrapWidth) {
    TextImage out;
    TTF_Font* f = Font(font, pixelSize);
    Image img;
    if (f && !utf8.empty()) {
        SDL_Color white{255, 255, 255, 255};
        SDL_Surface* s = wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(
                                             f, utf8.c_str(), white, static_cast<Uint32>(wrapWidth))
                                       : TTF_RenderUTF8_Blended(f, utf8.c_str(), white);
        if (s) {
            SurfaceToImage(s, img);
            SDL_FreeSurface(s);
        }
    }
    // A missing font, empty text and a failed rendering all end here with width 0. One transparent
    // texel stands for them, so the caller gets a texture of 1 x 1 to draw.
    if (img.width == 0) {
        img.width = img.height = 1;
        img.rgba.assign(4, 0);
    }
    out.texture = renderer_.CreateTexture(img, true);
    out.width = img.width;
    out.height = img.height;
    return out;
}

// ---------------------------------------------------------------- PNG

bool SavePng(const Image& image, const std::string& path) {
    // The surface below reads width * height * 4 bytes straight from the image, so a shorter
    // buffer has to be refused first.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) {
        Log::Error(Str("png '", path, "': empty picture, nothing written"));
        return false;
    }
    // The surface borrows the image's pixels and SDL_FreeSurface leaves them alone. The cast only
    // satisfies the SDL signature, as saving just reads them.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()),
                                                        image.width, image.height, 32,
                                                        image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::Error(Str("png '", path, "': ", SDL_GetError()));
        return false;
    }
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        Log::Error(Str("png '", path, "': cannot write (", IMG_GetError(), ")"));
        return false;
    }
    return true;
}

bool LoadPng(const std::string& path, Image& out) {
    // The path is used as given, relative to the working directory and not to the asset folder;
    // SavePng does the same.
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        Log::Error(Str("png '", path, "': cannot read (", IMG_GetError(), ")"));
        return false;
    }
    bool ok = SurfaceToImage(s, out);
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace cs
