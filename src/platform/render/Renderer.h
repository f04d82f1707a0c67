// The renderer: every picture on screen goes through it as a textured quad, a textured
// mesh or a mask shape, submitted each frame and drawn in one sorted, batched pass.
//
// Promises:
//  - Draw order is (space: World before Canvas, sorting layer, order in layer, depth far to
//    near, submission order). Submission order is stable, so interface elements submitted in
//    hierarchy order draw in that order.
//  - Masks are written into the stencil buffer before anything is drawn. A mask belongs to a
//    mask group (0..kMaskGroups-1); a drawing that is VisibleInsideMask / VisibleOutsideMask
//    tests the masks of its own group only (the union of every mask in that group), whatever
//    their sorting. Everything left in group 0 reproduces "one mask clips all its renderers".
//  - Submit* copy what they are given; pointers need not outlive the call. Texture and
//    Material pointers inside DrawParams must stay alive until the frame is drawn (the
//    Render stage of the same frame).
//  - Works the same with the GL ES 3 device and the null device; the null device draws
//    nothing but LastFrame() still lists what would have been drawn, in order.
//  - Drawable::Draw runs at the start of the Render stage and may submit anything; it must not
//    add or remove drawables.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"

namespace cs {

class RenderDevice;
class Assets;
class Camera;

constexpr float kDefaultPixelsPerUnit = 100.0f;  // sprite pixels per world unit
constexpr int kMaskGroups = 8;                   // one stencil bit each

// x, y of the bottom-left corner and the size, in whatever units the user says.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const Rect&) const = default;
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + w && p.y <= y + h; }
};

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };
// World: world units through the main camera. Canvas: reference pixels of the letterboxed
// view, (0,0) bottom left to (1080,1920) top right; always drawn over the world.
enum class DrawSpace { World = 0, Canvas = 1 };

// ---------------------------------------------------------------- pixels

// RGBA8, straight (not premultiplied) alpha, top row first.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    uint8_t* Pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* Pixel(int x, int y) const {
        return &rgba[(static_cast<size_t>(y) * width + x) * 4];
    }
};

// A GPU texture (or, on the null device, its size only). Shared; freed with its last user.
class Texture {
  public:
    Texture(std::weak_ptr<RenderDevice> device, uint32_t id, int w, int h)
        : device_(std::move(device)), id_(id), w_(w), h_(h) {}
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    uint32_t Id() const { return id_; }
    int Width() const { return w_; }
    int Height() const { return h_; }

  private:
    std::weak_ptr<RenderDevice> device_;
    uint32_t id_;
    int w_, h_;
};
using TexturePtr = std::shared_ptr<Texture>;

// A picture cut from a texture: its design size in pixels, pivot and pixels per unit give its
// size in the world. SVG sprites keep their design size whatever size they were rasterised at.
struct Sprite {
    std::string name;        // the file it came from, for messages
    TexturePtr texture;      // never null for loaded sprites (a placeholder when missing)
    Rect uv{0, 0, 1, 1};     // part of the texture, v up (0 = bottom row)
    Vec2 pixelSize{1, 1};    // design size, pixels
    Vec2 pivot{0.5f, 0.5f};  // 0..1 of the size, from the bottom left
    float pixelsPerUnit = kDefaultPixelsPerUnit;
    bool placeholder = false;  // stands in for an asset that failed to load

    Vec2 Size() const { return pixelSize / pixelsPerUnit; }  // world units
    // The sprite's rectangle in its object's local space, pivot at the origin.
    Rect Bounds() const {
        Vec2 s = Size();
        return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
    }
};
using SpritePtr = std::shared_ptr<Sprite>;

// ---------------------------------------------------------------- materials

// A shader known by name. Fragment sources are GLSL ES 3.00 bodies that see:
//   in vec2 vUv; in vec4 vColor; uniform sampler2D _MainTex; uniform vec4 _MainTex_TexelSize;
//   out vec4 fragColor;   (colours are premultiplied by alpha)
// plus a uniform per material property they declare (float, vec4 for colours, sampler2D).
struct Shader {
    std::string name;
    std::string fragment;  // without the #version line
};

// A shader with property values. Properties the shader does not declare are ignored.
class Material {
  public:
    explicit Material(const Shader* shader) : shader_(shader) {}
    const Shader* GetShader() const { return shader_; }
    void SetFloat(const std::string& name, float v) { floats_[name] = v; }
    void SetColor(const std::string& name, Color c) { colors_[name] = c; }
    void SetTexture(const std::string& name, TexturePtr t) { textures_[name] = std::move(t); }
    float GetFloat(const std::string& name, float fallback = 0) const;
    Color GetColor(const std::string& name, Color fallback = {}) const;
    TexturePtr GetTexture(const std::string& name) const;
    const std::map<std::string, float>& Floats() const { return floats_; }
    const std::map<std::string, Color>& Colors() const { return colors_; }
    const std::map<std::string, TexturePtr>& Textures() const { return textures_; }

