/*
 * Moves one tween along its timeline: GotoPos turns a position into a loop and a time inside it,
 * has Render apply the value and then fires the callbacks. Begin runs ahead of that, so start
 * values are read before anything is rendered. Rendering or a callback may kill or restart this
 * same tween, so a pass keeps the generation it began with and stops once that has changed.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

namespace cs::tween_detail {

bool TweenCore::Alive() const {
    if (!target.Alive()) return false;
    for (auto& l : links)
        if (l.expired()) return false;
    return true;
}

bool TweenCore::Fire(const std::function<void()>& fn, uint32_t gen) {
    if (fn) {
        // A copy: the callback may replace its own slot (OnComplete on its own handle).
        auto call = fn;
        call();
    }
    return !killed && generation == gen;
}

double TweenCore::Progress(int loop, double time) const {
    // A tween of no length counts as at its end, which avoids a division by zero. On a backward
    // yoyo loop, 0.5 s of 2 s gives 1 - 0.25 = 0.75.
    double p = duration > kTimeEpsilon ? time / duration : 1.0;
    p = std::clamp(p, 0.0, 1.0);
    return Forward(loop) ? p : 1.0 - p;
}

void TweenCore::GotoPos(double newPos) {
    bool forward = newPos >= pos;
    pos = newPos;
    if (newPos < delay - kTimeEpsilon) {
        if (!forward && started) {
            completedLoops = 0;
            complete = false;
            Render(0, 0);
        }
        return;
    }
    uint32_t gen = generation;
    if (!Begin(gen)) return;
    double a = std::max(0.0, newPos - delay);
    int n = EffectiveLoops();

    if (!forward) {
        int loop = duration > kTimeEpsilon ? static_cast<int>(std::floor(a / duration)) : 0;
        // Landing on the very end stays in the last loop: duration 2, 3 loops and a = 6 give loop
        // 3, cut to 2 and rendered at time 2.
        if (n >= 0 && loop >= n) loop = n - 1;
        completedLoops = loop;
        complete = false;
        Render(loop, std::clamp(a - loop * duration, 0.0, duration));
        if (killed || generation != gen) return;
        Fire(onUpdate, gen);
        return;
    }
    if (complete) return;

    int loop = n;  // a tween of no length ends at once
    if (duration > kTimeEpsilon) {
        double l = std::floor((a + kTimeEpsilon) / duration);
        if (n >= 0) l = std::min(l, static_cast<double>(n));
        loop = static_cast<int>(std::min(l, 2.0e9));
    }
    // Every loop end crossed gets its exact end value before its callbacks run.
    while (completedLoops < loop) {
        // From 0.9 to 2.1 with duration 1 and 3 loops, this renders the ends of loops 0 and 1; the
        // code below then renders 0.1 into loop 2.
        Render(completedLoops, duration);
        if (killed || generation != gen) return;
        ++completedLoops;
        if (n >= 0 && completedLoops >= n) {
            complete = true;
            if (!Fire(onUpdate, gen)) return;
            if (!Fire(onStepComplete, gen)) return;
            Fire(onComplete, gen);
            return;
        }
        if (!Fire(onStepComplete, gen)) return;
        OnLoopBoundary(completedLoops);
    }
    Render(loop, std::clamp(a - loop * duration, 0.0, duration));
    if (killed || generation != gen) return;
    Fire(onUpdate, gen);
}

bool TweenCore::Begin(uint32_t gen) {
    if (!started) {
        started = true;
        Startup();
    }
    if (!begun) {
        begun = true;
        return Fire(onStart, gen);
    }
    return true;
}

void TweenCore::CompleteNow() {
    if (killed || complete) return;
    if (EffectiveLoops() >= 0) {
        // Not less than pos, or GotoPos would take it for a backward move and skip onComplete.
        GotoPos(std::max(pos, FullDuration()));
        return;
    }
    // Looping for ever: the end of the loop it is in.
    uint32_t gen = generation;
    if (!Begin(gen)) return;
    Render(completedLoops, duration);
    if (killed || generation != gen) return;
    complete = true;
    if (!Fire(onUpdate, gen)) return;
    Fire(onComplete, gen);
}

void TweenCore::Rewind() {
    // started and begun stay set, so a restarted tween keeps its first start values and does not
    // call onStart again.
    if (started) Render(0, 0);
    pos = 0;
    completedLoops = 0;
    complete = false;
}

void TweenCore::Restart() {
    if (killed) return;
    ++generation;
    Rewind();
    paused = false;
}

}  // namespace cs::tween_detail
