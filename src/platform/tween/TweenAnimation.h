// A tween configured on a scene object, as a scene builder sets it up: what to animate, the
// end value, duration, easing, loops and an id. It builds its tween when created (so every
// behaviour of a freshly built scene can restart it by id from its own hooks), plays it when
// enabled (autoplay; from the start again on later enables), pauses it while disabled, and
// keeps it after it ends so that Tweens::Restart(id) or the operations "Restart", "Play" and
// "Pause" run it again. Set the fields before the object first becomes active (scene
// builders build inside a batch), or call Rebuild() after changing them.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace cs {

enum class TweenAnimationKind {
    Move,         // world position to endValue
    LocalMove,    // local position to endValue
    Scale,        // local scale to endValue
    Rotate,       // world rotation to endValue.z degrees
    LocalRotate,  // local rotation to endValue.z degrees
    Value,        // any float through valueGet / valueSet to endValue.x (alpha, fill amount)
};

class TweenAnimation : public Behaviour {
public:
    // ---- set by the scene builder ----
    TweenAnimationKind kind = TweenAnimationKind::Move;
    Vec3 endValue{};
    float duration = 1;  // seconds
    float delay = 0;     // seconds
    Ease ease = kDefaultEase;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    std::string id;
    bool autoplay = true;
    bool relative = false;
    bool from = false;  // start at endValue and go to the value the object has
    std::function<float()> valueGet;
    std::function<void(float)> valueSet;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    const OperationTable* Operations() const override;

    void Play();
    void Pause();
    void Restart();
    void Rebuild();
    Tween& GetTween() { return tween_; }

private:
    void Build();
    Tween tween_;
    bool enabledBefore_ = false;
};

}  // namespace cs
