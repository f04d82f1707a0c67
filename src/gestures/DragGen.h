// DragGen: a level tool the player drags that flies home when released. While the level
// controller permits moving (its LevelGate; no running level, no permission) the
// tool follows the finger, and each release tweens it back to where it started: by local
// position in a panel (`inpanal`, shrinking back unless an accessory is glued), else by world
// position. Removing the behaviour sends the tool home, fades its sprite to half and permits
// moving in the level again.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Listeners.h"
#include "platform/core/Math.h"
#include "platform/input/ToolDrag.h"
#include "platform/input/ToolEvents.h"

namespace cs {

class SceneObject;

class DragGen : public Behaviour, public ToolEvents {
public:
    static constexpr float kTweenTime = 0.5f;     // seconds, scale and the way home
    static constexpr float kFadeTime = 0.1f;      // seconds, at removal
    static constexpr float kRemovedAlpha = 0.5f;  // sprite alpha after removal

    // ---- set by the scene ----
    Handle<SceneObject> Indicator;  // optional hint, hidden at the press
    bool inpanal = false;           // the tool sits in an interface panel
    Vec3 ScaleTo{1, 1, 1};          // local scale while held, when inpanal
    Vec3 screenPoint{};             // only z is used: the depth of the drag

    // ---- recorded when the behaviour starts ----
    Vec3 startposition{};  // local position
    Vec3 StartScale{1, 1, 1};

    Vec3 offset() const { return drag_.Offset(); }

    void OnStarted() override;
    void OnPressBegan() override;
    void OnPressDragged() override;
    void OnPressReleased() override;
    void OnDestroyed() override;

private:
    ToolDrag drag_;
};

}  // namespace cs
