// The handles on a placed sticker's frame. RotateonTab, ScaleonTab and ScaleExperi are swipe
// handles: while one is dragged, every swipe step (more than SWIPE_THRESHOLD pixels along the
// dominant axis, sampled from the current touches) turns or resizes `target`, and the
// sticker's frame is kept open; releasing the handle closes the frame 2 s later. Resizing
// stops at a scale x of 0.7 going up and 0.2 going down, each bound tested before the step.
// ObjectScript turns `target` in world space to face the finger on every drag frame.
//
// RotateonTab and ScaleExperi keep the frame of Dragobj::instance (the newest sticker) open,
// and do nothing while there is none; ScaleonTab and ObjectScript use their own `dragobj`.
#pragma once

#include "platform/input/SwipeStep.h"
#include "platform/input/ToolEvents.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Listeners.h"

namespace cs {

class Dragobj;
class SceneObject;

// What the three swipe handles share: the samples, the per-touch loop and the step test.
class SwipeHandle : public Behaviour, public ToolEvents {
public:
    static constexpr float kMaxScaleX = 0.7f;  // no growing from here up
    static constexpr float kMinScaleX = 0.2f;  // no shrinking from here down

    // ---- set by the scene ----
    SceneObject* target = nullptr;  // the sticker turned or resized
    bool detectSwipeOnlyAfterRelease = false;
    float SWIPE_THRESHOLD = SwipeStep::kDefaultThreshold;  // screen pixels

    // ---- samples, screen pixels ----
    Vec2 fingerDown{};
    Vec2 fingerUp{};

    // The step test; on a step the handle acts (bounds permitting) and fingerUp moves on.
    void checkSwipe();
    float verticalMove() const;       // |dy| between the samples
    float horizontalValMove() const;  // |dx| between the samples

protected:
    // The sticker whose frame this handle keeps open (null: the hooks do nothing).
    virtual Dragobj* Sticker() const = 0;
    virtual void OnStep(SwipeDirection d) = 0;
    // Both samples on the pointer, so the first drag frame is measured from the press.
    void BeginSamples();
    // The loop over the current touches: began resets, moved samples and tests, ended samples.
    void TrackTouches();
    bool CanGrow() const;
    bool CanShrink() const;
    void PressDone();
    void DragFrame();
    void ReleaseFrame();

};

// Turns the target's up axis toward the finger on every step.
class RotateonTab : public SwipeHandle {
public:
    float initialRotation = 0;  // local rotation (degrees) at the last press

    // Turn: the target's local up axis points from this handle's local position to the
    // finger's world point.
    void ABC();

    void OnPressBegan() override;
    void OnPressDragged() override;
    void OnPressReleased() override;
    const OperationTable* Operations() const override;

protected:
    Dragobj* Sticker() const override;
    void OnStep(SwipeDirection d) override;
};

// Grows on up and left steps, shrinks on down and right ones, by one frame's time each.
class ScaleonTab : public SwipeHandle {
public:
    Handle<Dragobj> dragobj;  // the sticker this handle belongs to

    void OnSwipeUp();    // grow by the frame time
    void OnSwipeDown();  // shrink by the frame time

    void OnPressBegan() override;
    void OnPressDragged() override;
    void OnPressReleased() override;
    const OperationTable* Operations() const override;

protected:
    Dragobj* Sticker() const override;
    void OnStep(SwipeDirection d) override;
};

// Each step grows the target by kStep when the finger is farther from it than the handle was
// at start, else shrinks it; up and left steps need room to grow, down and right to shrink.
class ScaleExperi : public SwipeHandle {
public:
    static constexpr float kStep = 0.02f;  // scale per step

    float Distance = 0;  // world units, target to handle, measured when it starts

    // One scale step toward the finger's distance (fingerDown, through the main camera).
    void OnSwipeUp();

    void OnStarted() override;
    void OnPressBegan() override;
    void OnPressDragged() override;
    void OnPressReleased() override;
    const OperationTable* Operations() const override;

protected:
    Dragobj* Sticker() const override;
    void OnStep(SwipeDirection d) override;
};

// Turns the target in world space so that it faces the finger (with the default offset its
// down axis points at the finger) on every drag frame.
class ObjectScript : public Behaviour {
public:
    SceneObject* target = nullptr;
    Handle<Dragobj> dragobj;
    float offset = 180;  // degrees

    void OnPressBegan() override;
    void OnPressDragged() override;
    void OnPressReleased() override;
};

// The angle, in degrees, of the direction of `d` in the xy plane (0 for a vanishing d).
float FacingAngle(Vec3 d);

}  // namespace cs
