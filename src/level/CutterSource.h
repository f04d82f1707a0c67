// What the cover cutter's drag tool reads from the pattern cut scene's controller: the visible
// cutter whose collider goes off while the dragged cutter flies back. The controller lives
// above this folder, so the tool finds it through this small interface.
#pragma once

namespace cs {

class Engine;
class SceneObject;

class CutterSource {
public:
    virtual ~CutterSource() = default;
    // The visible cutter, or null when the scene has none.
    virtual SceneObject* ActualCutter() const = 0;
};

// The first active behaviour of the engine's objects that is a CutterSource, or null.
CutterSource* FindCutterSource(const Engine& engine);

}  // namespace cs
