// Handles to running tweens and sequences. A handle is a cheap checked reference: every call
// on an empty, killed or finished-and-removed tween does nothing and reads as inactive, so
// a behaviour may keep a handle for as long as it likes.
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

class Transform;
class Tweens;

namespace tween_detail {
class TweenCore;
class SequenceCore;
}  // namespace tween_detail

enum class LoopType {
    Restart,  // every loop runs from the start value to the end value
    Yoyo,     // odd loops run backwards, from the end value to the start value
};

enum class PathType { Linear, CatmullRom };

// What a tween animates: a key to kill it by (Tweens::KillTweensOf) and, when the thing can
// be destroyed, its life token, so the tween dies silently with it. A Transform is guarded by
// its scene object; anything with Life() (scene objects, behaviours, renderers) by itself.
class TweenTarget {
  public:
    TweenTarget() = default;
    TweenTarget(Transform* transform);
    TweenTarget(Transform& transform) : TweenTarget(&transform) {}
    template <class T>
    requires requires(T& t) { t.Life().Watch(); }
    TweenTarget(T* target) : key_(target) {
        if (target) {
            alive_ = target->Life().Watch();
            guarded_ = true;
        }
    }
    template <class T>
    requires requires(T& t) { t.Life().Watch(); }
    TweenTarget(T& target) : TweenTarget(&target) {}
    // A bare key with no life to watch: the tween runs until it ends or is killed.
    static TweenTarget Key(const void* key) {
        TweenTarget t;
        t.key_ = key;
        return t;
    }

    const void* KeyPtr() const { return key_; }
    bool Alive() const { return !guarded_ || !alive_.expired(); }

  private:
    const void* key_ = nullptr;
    std::weak_ptr<bool> alive_;
    bool guarded_ = false;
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

// A timeline of tweens and callbacks. Build it in the frame it is made; it is locked once it
// starts. Times are in seconds from the start of the sequence (after its own delay).
// A tween put in a sequence is driven only by the sequence; the sequence's own OnComplete
// runs after every child has ended. Callbacks fire on forward passes only (not while a yoyo
// loop runs backwards).
class Sequence : public Tween {
  public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<tween_detail::TweenCore> core) : Tween(std::move(core)) {}

    Sequence& Append(const Tween& tween);   // after everything so far
    Sequence& Prepend(const Tween& tween);  // before everything, moving it on
    Sequence& Join(const Tween& tween);     // with the last thing added
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);

    // Timeline length of one loop in seconds.
    float Duration() const;

  private:
    tween_detail::SequenceCore* Seq() const;
};

}  // namespace cs
