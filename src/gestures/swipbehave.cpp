#include "gestures/swipbehave.h"

#include <cmath>

#include "ads/VideoPanals.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/spline/SplineFollower.h"

namespace cs {

SwipeDirection StepBetween(Vec2& fingerUp, Vec2 fingerDown, float threshold) {
    SwipeStep step;
    step.threshold = threshold;
    step.SetReference(fingerUp);
    step.Sample(fingerDown);
    SwipeDirection d = step.Check();
    fingerUp = step.Reference();
    return d;
}

void swipbehave::OnStarted() {
    if (Input* in = Object().GetEngine().GetSystem<Input>()) in->SetMultiTouch(false);
}

void swipbehave::OnFrame() {
    if (!VideoPanals::touch) return;
    Engine& engine = Object().GetEngine();
    Input* in = engine.GetSystem<Input>();
    if (!in) return;
    for (int i = 0; i < in->TouchCount(); ++i) {
        Touch touch = in->GetTouch(i);
        // The first cutter input of the scene holds the switch for all of them.
        swipbehave* first = engine.FindBehaviour<swipbehave>();
        bool active = first && first->isSwipeActive;
        if (touch.phase == TouchPhase::Began && active) {
            fingerUp = touch.position;
            fingerDown = touch.position;
        }
        if (touch.phase == TouchPhase::Moved && active && !detectSwipeOnlyAfterRelease) {
            fingerDown = touch.position;
            checkSwipe();
        }
        if (touch.phase == TouchPhase::Ended && active) {
            fingerDown = touch.position;
            checkSwipe();
            SetFollowerSpeed(0);
            StopSound();
        }
        if (touch.phase == TouchPhase::Ended) StopSound();
    }
}

void swipbehave::OnDisabled() {
    StopSound();
}

void swipbehave::checkSwipe() {
    switch (StepBetween(fingerUp, fingerDown, SWIPE_THRESHOLD)) {
        case SwipeDirection::Up:
            OnSwipeUp();
            break;
        case SwipeDirection::Down:
            OnSwipeDown();
            break;
        case SwipeDirection::Left:
            OnSwipeLeft();
            break;
        case SwipeDirection::Right:
            OnSwipeRight();
            break;
        case SwipeDirection::None:
            SetFollowerSpeed(0);
            break;
    }
}

void swipbehave::setCumbSpeed() {
    SetFollowerSpeed(kCutterSpeed);
    if (Papercut && !Papercut->IsPlaying()) Papercut->Play();
}

float swipbehave::verticalMove() const {
    return std::fabs(fingerDown.y - fingerUp.y);
}

float swipbehave::horizontalValMove() const {
    return std::fabs(fingerDown.x - fingerUp.x);
}

SplineFollower* swipbehave::Follower() const {
    return cumb ? cumb->Get<SplineFollower>() : nullptr;
}

void swipbehave::SetFollowerSpeed(float speed) const {
    if (SplineFollower* f = Follower()) f->speed = speed;
}

void swipbehave::StopSound() const {
    if (Papercut) Papercut->Stop();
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
