// A handle to a timeline of tweens and callbacks, with the checks of every tween handle. Build
// it in the frame it is made: it is locked once it starts. A tween put in a sequence is driven
// by the sequence only; do not restart it on its own.
//
// Times are in seconds from the start of the sequence (after its own delay). The sequence's
// own OnComplete runs after every child has ended. Callbacks fire on forward passes only (not
// while a yoyo loop runs backwards).
#pragma once

#include <functional>
#include <memory>

#include "platform/tween/Tween.h"

namespace cs {

namespace tween_detail {
class TweenCore;
class SequenceCore;
}  // namespace tween_detail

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
