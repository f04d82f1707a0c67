// The interface system: keeps the enabled canvases in draw order, puts screen canvases on
// the main camera, draws every canvas through the renderer (over the world), answers the
// input's hit test for interface elements above the world's, and tells the input where an
// element is on screen (for the scenario driver's taps).
//
// Hit test: the topmost graphic under the point (drawn last wins: canvas sort order, then
// hierarchy order) that is a raycast target on an active object, inside the viewports of
// the scroll views above it, with no canvas group above it that lets rays through. The
// press goes to the nearest enabled button or scroll view on that object or above it in
// the same canvas, else to the graphic's own object.
//
// InstallUi adds the system and links it to the renderer and the input, which the boot step
// installs first (both are always there: the renderer may be the null one). Canvases are
// listed while enabled (plain pointers, walked every frame); a canvas is always disabled,
// and so leaves the list, before it is destroyed.
#pragma once

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/render/Drawable.h"
#include "platform/render/Rect.h"
#include "platform/render/Renderer.h"

namespace cs {

class Canvas;
class Graphic;
class SceneObject;

// What a graphic needs to draw itself.
struct UiDrawContext {
    Renderer* renderer = nullptr;
    Affine2 toCanvas;  // the graphic's local space to canvas units
    float alpha = 1;   // canvas groups above
    Color tint{};      // button state tint
    bool clipped = false;
    Rect clip{};            // canvas units
    float rasterScale = 1;  // screen pixels per canvas unit
    const void* owner = nullptr;
};

class UiSystem : public EngineSystem, public Drawable {
public:
    static constexpr int kHitPriority = 1000;  // world hit testers sit below

    explicit UiSystem(Engine& engine) : engine_(engine) {}

    // ---- canvases ----
    void Register(Canvas* c);
    void Unregister(Canvas* c);
    void SortCanvases();
    const std::vector<Canvas*>& Canvases() const { return canvases_; }

    // ---- hits ----
    // The graphic a press at this screen point lands on (null: none).
    Graphic* RaycastGraphic(Vec2 screen) const;
    // The object that takes the press (see above); null lets the world have it.
    SceneObject* HitTest(Vec2 screen) const;
    // The pointer's screen position (from the input).
    Vec2 PointerScreen() const;
    // The pointer was cancelled by the system this frame (no click on release).
    bool PointerCancelled() const;

    // ---- linking ----
    void Link();  // to the renderer and the input, once (InstallUi does it)
    void Step(FrameStage stage, float dt) override;
    void Draw(Renderer& renderer) override;
    // The graphics of all canvases in draw order (for tests and tools).
    std::vector<Graphic*> DrawOrder() const;

    // The engine's interface system; never null (the boot step installs it, its absence
    // asserts).
    static UiSystem* Of(Engine& engine) { return &engine.System<UiSystem>(); }

private:
    void SyncCanvases();

    Engine& engine_;
    std::vector<Canvas*> canvases_;
    int nextRegistration_ = 1;
    bool linked_ = false;
};

// Adds the UI system to the engine (Boot calls this).
void InstallUi(Engine& engine);

}  // namespace cs
