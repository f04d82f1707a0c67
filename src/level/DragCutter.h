// DragCutter: the cover cutter the player drags to the start of the cut path. A press (while
// the input gate VideoPanals::touch is open) hides the hint, grabs the cutter 3 pixels below
// the finger and, in a panel, grows it to ScaleTo in 0.5 s (it stays grown); drags move it. A
// release, gate or not, switches off its own box collider and the visible cutter's, flies it
// back to its rest position in 0.8 s, and switches both on again on arrival. A drag that
// docks removes the behaviour: the flight home stops with it and no collider comes back on.
// Starting sends "cover_cutter_start"; being disabled or removed sends "cover_cutter_end".
// It may be added at run time (the end of a cut does) and then starts like a placed one.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/input/ToolDrag.h"
#include "platform/input/ToolEvents.h"
#include "platform/tween/Tween.h"

namespace cs {

class SceneObject;

class DragCutter : public Behaviour, public ToolEvents {
public:
    static constexpr const char* kTag = "DragCutter";  // the tag the dock looks for
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kReturnSeconds = 0.8f;

    // ---- set by the scene ----
    Handle<SceneObject> Indicator;  // optional hint, hidden at the press
    bool inpanal = false;           // grow to ScaleTo while pressed
    Vec3 ScaleTo{1, 1, 1};
    // The visible cutter; the scene's CutterSource (the pattern cut scene) replaces it.
    Handle<SceneObject> actualCutter;

    // ---- recorded when the behaviour starts ----
    Vec3 startposition{};  // local position: where the cutter rests

    Vec3 offset() const { return drag_.Offset(); }
    bool Returning() const { return home_.IsPlaying(); }

    void OnStarted() override;
    void OnPressBegan() override;
    void OnPressDragged() override;
    void OnPressReleased() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void SetColliders(bool on);

    ToolDrag drag_;
    Tween home_;
    bool held_ = false;  // a press the gate let through, until its release
};

}  // namespace cs
