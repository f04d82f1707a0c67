// The handles on a placed sticker's frame. RotateonTab, ScaleonTab and ScaleExperi are swipe
// handles: while one is dragged, every swipe step (more than SWIPE_THRESHOLD pixels along the
// dominant axis, sampled from the current touches) turns or resizes `target`, and the
// sticker's frame is kept open; releasing the handle closes the frame 2 s later. Resizing
// stops at a scale x of 0.7 going up and 0.2 going down, each bound tested before the step.
// ObjectScript turns `target` in world space to face the finger on every drag frame.
//
// RotateonTab and ScaleExperi keep the frame of Dragobj::instance (the newest sticker) open,
// and do nothing while there is none; ScaleonTab and ObjectScript use their own `dragobj`.
// A `target` (or ScaleonTab's `dragobj`) that is unset or gone is an error logged where the
// handle would have used it; the gesture goes on without it.
#pragma once

#include "gestures/MissingReference.h"
#include "gestures/SwipeSamples.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Listeners.h"
#include "platform/core/Math.h"
#include "platform/input/SwipeStep.h"
#include "platform/input/ToolEvents.h"

namespace cs {

class Dragobj;
class SceneObject;

// What the three swipe handles share: the samples, the per-touch loop, the step test and the
// press, drag and release of a resize handle (RotateonTab has a press of its own).
class SwipeHandle : public Behaviour, public SwipeSamples, public ToolEvents {
public:
    static constexpr float kMaxScaleX = 0.7f;  // no growing from here up
    static constexpr float kMinScaleX = 0.2f;  // no shrinking from here down

    // ---- set by the scene (and detectSwipeOnlyAfterRelease, SWIPE_THRESHOLD) ----
    Handle<SceneObject> target;  // the sticker turned or resized

    // The step test; on a step the handle acts (bounds permitting) and fingerUp moves on.
    void checkSwipe();

    void RequireFields(RequiredFields& fields) const override;
    // Stops the sticker's frame closes, puts both samples on the pointer (so the first drag
    // frame is measured from the press) and raises ActionDownEvent.
    void OnPressBegan() override;
    // Keeps the sticker's frame open, raises ActionMoveEvent and runs the per-touch loop.
    void OnPressDragged() override;
    // Starts the sticker's frame close, shows the pointer again and raises ActionUpEvent.
    void OnPressReleased() override;

protected:
    // The sticker whose frame this handle keeps open (null: the hooks do nothing).
    virtual Dragobj* Sticker() const = 0;
    // Called at a press or a release that found no sticker; silent unless overridden.
    virtual void ReportNoSticker() const {}
    virtual void OnStep(SwipeDirection direction) = 0;
    // Up and left steps grow, down and right ones shrink.
    static bool Grows(SwipeDirection direction);
    // The target's scale x leaves room for the step: below kMaxScaleX to grow, above
    // kMinScaleX to shrink.
    bool HasRoomFor(SwipeDirection direction) const;
    // The target's transform; null, with an error naming this handle, when it is unset or gone.
    Transform* TargetTransform() const;

private:
    // Sticker(), with ReportNoSticker called when there is none.
    Dragobj* CheckedSticker() const;
    // The loop over the current touches: began resets, moved samples and tests, ended samples.
    void TrackTouches();
};

// Turns the target's up axis toward the finger on every step.
class RotateonTab : public SwipeHandle {
public:
    float initialRotation = 0;  // local rotation (degrees) at the last press

    // Turn: the target's local up axis points from this handle's local position to the
    // finger's world point.
    void ABC();

    // Records initialRotation and puts the samples on the pointer; leaves the frame closes
    // and ActionDownEvent alone.
    void OnPressBegan() override;
    const OperationTable* Operations() const override;

protected:
    Dragobj* Sticker() const override;
    void OnStep(SwipeDirection direction) override;
};

// Grows on up and left steps, shrinks on down and right ones, by one frame's time each.
class ScaleonTab : public SwipeHandle {
public:
    Handle<Dragobj> dragobj;  // the sticker this handle belongs to

    void OnSwipeUp();    // grow by the frame time
    void OnSwipeDown();  // shrink by the frame time

    void RequireFields(RequiredFields& fields) const override;
    const OperationTable* Operations() const override;

protected:
    Dragobj* Sticker() const override;
    void ReportNoSticker() const override;
    void OnStep(SwipeDirection direction) override;

private:
    void ResizeBy(float amount);  // both scale axes; z is set to 0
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
    const OperationTable* Operations() const override;

protected:
    Dragobj* Sticker() const override;
    void OnStep(SwipeDirection direction) override;
};

// Turns the target in world space so that it faces the finger (with the default offset its
// down axis points at the finger) on every drag frame.
class ObjectScript : public Behaviour {
public:
    Handle<SceneObject> target;
    Handle<Dragobj> dragobj;  // optional: the sticker whose frame stays open while turning
    float offset = 180;       // degrees

    void RequireFields(RequiredFields& fields) const override;
    void OnPressBegan() override;
    void OnPressDragged() override;
    void OnPressReleased() override;

private:
    MissingReference missingTarget_{"target"};
};

// The angle, in degrees, of `direction` in the xy plane (0 for a vanishing direction).
float FacingAngle(Vec3 direction);

}  // namespace cs