  private:
    const Shader* shader_;
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, TexturePtr> textures_;
};
using MaterialPtr = std::shared_ptr<Material>;

// ---------------------------------------------------------------- render targets

// An off-screen picture with its colour texture (premultiplied alpha).
class RenderTarget {
  public:
    RenderTarget(std::weak_ptr<RenderDevice> device, uint32_t id, TexturePtr color, bool stencil,
                 bool bilinear)
        : device_(std::move(device)),
          id_(id),
          color_(std::move(color)),
          stencil_(stencil),
          bilinear_(bilinear) {}
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    uint32_t Id() const { return id_; }
    int Width() const { return color_->Width(); }
    int Height() const { return color_->Height(); }
    bool HasStencil() const { return stencil_; }
    bool Bilinear() const { return bilinear_; }
    const TexturePtr& Color() const { return color_; }

  private:
    std::weak_ptr<RenderDevice> device_;
    uint32_t id_;
    TexturePtr color_;
    bool stencil_, bilinear_;
};
using RenderTargetPtr = std::shared_ptr<RenderTarget>;

// ---------------------------------------------------------------- command lists

// Where a command list runs in a camera's frame.
enum class CameraEvent { BeforeImageEffects, AfterImageEffects, AfterEverything };

// A named list of blits between targets, run by the camera at its stage each frame.
// Targets are named; two names are built in.
class CommandList {
  public:
    static constexpr const char* kCurrentActive = "$CurrentActive";  // the camera's picture so far
    static constexpr const char* kCameraTarget = "$CameraTarget";    // where the stage leaves it

    struct Command {
        enum Kind { GetTemporary, Blit, ReleaseTemporary } kind = Blit;
        std::string target;           // GetTemporary / ReleaseTemporary: the name
        std::string source, dest;     // Blit
        int width = -1, height = -1;  // GetTemporary; -1 = the camera's pixel size
        bool bilinear = true;
        MaterialPtr material;  // Blit; null = plain copy
    };

    explicit CommandList(std::string name = {}) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    void GetTemporaryRT(const std::string& name, int width = -1, int height = -1,
                        bool bilinear = true);
    void Blit(const std::string& source, const std::string& dest, MaterialPtr material = nullptr);
    void ReleaseTemporaryRT(const std::string& name);
    void Clear() { commands_.clear(); }
    const std::vector<Command>& Commands() const { return commands_; }

  private:
    std::string name_;
    std::vector<Command> commands_;
};
using CommandListPtr = std::shared_ptr<CommandList>;

// A post-processing step of the camera's picture: read `source`, write all of `dest`.
using ImageEffect = std::function<void(RenderTarget& source, RenderTarget& dest)>;

// ---------------------------------------------------------------- submission

// How one quad or mesh is drawn.
struct DrawParams {
    const Texture* texture = nullptr;    // null: plain white
    const Material* material = nullptr;  // null: "Sprites/Default"
    Color color{};                       // multiplies the texture (straight alpha)
    DrawSpace space = DrawSpace::World;
    int sortingLayer = 0;  // lower draws first
    int sortingOrder = 0;  // order in layer, lower draws first
    float depth = 0;       // world z; larger (farther from the camera) draws first
    MaskInteraction mask = MaskInteraction::None;
    int maskGroup = 0;
    bool clipped = false;  // draw only inside clipRect (axis aligned, in the space's units)
    Rect clipRect{};
    const void* owner = nullptr;  // the scene object, for LastFrame() and messages
};

struct MeshVertex {
    Vec2 position;  // local units
    Vec2 uv;        // v up
};

// A shape written into the stencil: texels with alpha above the cutoff belong to the mask.
struct MaskParams {
    const Texture* texture = nullptr;  // null: the whole rectangle
    Affine2 transform{};
    Rect local{-0.5f, -0.5f, 1, 1};
    Rect uv{0, 0, 1, 1};
    float alphaCutoff = 0.2f;
    DrawSpace space = DrawSpace::World;
    int maskGroup = 0;
    const void* owner = nullptr;
};

// What was drawn, in draw order (masks first), kept for tests and the null device.
struct DrawRecord {
    enum Kind { Quad, Mesh, Mask } kind = Quad;
    const void* owner = nullptr;
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    DrawSpace space = DrawSpace::World;
    int sortingLayer = 0, sortingOrder = 0;
    float depth = 0;
    MaskInteraction mask = MaskInteraction::None;
    int maskGroup = 0;
    Color color{};
    int vertexCount = 0;
};

// Anything that draws each frame (sprite renderers, interface elements, particle systems).
class Drawable {
  public:
    virtual ~Drawable() = default;
    virtual void Draw(class Renderer& renderer) = 0;
};

// ---------------------------------------------------------------- the renderer

class Renderer : public EngineSystem {
  public:
    // The device decides GL or null. Made by MakeGlRenderer / MakeNullRenderer.
    explicit Renderer(std::shared_ptr<RenderDevice> device);
    ~Renderer() override;

