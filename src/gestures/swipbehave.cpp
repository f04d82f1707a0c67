/*
 * Drives the spline follower on cumb from finger swipes. Each frame the touches update the
 * samples, and checkSwipe turns the result into a follower speed of kCutterSpeed or zero. The
 * sound starts with a step but is stopped only when a touch ends or the behaviour is disabled, so
 * it plays on through pauses between steps.
 */
#include "gestures/swipbehave.h"

#include "ads/VideoPanals.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/spline/SplineFollower.h"

namespace cs {

void swipbehave::RequireFields(RequiredFields& fields) const {
    fields.Need("cumb", cumb);
}

void swipbehave::OnStarted() {
    Object().GetEngine().System<Input>().SetMultiTouch(false);
}

void swipbehave::OnFrame() {
    if (!VideoPanals::touch) return;
    Engine& engine = Object().GetEngine();
    Input& input = engine.System<Input>();
    for (int i = 0; i < input.TouchCount(); ++i) {
        Touch touch = input.GetTouch(i);
        // The first cutter input of the scene holds the switch for all of them.
        swipbehave* firstCutter = engine.FindBehaviour<swipbehave>();
        // With no cutter found the switch counts as off.
        bool active = firstCutter && firstCutter->isSwipeActive;
        if (touch.phase == TouchPhase::Began && active) ResetSamples(touch.position);
        if (touch.phase == TouchPhase::Moved && active && !detectSwipeOnlyAfterRelease) {
            fingerDown = touch.position;
            checkSwipe();
        }
        if (touch.phase == TouchPhase::Ended && active) {
            fingerDown = touch.position;
            checkSwipe();
            // These two calls must follow checkSwipe, whose last step may just have set the speed
            // and started the sound.
            SetFollowerSpeed(0);
            StopSound();
        }
        // This also runs while the switch is off, so a sound begun before it was turned off still
        // ends with the finger.
        if (touch.phase == TouchPhase::Ended) StopSound();
    }
}

void swipbehave::OnDisabled() {
    StopSound();
}

// Short moves add up, because the reference sample stays put until a step is made: with a
// threshold of 20 pixels, three moves of 8 give 8, 16 and 24, so the first two set the speed to
// zero and the third drives the cutter.
void swipbehave::checkSwipe() {
    // A step in any direction drives the cutter the same way (OnSwipeUp to OnSwipeRight).
    if (NextStep() == SwipeDirection::None)
        SetFollowerSpeed(0);
    else
        setCumbSpeed();
}

void swipbehave::setCumbSpeed() {
    SetFollowerSpeed(kCutterSpeed);
    // Steps follow one another quickly during a swipe, so a sound already playing is left to run
    // on instead of being started anew.
    if (AudioSource* sound = Papercut.Get(); sound && !sound->IsPlaying()) sound->Play();
}

SplineFollower* swipbehave::Follower() {
    SceneObject* carrier = missingCumb_.Get(cumb, *this);
    if (!carrier) return nullptr;
    SplineFollower* follower = carrier->Get<SplineFollower>();
    if (!follower && !followerReported_)
        Log::Error(Str("swipbehave on '", Object().Name(), "': cumb '", carrier->Name(),
                       "' has no SplineFollower"));
    // Cleared once a follower is found, so a later loss is logged again.
    followerReported_ = !follower;
    return follower;
}

void swipbehave::SetFollowerSpeed(float speed) {
    if (SplineFollower* follower = Follower()) follower->speed = speed;
}

void swipbehave::StopSound() const {
    if (AudioSource* sound = Papercut.Get()) sound->Stop();
}

const OperationTable* swipbehave::Operations() const {
    static const OperationTable table = OperationTable::Of<swipbehave>()
                                            .Add("checkSwipe", &swipbehave::checkSwipe)
                                            .Add("setCumbSpeed", &swipbehave::setCumbSpeed)
                                            .Add("OnSwipeUp", &swipbehave::OnSwipeUp)
                                            .Add("OnSwipeDown", &swipbehave::OnSwipeDown)
                                            .Add("OnSwipeLeft", &swipbehave::OnSwipeLeft)
                                            .Add("OnSwipeRight", &swipbehave::OnSwipeRight);
    return &table;
}

}  // namespace cs
