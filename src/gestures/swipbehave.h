// swipbehave: the swipe input that drives the cutter along its path in the cutting steps.
// Every frame (while the input gate VideoPanals::touch is open) it reads the touches of the
// whole screen: each swipe step of more than SWIPE_THRESHOLD pixels along the dominant axis,
// in any direction, runs the cutter's spline follower at kCutterSpeed and keeps the paper
// cutting sound going; a finger that has not yet moved a step from its reference, or that
// lifts, stops the cutter. Multi-touch is switched off for the whole program when it starts.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/input/SwipeStep.h"

namespace cs {

class AudioSource;
class SceneObject;
class SplineFollower;

class swipbehave : public Behaviour {
public:
    static constexpr float kCutterSpeed = 7.0f;  // world units per second along the path

    // ---- set by the scene ----
    SceneObject* cumb = nullptr;  // carries the cutter's spline follower
    bool detectSwipeOnlyAfterRelease = false;
    float SWIPE_THRESHOLD = SwipeStep::kDefaultThreshold;  // screen pixels
    bool isSwipeActive = true;
    AudioSource* Papercut = nullptr;  // optional cutting sound

    // ---- samples, screen pixels ----
    Vec2 fingerDown{};  // latest
    Vec2 fingerUp{};    // reference of the next step

    // The step test between fingerUp and fingerDown; a step runs the cutter, no step stops it.
    void checkSwipe();
    void setCumbSpeed();
    float verticalMove() const;       // |dy| between the samples
    float horizontalValMove() const;  // |dx| between the samples
    void OnSwipeUp() { setCumbSpeed(); }
    void OnSwipeDown() { setCumbSpeed(); }
    void OnSwipeLeft() { setCumbSpeed(); }
    void OnSwipeRight() { setCumbSpeed(); }

    void OnStarted() override;
    void OnFrame() override;
    void OnDisabled() override;
    const OperationTable* Operations() const override;

private:
    SplineFollower* Follower() const;
    void SetFollowerSpeed(float speed) const;
    void StopSound() const;
};

// One swipe step test on a pair of samples (the rule the cutter and the sticker handles
// share): returns the step's direction and moves `fingerUp` onto `fingerDown` on a step.
SwipeDirection StepBetween(Vec2& fingerUp, Vec2 fingerDown, float threshold);

}  // namespace cs
