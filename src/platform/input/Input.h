// Touch input: fingers with phases in screen pixels (origin bottom left), the pointer
// (the first touch), the back key, and the routing of press / drag / release hooks.
//
// Feeding: the window (mouse as finger 0, touch events) and the scenario driver call
// the Press/Move/Release functions at any time; the changes are applied at the next
// Input stage of the frame, so a press is seen by exactly one frame as "went down".
// A finger changes phase at most once a frame: a release fed in the same frame as its
// press (a quick click) is held back to the next frame, and so is a release right after
// a move, so that the move is still seen as a drag.
//
// Routing: at a press, hit testers are asked in order of priority (highest first; the
// interface canvas sits above the world) for the object under the first touch; that
// object's behaviours get OnPressBegan, then OnPressDragged on every frame the finger
// stays down after that (moved or held still: a tool held in place keeps working), and
// OnPressReleased when the finger lifts or is cancelled, even if it has left the object by
// then. The frame of the release or cancel gets no drag hook. Do not call the feeding functions
// expecting an effect inside the same hook: they take effect at the next Input stage.
#pragma once

#include <functional>
#include <optional>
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

// An axis-aligned box in screen pixels.
struct ScreenRect {
    Vec2 min, max;
    Vec2 Center() const { return (min + max) * 0.5f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

// Where an object is on screen: the point a finger aims at and the area it covers.
struct ScreenPlace {
    Vec2 point;
    ScreenRect bounds;
};

class Input : public EngineSystem {
public:
    using HitTester = std::function<SceneObject*(Vec2 screen)>;
    // Answers for objects it knows (colliders, interface elements), else nullopt.
    using Locator = std::function<std::optional<ScreenPlace>(SceneObject&)>;

    static constexpr int kBackKey = -1000;       // the queue's id for the back key
    static constexpr int kSpaceKey = -1001;      // ... and for the space bar
    static constexpr int kWorldHitPriority = 0;  // the world's colliders; the interface is above

    // ---- feeding ----
    void PressFinger(int fingerId, Vec2 screen);
    void MoveFinger(int fingerId, Vec2 screen);
    void ReleaseFinger(int fingerId);
    void CancelFinger(int fingerId);
    // Cancels every finger that is down (the window lost focus, the system took the touch).
    void CancelAll();
    // A full press of the back key: down at the next Input stage, up at the one after.
    void PressBack();
    // The window's key events, for a key held across frames.
    void SetBackKey(bool down);
    // The space bar of a desktop or browser keyboard (the idle advert timer listens to it).
    void PressSpace();
    void SetSpaceKey(bool down);

    // ---- reading (this frame) ----
    int TouchCount() const;
    Touch GetTouch(int index) const;
    bool PointerWentDown() const;  // the first touch began this frame
    bool PointerHeld() const;
    bool PointerWentUp() const;
    Vec2 PointerPosition() const;  // the last known position when no finger is down
    // The pointer's world point through the main camera, `depth` in front of it.
    Vec3 PointerWorld(float depth = 0) const;
    bool BackPressed() const;   // the back key went down this frame
    bool BackReleased() const;  // the back key went up this frame
    bool BackHeld() const;
    bool SpacePressed() const;  // the space bar went down this frame
    bool SpaceHeld() const;

    // With multi-touch off only the first finger is reported.
    void SetMultiTouch(bool on);
    bool MultiTouch() const;
    void SetPointerVisible(bool visible);
    bool PointerVisible() const;

    // ---- routing ----
    // Returns an id for RemoveHitTester. Higher priority is asked first; equal
    // priorities in the order they were added.
    int AddHitTester(int priority, HitTester tester);
    void RemoveHitTester(int id);
    SceneObject* PressedObject() const;
    // The object the hit testers report at a screen point (what a press there would get).
    SceneObject* HitTest(Vec2 screen) const;

    // ---- where objects are ----
    // Locators are asked by priority, like hit testers. Without an answer the object is
    // its world position through the main camera, with a 1 x 1 world-unit box around it.
    int AddLocator(int priority, Locator locator);
    void RemoveLocator(int id);
    ScreenPlace Locate(SceneObject& object) const;

    void Step(FrameStage stage, float dt) override;

private:
    enum class Feed { Press, Move, Release, Cancel, KeyDown, KeyUp };
    struct Event {
        Feed kind;
        int finger;
        Vec2 position;
    };
    struct Finger {
        Touch touch;
        bool changed = false;  // changed phase or position this frame
    };
    template <class F>
    struct Ranked {
        int id;
        int priority;
        F fn;
    };

    Finger* FindFinger(int id);
    bool Apply(const Event& e);  // false: hold the event back to the next frame
    void Route();
    void Send(void (Behaviour::*hook)());

    std::vector<Event> queue_;
    std::vector<Finger> fingers_;  // in the order they went down
    Vec2 lastPointer_;
    bool multiTouch_ = true;
    bool pointerVisible_ = true;
    // A key's state this frame; it changes at most once a frame, so a press and its release
    // queued together are seen on two frames.
    struct Key {
        bool down = false, wentDown = false, wentUp = false, changed = false;
    };
    Key back_, space_;

    std::vector<Ranked<HitTester>> testers_;
    std::vector<Ranked<Locator>> locators_;
    int nextId_ = 1;
    Handle<SceneObject> pressed_;
    int pressFinger_ = 0;
    bool pressing_ = false;
};

}  // namespace cs
