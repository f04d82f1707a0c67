// The root of a tree of interface elements: where its elements are placed and in which order
// canvases draw. A screen canvas follows the main camera every frame, so a caller must not
// place one itself; a world canvas stays where the scene puts it.
//
// A screen canvas (the default) covers the letterboxed view of the main camera: its
// rect is the 1080 x 1920 reference screen, its pivot the screen centre, and the UI
// system places it on the camera every frame (world scale = world units per reference
// pixel), so world positions of interface elements are world units and local positions
// below the canvas are canvas units. A world canvas stays where the scene puts it.
// Canvases draw after the world, in ascending sort order (ties: the one enabled first
// draws first); within a canvas, parents before children, siblings in order.
// A Canvas on an object below another canvas is drawn as part of that canvas.
#pragma once

#include "platform/core/Behaviour.h"

namespace cs {

class SceneObject;

class Canvas final : public Behaviour {
public:
    enum class Mode { Screen, World };

    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order);
    Mode GetMode() const { return mode_; }
    void SetMode(Mode m) { mode_ = m; }
    // No canvas above this one.
    bool IsRoot() const;

    // Puts a screen canvas on the main camera now (the UI system does it each frame).
    void SyncToCamera();
    // World units per canvas unit of this canvas (the width of the screen in world
    // units is 1080 times this).
    float WorldPerCanvasUnit() const;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    int registration = 0;  // set by the UI system: the order canvases were enabled in

private:
    int sortOrder_ = 0;
    Mode mode_ = Mode::Screen;
};

// The canvas that `o` is drawn with (the root-most canvas above or on it).
Canvas* CanvasOf(const SceneObject& o);

}  // namespace cs
