// collisionpath: the dock at the start of a cut path. When the dragged cutter (tagged
// "DragCutter") reaches it, free dragging ends and the cut begins: the panel moves out of the
// way, the cutter's DragCutter is removed and its box collider switched off, the guide
// (DragCumb) loses its DragGen and its sprite's alpha and starts down the path on its spline
// follower, the visible cutter (ActualComb) appears where the dragged cutter was one frame
// later and from then on trails the guide, and the swipe area, the gate, the infinity hint
// and the path's contacts show. A missing piece is logged and that step skipped.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace cs {

class SceneObject;

class collisionpath : public Behaviour {
public:
    static constexpr float kPanelY = -7;  // world y the panel moves to
    static constexpr float kPanelSeconds = 0.7f;

    // ---- set by the scene ----
    Handle<SceneObject> DragCumb;       // the guide on the spline follower
    Handle<SceneObject> ActualComb;     // the visible cutter, inactive until docking
    Handle<SceneObject> Hand;           // hint hand, hidden at docking
    Handle<SceneObject> DragingScreen;  // the swipe area, shown at docking
    Handle<SceneObject> CutPoint;       // shown at docking
    float timeToFollow = 10;            // per second: how fast ActualComb closes on the guide
    std::vector<Handle<SceneObject>> Collisions;  // the path's contacts, shown at docking
    Handle<SceneObject> Panal;                    // moved out of the way at docking
    Handle<SceneObject> infinitySymbol;           // shown at docking

    bool Docked() const { return docked_; }

    void RequireFields(RequiredFields& fields) const override;
    void OnFrame() override;
    void OnTriggerStart(Collider& other) override;

private:
    void Dock(SceneObject& cutter);
    // One frame on, the visible cutter appears where the dragged one is.
    Routine ShowTrailing(Handle<SceneObject> cutter);

    bool docked_ = false;
};

}  // namespace cs
