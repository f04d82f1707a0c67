// Touch input: fingers with phases in screen pixels (origin bottom left), the pointer
// (the first touch), the back key, and the routing of press / drag / release hooks.
//
// Feeding: the window (mouse as finger 0, touch events) and the scenario driver call
// the Press/Move/Release functions at any time; the changes are applied at the next
// Input stage of the frame, so a press is seen by exactly one frame as "went down".
//
// Routing: at a press, hit testers are asked in order of priority (highest first; the
// interface canvas sits above the world) for the object under the first touch; that
// object's behaviours get OnPressBegan, then OnPressDragged on each frame the finger
// moves, and OnPressReleased when the finger lifts or is cancelled, even if it has left
// the object by then.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace cs {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // screen pixels
    Vec2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

class Input : public EngineSystem {
public:
    using HitTester = std::function<SceneObject*(Vec2 screen)>;

    // ---- feeding ----
    void PressFinger(int fingerId, Vec2 screen);
    void MoveFinger(int fingerId, Vec2 screen);
    void ReleaseFinger(int fingerId);
    void CancelFinger(int fingerId);
    void PressBack();

    // ---- reading (this frame) ----
    int TouchCount() const;
    Touch GetTouch(int index) const;
    bool PointerWentDown() const;  // the first touch began this frame
    bool PointerHeld() const;
    bool PointerWentUp() const;
    Vec2 PointerPosition() const;
    bool BackPressed() const;  // the back key went down this frame

    // With multi-touch off only the first finger is reported.
    void SetMultiTouch(bool on);
    bool MultiTouch() const;
    void SetPointerVisible(bool visible);
    bool PointerVisible() const;

    // ---- routing ----
    // Returns an id for RemoveHitTester. Higher priority is asked first.
    int AddHitTester(int priority, HitTester tester);
    void RemoveHitTester(int id);
    SceneObject* PressedObject() const;

    void Step(FrameStage stage, float dt) override;
};

}  // namespace cs
