// Inside the tween library: the timeline state every tween shares, and how moving along the
// timeline applies values and fires callbacks. The kinds of tween derive from it (ValueTween,
// JumpTween, PathTween, SequenceCore); game code holds cs::Tween handles, never these.
//
// Time model: a tween's position runs from 0 to delay + duration * loops. Moving the position
// forward applies the value of the new moment and fires the callbacks of every loop end it
// crosses; a tween moved backwards (inside a yoyo sequence) only applies values.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTarget.h"

namespace cs::tween_detail {

// Fixed steps of 1/60 s summed in floating point can land a hair short of an end time.
constexpr double kTimeEpsilon = 1e-5;  // seconds

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // ---- settings ----
    Ease ease = kDefaultEase;
    double delay = 0;
    double duration = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool relative = false;
    bool autoKill = true;
    bool ignoreTimeScale = false;
    std::string id;
    TweenTarget target;
    std::vector<std::weak_ptr<bool>> links;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete;

    // ---- state ----
    double pos = 0;
    int completedLoops = 0;
    bool started = false;  // start values read
    bool begun = false;    // OnStart called
    bool complete = false;
    bool killed = false;
    bool paused = false;
    bool isFrom = false;
    uint32_t generation = 0;  // changes on Restart and Kill: a running pass stops
    TweenCore* parent = nullptr;

    virtual bool IsSequence() const { return false; }
    int EffectiveLoops() const { return (loops < 0 && duration <= kTimeEpsilon) ? 1 : loops; }
    double FullDuration() const {
        int n = EffectiveLoops();
        return n < 0 ? std::numeric_limits<double>::infinity() : delay + duration * n;
    }
    bool Alive() const;  // target and links not destroyed
    // Timing settings are fixed once time has moved or the tween is in a sequence.
    bool Locked() const { return parent != nullptr || pos > 0; }

    // Moves the position and applies what follows from it.
    void GotoPos(double newPos);
    // To the end: end value applied, OnComplete called.
    void CompleteNow();
    // Back to position 0 with the start value applied (when it was read). No callbacks.
    virtual void Rewind();
    void Restart();
    void Kill() {
        killed = true;
        ++generation;
    }

    // From(): jump to the given value now and tween back. False for kinds that cannot.
    virtual bool MakeFrom() { return false; }
    // Kills (or completes) every tween inside with this target key; returns how many.
    virtual int KillNested(const void* key, bool complete) { return 0; }
    // Calls fn on every tween inside (sequences), depth first.
    virtual void ForEachNested(const std::function<void(TweenCore&)>& fn) {}

protected:
    // Reads start values. Called once, when the tween first plays past its delay.
    virtual void Startup() = 0;
    // Applies the moment `time` (0..duration) of loop `loop`.
    virtual void Render(int loop, double time) = 0;
    // A loop has ended and the next one begins.
    virtual void OnLoopBoundary(int nextLoop) {}
    bool Fire(const std::function<void()>& fn, uint32_t gen);
    // Reads the start values once and fires onStart once; false when the tween died in it.
    bool Begin(uint32_t gen);
    bool Forward(int loop) const { return loopType == LoopType::Restart || loop % 2 == 0; }
    // Progress 0..1 within loop `loop`, turned around on backward yoyo loops.
    double Progress(int loop, double time) const;
};

}  // namespace cs::tween_detail
