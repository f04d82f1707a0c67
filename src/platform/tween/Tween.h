// A handle to a running tween: a cheap checked reference. Every call on an empty, killed or
// finished-and-removed tween does nothing and reads as inactive, so a behaviour may keep a
// handle for as long as it likes. Do not change its timing once it has started.
//
// Configure a tween in the same frame it is made (ease, delay, loops, From, callbacks): it
// reads its start value when it first plays, after its delay. Timing settings (delay, loops)
// are fixed once the tween has started or has been put in a sequence.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/tween/Ease.h"

namespace cs {

class Tweens;

namespace tween_detail {
class TweenCore;
}  // namespace tween_detail

enum class LoopType {
    Restart,  // every loop runs from the start value to the end value
    Yoyo,     // odd loops run backwards, from the end value to the start value
};

class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<tween_detail::TweenCore> core) : core_(std::move(core)) {}

    // ---- configuration (chainable) ----
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // count: number of runs, -1 for ever. A tween put in a sequence cannot loop for ever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value read when the tween starts.
    Tween& SetRelative(bool on = true);
    // Turns the tween around: the target jumps now to the end value given (an offset from the
    // current value if SetRelative came first) and tweens back to its current value.
    Tween& From();
    Tween& SetId(std::string id);
    // Off: a finished tween stays (not playing) so Restart can play it again.
    Tween& SetAutoKill(bool on);
    // Runs at real frame time whatever Tweens::SetTimeScale says.
    Tween& SetIgnoreTimeScale(bool on = true);
    // The tween also dies silently when `owner` is destroyed (a behaviour whose callbacks
    // the tween calls).
    template <class T>
    Tween& SetLink(T& owner) {
        return LinkTo(owner.Life().Watch());
    }

    // Callbacks run on the main thread inside the Tweens stage. They may start, kill or
    // restart tweens, this one included.
    Tween& OnStart(std::function<void()> fn);         // once, when the start value is read
    Tween& OnUpdate(std::function<void()> fn);        // after every frame's new value
    Tween& OnStepComplete(std::function<void()> fn);  // at the end of every loop
    Tween& OnComplete(std::function<void()> fn);      // once, after the last loop

    // ---- control ----
    void Play();
    void Pause();
    // From the beginning again (start value, delay, loops), playing.
    void Restart();
    // Jumps to the end (end value set, OnComplete called), then is removed if auto-kill.
    void Complete();
    // complete: jump to the end and call OnComplete first; otherwise no callback runs.
    void Kill(bool complete = false);

    // ---- state ----
    bool IsActive() const;   // made, not killed
    bool IsPlaying() const;  // active, not paused, not finished
    bool IsComplete() const;
    // Delay plus every loop, in seconds; a negative value for tweens that loop for ever.
    float FullDuration() const;
    const std::string& Id() const;

    bool operator==(const Tween& o) const { return Core() == o.Core(); }

protected:
    tween_detail::TweenCore* Core() const;
    Tween& LinkTo(std::weak_ptr<bool> life);
    std::weak_ptr<tween_detail::TweenCore> core_;
    friend class Sequence;
    friend class Tweens;
};

}  // namespace cs
