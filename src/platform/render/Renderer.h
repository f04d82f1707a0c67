// The renderer system: every picture on screen goes through it as a textured quad, a textured
// mesh or a mask shape, submitted each frame and drawn in one sorted, batched pass. It copies
// what is submitted; a caller must not add or remove drawables from inside Drawable::Draw.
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
//    add or remove drawables. A drawable that draws only when changed is not asked at all in a
//    frame nothing marked it in: it keeps what it submitted.
//  - What a frame costs follows what changed: submissions are kept from frame to frame, and a
//    drawing that comes back the same (or whose drawable calls KeepLast, or is not asked) keeps
//    its vertices and its place in the draw order. The order is found again only when a drawing
//    comes, goes or changes its sorting; vertices are emitted only for drawings that changed, and
//    only when a device draws them or someone asks for them (the null device never does).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/render/CommandList.h"
#include "platform/render/DrawParams.h"
#include "platform/render/DrawRecord.h"
#include "platform/render/Drawable.h"
#include "platform/render/Image.h"
#include "platform/render/ImageEffect.h"
#include "platform/render/MaskParams.h"
#include "platform/render/Material.h"
#include "platform/render/MeshVertex.h"
#include "platform/render/Rect.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"

namespace cs {

class Assets;
class Camera;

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
    // Drawables are asked to submit at the start of a Render stage, in the order added: every
    // frame, or (Drawable::DrawOnlyWhenChanged) only after they were marked changed.
    // A drawable added here is taken off the renderer it was on.
    void AddDrawable(Drawable* d);
    void RemoveDrawable(Drawable* d);  // constant time; a drawable not added is ignored
    bool HasDrawable(const Drawable* d) const;
    // Inside Drawable::Draw, before submitting anything: keep everything this drawable
    // submitted in its last Draw, as it was. False (and nothing kept) when there is nothing to
    // keep because the drawable was added since: then it must submit. The textures and
    // materials of what it keeps must still be alive.
    bool KeepLast() {
        CS_ASSERT(drawing_, "KeepLast is called from Drawable::Draw");
        CS_ASSERT(drawCursor_ == 0, "KeepLast is called before submitting anything");
        if (!drawing_->rendererDrawn_) return false;
        drawCursor_ = static_cast<uint32_t>(drawing_->rendererItems_.size());
        return true;
    }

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
    // The last drawn frame, in draw order: masks first, then quads and meshes. Made when asked.
    const std::vector<DrawRecord>& LastFrame() const;
    // Draw calls the last frame took (batches of one texture, material, mask and clip).
    int LastFrameBatches() const;
    // What the last frame changed of what the renderer keeps.
    struct FrameChanges {
        // Owners of the drawings that came or changed (moved, recoloured, another picture,
        // sorting, mask...), once each, in the order they were submitted.
        std::vector<const void*> changed;
        int dropped = 0;         // drawings gone since the frame before
        bool reordered = false;  // the draw order is to be found again
        // Vertices written since the frame began: for the device, or for BuiltFrameData (the
        // null device writes none unless asked).
        int emitted = 0;
        // Drawables that draw only when changed whose Draw ran (those drawn every frame are not
        // counted): none in a frame nothing was marked in.
        int asked = 0;
    };
    const FrameChanges& LastFrameChanges() const { return changes_; }
    // The last frame as a device gets it (vertices, draw-order indices, batches); made when
    // asked on the null device.
    const FrameData& BuiltFrameData() const;

    // Split of RenderFrame for benchmarks: BuildFrame does the CPU work (collect what changed;
    // for a GPU also the order, batches and vertices that changed), DrawBuiltFrame hands it to
    // the device.
    void BuildFrame(RenderTarget* target);
    void DrawBuiltFrame(RenderTarget* target);

    struct Frame;  // internal: submitted items, vertices, batches

private:
    void DrawOnDevice(RenderTarget* target);
    void RunLists(CameraEvent event, RenderTargetPtr& current);
    void TargetSize(RenderTarget* target, int& w, int& h) const;

    std::shared_ptr<RenderDevice> device_;
    std::unique_ptr<Assets> assets_;
    uint32_t NextItem();
    void FinishDrawing(Drawable& d);

    std::unique_ptr<Frame> frame_;
    friend class Drawable;
    void AskDrawables();
    void AskToDraw(Drawable& d);
    void Ask(Drawable& d);

    std::vector<Drawable*> drawables_;  // null: a hole left by RemoveDrawable
    size_t drawableHoles_ = 0;
    // The drawables to ask in the next frame (null: taken away since), and those being asked.
    std::vector<Drawable*> toAsk_, asking_;
    uint32_t nextNumber_ = 1;      // drawables' numbers; 0 is for submissions outside Draw
    Drawable* drawing_ = nullptr;  // whose Draw is running
    uint32_t drawCursor_ = 0;      // its submissions so far
    FrameChanges changes_;
    std::map<std::string, std::unique_ptr<Shader>> shaders_;
    std::vector<RenderTargetPtr> pool_;
    std::map<CameraEvent, std::vector<CommandListPtr>> lists_;
    std::vector<std::pair<int, ImageEffect>> effects_;
    int nextEffect_ = 1;
    TexturePtr white_;
    Color clearColor_{0.0f, 0.0f, 0.0f, 1.0f};
};

// A renderer with the null device (logic tests, servers).
std::unique_ptr<Renderer> MakeNullRenderer();
// A renderer on OpenGL ES 3 in a hidden SDL window (shown by the window loop). headless:
// use SDL's offscreen video driver unless SDL_VIDEODRIVER says otherwise. Falls back to the
// null device, with an error in the log, when no GL ES 3 context can be made.
std::unique_ptr<Renderer> MakeGlRenderer(bool headless, int width = 540, int height = 960);

}  // namespace cs
