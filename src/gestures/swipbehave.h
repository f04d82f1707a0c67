// swipbehave: the swipe input that drives the cutter along its path in the cutting steps.
// Every frame (while the input gate VideoPanals::touch is open) it reads the touches of the
// whole screen: each swipe step of more than SWIPE_THRESHOLD pixels along the dominant axis,
// in any direction, runs the cutter's spline follower at kCutterSpeed and keeps the paper
// cutting sound going; a finger that has not yet moved a step from its reference, or that
// lifts, stops the cutter. Multi-touch is switched off for the whole program when it starts.
// A `cumb` that is unset, gone or without a spline follower is logged (once, until it is back)
// and the cutter input goes on without moving anything.
#pragma once

#include "gestures/MissingReference.h"
#include "gestures/SwipeSamples.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/input/SwipeStep.h"

namespace cs {

class AudioSource;
class SceneObject;
class SplineFollower;

class swipbehave : public Behaviour, public SwipeSamples {
public:
    static constexpr float kCutterSpeed = 7.0f;  // world units per second along the path

    // ---- set by the scene (and detectSwipeOnlyAfterRelease, SWIPE_THRESHOLD) ----
    Handle<SceneObject> cumb;  // carries the cutter's spline follower
    bool isSwipeActive = true;
    Handle<AudioSource> Papercut;  // optional cutting sound

    // The step test between fingerUp and fingerDown; a step runs the cutter, no step stops it.
    void checkSwipe();
    void setCumbSpeed();
    void OnSwipeUp() { setCumbSpeed(); }
    void OnSwipeDown() { setCumbSpeed(); }
    void OnSwipeLeft() { setCumbSpeed(); }
    void OnSwipeRight() { setCumbSpeed(); }

    void RequireFields(RequiredFields& fields) const override;
    void OnStarted() override;
    void OnFrame() override;
    void OnDisabled() override;
    const OperationTable* Operations() const override;

private:
    SplineFollower* Follower();
    void SetFollowerSpeed(float speed);
    void StopSound() const;

    MissingReference missingCumb_{"cumb"};
    bool followerReported_ = false;
};

}  // namespace cs