    // The engine's renderer (null when none is installed).
    static Renderer* Of(Engine& engine) { return engine.GetSystem<Renderer>(); }
    bool HasGpu() const;
    RenderDevice& Device() { return *device_; }
    Assets& GetAssets() { return *assets_; }

    // ---- textures ----
    // Straight-alpha RGBA8, top row first. smooth: bilinear filtering.
    TexturePtr CreateTexture(const Image& image, bool smooth = true);
    TexturePtr WhiteTexture();

    // ---- submission (any time before the Render stage; cleared after each frame) ----
    void SubmitQuad(const DrawParams& p, const Affine2& transform, Rect local,
                    Rect uv = {0, 0, 1, 1});
    void SubmitMesh(const DrawParams& p, const Affine2& transform,
                    std::span<const MeshVertex> vertices, std::span<const uint16_t> indices);
    void SubmitMask(const MaskParams& m);
    // Drawables are asked to submit at the start of every Render stage, in the order added.
    void AddDrawable(Drawable* d);
    void RemoveDrawable(Drawable* d);

    // ---- shaders and materials ----
    // Built in: "Sprites/Default", "Hidden/BlitCopy", "Custom/AlphaDilate".
    void RegisterShader(const std::string& name, const std::string& fragmentSource);
    // Null, with an error naming the shader, when there is no such shader.
    const Shader* FindShader(const std::string& name) const;
    // A material of the named shader (of "Sprites/Default" when the name is unknown).
    MaterialPtr CreateMaterial(const std::string& shaderName);

    // ---- render targets ----
    // A pooled target of that size; give it back with ReleaseTemporary (or just drop it).
    RenderTargetPtr GetTemporary(int width, int height, bool bilinear = true, bool stencil = false);
    void ReleaseTemporary(RenderTargetPtr target);
    // Copies all of `source` over all of `dest` through `material` (null: plain copy).
    void Blit(const Texture& source, RenderTarget& dest, const Material* material = nullptr);

    // ---- the camera's stages (the main camera; `camera` is kept for when there are more) ----
    void AddCommandList(Camera& camera, CameraEvent event, CommandListPtr list);
    void RemoveCommandList(Camera& camera, CameraEvent event, const CommandListPtr& list);
    const std::vector<CommandListPtr>& CommandLists(Camera& camera, CameraEvent event) const;
    int AddImageEffect(Camera& camera, ImageEffect effect);  // returns an id
    void RemoveImageEffect(int id);
    void SetClearColor(Color c) { clearColor_ = c; }
    Color ClearColor() const { return clearColor_; }

    // ---- frames ----
    void Step(FrameStage stage, float dt) override;
    // Collects, sorts and draws the submitted frame into `target` (null: the window).
    // The Render stage calls this; screenshots call it with their own target.
    void RenderFrame(RenderTarget* target = nullptr);
    // Reads a target back (top row first, straight alpha). False without a GPU.
    bool ReadPixels(RenderTarget& target, Image& out);
    // The last drawn frame, in draw order: masks first, then quads and meshes.
    const std::vector<DrawRecord>& LastFrame() const { return lastFrame_; }
    // Draw calls the last frame took (batches of one texture, material, mask and clip).
    int LastFrameBatches() const { return lastBatches_; }

    // Split of RenderFrame for benchmarks: BuildFrame does the CPU work (collect, sort,
    // vertices, batches), DrawBuiltFrame hands it to the device.
    void BuildFrame(RenderTarget* target);
    void DrawBuiltFrame(RenderTarget* target);

    struct Frame;  // internal: submitted items, vertices, batches

  private:
    void RunLists(CameraEvent event, RenderTargetPtr& current);
    void TargetSize(RenderTarget* target, int& w, int& h) const;

    std::shared_ptr<RenderDevice> device_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<Frame> frame_;
    std::vector<Drawable*> drawables_;  // null: a hole left by RemoveDrawable
    size_t drawableHoles_ = 0;
    std::map<std::string, std::unique_ptr<Shader>> shaders_;
    std::vector<RenderTargetPtr> pool_;
    std::map<CameraEvent, std::vector<CommandListPtr>> lists_;
    std::vector<std::pair<int, ImageEffect>> effects_;
    int nextEffect_ = 1;
    TexturePtr white_;
    Color clearColor_{0.0f, 0.0f, 0.0f, 1.0f};
    std::vector<DrawRecord> lastFrame_;
    int lastBatches_ = 0;
};

// A renderer with the null device (logic tests, servers).
std::unique_ptr<Renderer> MakeNullRenderer();
// A renderer on OpenGL ES 3 in a hidden SDL window (shown by the window loop). headless:
// use SDL's offscreen video driver unless SDL_VIDEODRIVER says otherwise. Falls back to the
// null device, with an error in the log, when no GL ES 3 context can be made.
std::unique_ptr<Renderer> MakeGlRenderer(bool headless, int width = 540, int height = 960);

}  // namespace cs
